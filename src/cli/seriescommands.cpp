// The series overview and the nomogram without a window: the same core as
// the overview window, the same texts and files.
#include "cli/seriescommands.h"

#include "chart/nomogramchart.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/texts.h"
#include "core/catalogue/location.h"
#include "core/io/savefile.h"
#include "core/print/overviewprint.h"
#include "core/sizing/overview.h"
#include "core/sizing/precisions.h"
#include "core/sizing/section.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace korvena::cli {
namespace {

namespace t = texts::cli;
namespace o = texts::overview;

/// What both commands compute before they write.
struct SeriesRun {
    CatalogueLoad catalogue;
    OverviewReport report;
    Overview overview;
};

/// A usage error on standard error, with the hint.
int Usage(const QString &description)
{
    WriteError(t::kProgram + QStringLiteral(": ") + description + t::kHelpHint + u'\n');
    return kExitUsage;
}

/// Reads the options and computes the overview; an exit status when that
/// fails (the reason is already written).
std::variant<SeriesRun, int> Compute(const Arguments &a)
{
    OverviewInputTexts given{*a.length, *a.flow, a.lossLimit, a.temperature, std::nullopt};
    if (a.velocity) {
        const QStringList ends = a.velocity->split(u':');
        if (ends.size() != 2)
            return Usage(t::kBadVelocity.arg(*a.velocity));
        given.band = std::pair(ends[0], ends[1]);
    }
    const ParsedOverviewInputs read = ParseOverviewInputs(given);
    if (read.malformed) {
        switch (*read.malformed) {
        case OverviewInput::Length:
            return Usage(t::kBadNumber.arg(QLatin1String("--length"), given.L));
        case OverviewInput::Flow:
            return Usage(t::kBadNumber.arg(QLatin1String("--flow"), given.Q));
        case OverviewInput::LossLimit:
            return Usage(t::kBadNumber.arg(QLatin1String("--max-loss"), *given.hmax));
        case OverviewInput::Temperature:
            return Usage(t::kBadNumber.arg(QLatin1String("--temperature"), *given.temperature));
        case OverviewInput::Band:
            return Usage(t::kBadVelocity.arg(*a.velocity));
        }
    }
    if (!read.inputs) {
        WriteError(read.refusal + u'\n');
        return kExitRefused;
    }
    const OverviewInputs &in = *read.inputs;

    SeriesRun run;
    auto catalogue = LoadCatalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    run.catalogue = *std::move(catalogue);
    const int entry = FindSeriesEntry(run.catalogue.entries, *a.series);
    if (entry < 0) {
        WriteError(texts::kUnknownSeries.arg(Excerpt(*a.series)) + u'\n');
        return kExitRefused;
    }
    const QString entryText = run.catalogue.entries[entry];
    const QChar separator = DecimalSeparator();
    const SeriesRecords records =
        FindSeries(run.catalogue.rtab, run.catalogue.rtab_max, SeriesNameFromEntry(entryText), separator);
    run.overview = MakeOverview(run.catalogue.rtab, records.records, in, separator);
    run.report = {a.catalogue.value_or(FindCatalogue().value_or(kCatalogueFileName)),
                  entryText.endsWith(u' ') ? entryText.chopped(1) : entryText, in, QString()};
    return run;
}

QString Text(const SeriesRun &run)
{
    const QChar separator = DecimalSeparator();
    const bool withLimit = run.report.inputs.hmax.has_value();
    QStringList lines = OverviewHeaderLines(run.report, run.overview, separator);
    lines.removeLast();  // no date: the same run gives the same text
    lines << QString();
    std::vector<QStringList> table;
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
    lines << QString() << SmallestFittingLine(run.catalogue.rtab, run.overview, withLimit);
    if (run.overview.chosen >= 0)
        lines << t::kChosenMark;
    return lines.join(u'\n') + u'\n';
}

QByteArray Json(const SeriesRun &run)
{
    // JSON has its own decimal point: the window's rounding, written with '.'.
    const QChar point(u'.');
    const bool withLimit = run.report.inputs.hmax.has_value();
    const auto number = [&](double value, DisplayPrecision precision) {
        return FormatFixed(value, precision, point).toDouble();
    };
    QJsonArray rows;
    for (size_t n = 0; n < run.overview.rows.size(); ++n) {
        const OverviewRow &row = run.overview.rows[n];
        const Rura &pipe = run.catalogue.rtab[static_cast<size_t>(row.record)];
        QJsonObject r{{QStringLiteral("Dz"), number(pipe.Dz, kDiameterPrecision)},
                      {QStringLiteral("Dw"), number(pipe.Dw, kDiameterPrecision)},
                      {QStringLiteral("nr_kat"), pipe.Nrkat.str()},
                      {QStringLiteral("k_mm"), number(pipe.k, kRoughnessPrecision)},
                      {QStringLiteral("fits"), RowFits(row, withLimit)},
                      {QStringLiteral("chosen"), static_cast<int>(n) == run.overview.chosen}};
        if (row.valid) {
            r.insert(QStringLiteral("i_permille"), number(row.evaluation.i, kResultPrecision));
            r.insert(QStringLiteral("h_m"), number(row.evaluation.h, kResultPrecision));
            r.insert(QStringLiteral("v_ms"), number(row.evaluation.v, kResultPrecision));
            r.insert(QStringLiteral("Re"), std::round(row.reynolds));
            r.insert(QStringLiteral("regime"), RegimeText(row.regime));
            r.insert(QStringLiteral("below_limit"), row.belowLimit);
            r.insert(QStringLiteral("in_band"), row.inBand);
        }
        rows.append(r);
    }
    const OverviewInputs &in = run.report.inputs;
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

}  // namespace

int Series(const Arguments &a)
{
    const QString format = a.format.value_or(QStringLiteral("text"));
    if (format != QLatin1String("text") && format != QLatin1String("csv") && format != QLatin1String("json"))
        return Usage(t::kBadFormat.arg(format));
    const auto computed = Compute(a);
    if (const int *status = std::get_if<int>(&computed))
        return *status;
    const SeriesRun &run = std::get<SeriesRun>(computed);
    QByteArray bytes;
    if (format == QLatin1String("csv"))
        bytes = OverviewCsvBytes(run.catalogue.rtab, run.overview, DecimalSeparator());
    else if (format == QLatin1String("json"))
        bytes = Json(run);
    else
        bytes = ForTerminal(Text(run));  // a text for the terminal, in its encoding
    if (a.output && *a.output != QLatin1String("-")) {
        if (const auto error = WriteUserFile(*a.output, bytes)) {
            WriteError(AsLines(*error) + u'\n');
            return kExitRefused;
        }
    } else if (!WriteBytes(bytes)) {
        WriteError(t::kCannotWrite + u'\n');
        return kExitRefused;
    }
    return kExitOk;
}

int Chart(const Arguments &a)
{
    const auto computed = Compute(a);
    if (const int *status = std::get_if<int>(&computed))
        return *status;
    const SeriesRun &run = std::get<SeriesRun>(computed);
    const QChar separator = DecimalSeparator();
    const Nomogram model = MakeNomogram(run.catalogue.rtab, run.overview, run.report.inputs, -1, separator);
    if (const auto error = SaveNomogram(model, ChartTitle(run.report, separator), *a.output)) {
        WriteError(AsLines(*error) + u'\n');
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace korvena::cli
