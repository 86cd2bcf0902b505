// The series overview and the nomogram without a window: the same core as
// the overview window, the same texts and files.
#include "cli/seriescommands.h"

#include "chart/nomogramchart.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/texts.h"
#include "core/catalogue/location.h"
#include "core/print/overviewprint.h"
#include "core/sizing/overview.h"
#include "core/sizing/section.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>

namespace korvena::cli {
namespace {

namespace t = texts::cli;
namespace o = texts::overview;

/// What both commands compute before they write.
struct SeriesRun {
    // The loaded catalogue; Text, Json and the csv writer index its rtab by each row's record
    // number, so the run keeps it next to the overview built from it.
    CatalogueLoad catalogue;
    QString catalogueNotes;  ///< for standard error; empty when none
    // Names the catalogue file and the series and keeps the parsed inputs; the text header, the
    // json's top level and the chart title all read it.
    OverviewReport report;
    Overview overview;
};

/// The options' numbers and velocity band; a failure is a usage error.
Result<OverviewInputs> readInputs(const Arguments &a)
{
    // Length and flow are taken as given, the loss limit and temperature stay optional, and the
    // band is filled only from --velocity below.
    OverviewInputTexts given{*a.length, *a.flow, a.lossLimit, a.temperature, std::nullopt};
    if (a.velocity) {
        // "0.5:1.5" splits into two ends; "0.5" or "0.5:1:2" give one or three and are refused
        // before any number is read.
        const QStringList ends = a.velocity->split(u':');
        if (ends.size() != 2)
            return Fail(t::kBadVelocity.arg(*a.velocity));
        given.band = std::pair(ends[0], ends[1]);
    }
    // On failure, malformed names the one input that did not parse.
    const auto read = ReadOverviewInputs(given);
    if (read)
        return *read;
    // The option whose value is not a number, named as it was given.
    switch (*read.failure().malformed) {
    case OverviewInput::Length:
        return Fail(t::kBadNumber.arg(QLatin1String("--length"), given.L));
    case OverviewInput::Flow:
        return Fail(t::kBadNumber.arg(QLatin1String("--flow"), given.Q));
    case OverviewInput::LossLimit:
        return Fail(t::kBadNumber.arg(QLatin1String("--max-loss"), *given.hmax));
    case OverviewInput::Temperature:
        return Fail(t::kBadNumber.arg(QLatin1String("--temperature"), *given.temperature));
    case OverviewInput::Band:
        break;
    }
    // Reached from the Band case, which leaves the switch with break: a band whose ends split but
    // do not parse gets the same message as one that does not split.
    return Fail(t::kBadVelocity.arg(*a.velocity));
}

/// Computes the overview of inputs that parsed; a failure is a refusal,
/// with the catalogue's notes before its reason.
Result<SeriesRun> compute(const Arguments &a, const OverviewInputs &in)
{
    // Range checks run before the catalogue is loaded, so refused inputs never open the catalogue
    // file.
    if (const Status accepted = CheckOverviewInputs(in); !accepted)
        return accepted.failure();
    Result<CatalogueForSizing> loaded = LoadCatalogueForSizing(a.catalogue);
    if (!loaded)
        return loaded.failure();
    SeriesRun run;
    run.catalogue = std::move(loaded->catalogue);
    run.catalogueNotes = std::move(loaded->notes);
    // Negative when no entry matches the series. The catalogue's notes go into the failure text
    // because withOverview writes them only after a success.
    const int entry = FindSeriesEntry(run.catalogue.entries, *a.series);
    if (entry < 0) {
        const QString unknown = texts::kUnknownSeries.arg(Excerpt(*a.series));
        return Fail(run.catalogueNotes.isEmpty() ? unknown : run.catalogueNotes + u'\n' + unknown);
    }
    const QString entryText = run.catalogue.entries[entry];
    const QChar separator = DecimalSeparator();
    // FindSeries matches each record's series name against the name cut out of the entry text, and
    // returns their record numbers in catalogue order.
    const SeriesRecords records =
        FindSeries(run.catalogue.rtab, run.catalogue.rtab_max, SeriesNameFromEntry(entryText), separator);
    run.overview = MakeOverview(run.catalogue.rtab, records.records, in, separator);
    // The report names the --catalogue path, else the one found, else the default name. The
    // trailing space that entry texts carry is dropped for display.
    run.report = {a.catalogue.value_or(FindCatalogue().value_or(kCatalogueFileName)),
                  entryText.endsWith(u' ') ? entryText.chopped(1) : entryText, in, QString()};
    return run;
}

// The overview as aligned plain text: header lines, the table with a mark column, the lines under
// it and, when a row is marked, the mark's legend.
QString Text(const SeriesRun &run)
{
    const QChar separator = DecimalSeparator();
    const bool withLimit = run.report.inputs.hmax.has_value();
    QStringList lines = OverviewHeaderLines(run.report, run.overview, separator);
    // Dropping the header's last line keeps the output identical between runs.
    lines.removeLast();  // no date: the same run gives the same text
    lines << QString();
    std::vector<QStringList> table;
    // The empty first heading is the mark column's.
    QStringList headings{QString()};
    for (const char16_t *c : o::kColumns)
        headings << QString::fromUtf16(c);
    table.push_back(headings);
    for (size_t n = 0; n < run.overview.rows.size(); ++n) {
        const OverviewRow &row = run.overview.rows[n];
        const QStringList cells =
            QStringList{static_cast<int>(n) == run.overview.chosen ? QStringLiteral("*") : QString()} +
            OverviewCells(run.catalogue.rtab[static_cast<size_t>(row.record)], row, withLimit, separator);
        table.push_back(cells);
    }
    // Each column is as wide as its longest cell, heading included. Cells are right-justified and
    // joined with two spaces, with no gap before the mark column.
    std::vector<qsizetype> widths(headings.size(), 0);
    for (const QStringList &cells : table)
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], cells[c].size());
    for (const QStringList &cells : table) {
        QString line;
        for (qsizetype c = 0; c < cells.size(); ++c)
            line +=
                (c == 0 ? QString() : QStringLiteral("  ")) + cells[c].rightJustified(widths[static_cast<size_t>(c)]);
        lines << line;
    }
    lines << QString()
          << LinesUnderTable(run.catalogue.rtab, run.overview, withLimit, run.report.inputs.temperature, separator);
    // The legend explains the "*", so it appears only when a row carries one.
    if (run.overview.chosen >= 0)
        lines << t::kChosenMark;
    return lines.join(u'\n') + u'\n';
}

// The overview as indented json for other programs, with the same rows as the text.
QByteArray Json(const SeriesRun &run)
{
    // Numbers as computed, unrounded: the text and the csv round them.
    const bool withLimit = run.report.inputs.hmax.has_value();
    QJsonArray rows;
    for (size_t n = 0; n < run.overview.rows.size(); ++n) {
        const OverviewRow &row = run.overview.rows[n];
        const Rura &pipe = run.catalogue.rtab[static_cast<size_t>(row.record)];
        // These keys are present in every row; the evaluation keys below only in valid rows, so a
        // reader must treat them as optional.
        QJsonObject r{{QStringLiteral("Dz"), pipe.Dz},
                      {QStringLiteral("Dw"), pipe.Dw},
                      {QStringLiteral("nr_kat"), pipe.Nrkat.str()},
                      {QStringLiteral("k_mm"), pipe.k},
                      {QStringLiteral("fits"), RowFits(row, withLimit)},
                      {QStringLiteral("chosen"), static_cast<int>(n) == run.overview.chosen}};
        if (row.valid) {
            r.insert(QStringLiteral("i_permille"), row.evaluation.i);
            r.insert(QStringLiteral("h_m"), row.evaluation.h);
            r.insert(QStringLiteral("v_ms"), row.evaluation.v);
            r.insert(QStringLiteral("Re"), row.reynolds);
            r.insert(QStringLiteral("regime"), RegimeText(row.regime));
            r.insert(QStringLiteral("below_limit"), row.belowLimit);
            r.insert(QStringLiteral("in_band"), row.inBand);
        }
        rows.append(r);
    }
    const OverviewInputs &in = run.report.inputs;
    // A missing loss limit, or chosen and smallest-fitting rows of -1, become json null rather
    // than a number.
    QJsonObject top{
        {QStringLiteral("catalogue"), run.report.catalogueFile},
        {QStringLiteral("series"), run.report.series},
        {QStringLiteral("length_m"), in.L},
        {QStringLiteral("flow_ls"), in.Q},
        {QStringLiteral("max_loss_m"), in.hmax ? QJsonValue(*in.hmax) : QJsonValue()},
        {QStringLiteral("temperature_c"), in.temperature},
        {QStringLiteral("viscosity_m2s"), run.overview.viscosity},
        {QStringLiteral("velocity_ms"), QJsonArray{in.band.min, in.band.max}},
        {QStringLiteral("chosen_row"), run.overview.chosen >= 0 ? QJsonValue(run.overview.chosen) : QJsonValue()},
        {QStringLiteral("smallest_fitting_row"),
         run.overview.smallestFitting >= 0 ? QJsonValue(run.overview.smallestFitting) : QJsonValue()},
        {QStringLiteral("rows"), rows}};
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

/// The overview as the format asks, to -o or standard output; the exit status.
int writeSeries(const Arguments &a, const QString &format, const SeriesRun &run)
{
    QByteArray bytes;
    // The format was accepted by ReadFormat earlier; anything other than csv or json is text.
    if (format == QLatin1String("csv"))
        bytes = OverviewCsvBytes(run.catalogue.rtab, run.overview, DecimalSeparator());
    else if (format == QLatin1String("json"))
        bytes = Json(run);
    else
        bytes = ForTerminal(Text(run));  // a text for the terminal, in its encoding
    return WriteOutput(a.output, bytes);
}

/// Computes the overview the options ask for and hands it to `write`; the
/// exit status. A failure's reason and the catalogue's notes are written
/// to standard error.
int withOverview(const Arguments &a, const std::function<int(const SeriesRun &)> &write)
{
    // Usage errors are reported before anything is computed; a refusal after that. Either way
    // nothing is written to the output.
    const Result<OverviewInputs> in = readInputs(a);
    if (!in)
        return ReportUsage(in.error());
    const Result<SeriesRun> computed = compute(a, *in);
    if (!computed)
        return ReportRefusal(computed.error());
    WriteNotes(computed->catalogueNotes);
    // The writer's return value is the command's exit status.
    return write(*computed);
}

}  // namespace

int Series(const Arguments &a)
{
    // The format is checked first, so a bad --format is reported even when the numbers are bad
    // too.
    const Result<QString> format = ReadFormat(a.format);
    if (!format)
        return ReportUsage(format.error());
    return withOverview(a, [&](const SeriesRun &run) { return writeSeries(a, *format, run); });
}

int Chart(const Arguments &a)
{
    // The chart ignores --format and always writes to the file of -o.
    return withOverview(a, [&](const SeriesRun &run) {
        const QChar separator = DecimalSeparator();
        const Nomogram model = MakeNomogram(run.catalogue.rtab, run.overview, run.report.inputs, -1, separator);
        // A save failure is a refusal, its reason split into lines.
        if (const Status saved = SaveNomogram(model, ChartTitle(run.report, separator), *a.output); !saved)
            return ReportRefusal(AsLines(saved.error()));
        return kExitOk;
    });
}

}  // namespace korvena::cli
