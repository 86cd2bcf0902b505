// size, batch and catalogue: reading the files, running each section through
// the window's rules and writing what the window would show or store.
#include "cli/commands.h"

#include "cli/batch.h"
#include "cli/output.h"
#include "cli/texts.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/check.h"
#include "core/catalogue/location.h"
#include "core/io/savefile.h"
#include "core/io/userfiles.h"
#include "core/notepad/notepad.h"
#include "core/sizing/section.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvena::cli {
namespace {

namespace t = texts::cli;

/// The catalogue file's bytes. On a failure the reason is written to
/// standard error.
std::optional<QByteArray> readCatalogue(const QString &path)
{
    UserFileBytes read = ReadUserFile(path, kCatalogueFileMax);
    if (!read.bytes)
        WriteError((read.missing ? t::kMissingFile.arg(path) : read.error) + u'\n');
    return std::move(read.bytes);
}

/// The catalogue file to read: the one named, else pipe_wod.dat where the
/// window looks for it. Nothing (and the window's message) when there is none.
std::optional<QString> catalogueToRead(const std::optional<QString> &named)
{
    if (named)
        return named;
    if (auto found = FindCatalogue())
        return found;
    WriteError(t::kMissingFile.arg(kCatalogueFileName) + u'\n');
    return std::nullopt;
}

/// The window's messages, one line each.
void writeMessages(const QStringList &messages)
{
    for (const QString &k : messages)
        WriteError(OneLine(k) + u'\n');
}

/// Where the window names the field the input check stopped at, the command
/// line names the option that gave it; empty for the other refusals.
QString optionFault(const SectionOutcome &result, const Arguments &a)
{
    if (result.fault != FieldFault::Empty && result.fault != FieldFault::Malformed)
        return {};
    // In the order of Field.
    const std::pair<const char *, const std::optional<QString> *> options[] = {
        {"--length", &a.length}, {"--flow", &a.flow}, {"--max-loss", &a.lossLimit}, {"--name", &a.name}};
    const auto &[name, value] = options[static_cast<int>(result.field)];
    const QString option = QLatin1String(name);
    if (result.fault == FieldFault::Malformed)
        return t::kBadNumber.arg(option, value->value_or(QString()));
    return value->has_value() ? t::kEmptyValue.arg(option) : t::kSearchNeedsMaxLoss;
}

}  // namespace

std::optional<CatalogueLoad> LoadCatalogueForSizing(const std::optional<QString> &named)
{
    const auto path = catalogueToRead(named);
    if (!path)
        return std::nullopt;
    const auto bytes = readCatalogue(*path);
    if (!bytes)
        return std::nullopt;
    CatalogueLoad catalogue = ParseCatalogue(*bytes);
    const QString notes = catalogue.userMessage(*path);
    if (!notes.isEmpty())
        WriteError(AsLines(notes) + u'\n');
    if (catalogue.error || catalogue.droppedRecords > 0)
        return std::nullopt;
    return catalogue;
}

int Size(const Arguments &a)
{
    const auto catalogue = LoadCatalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    // Without --name the field holds the name the window proposes first.
    const SectionInputs inputs{*a.series, a.diameter.value_or(QString()),  *a.length,
                               *a.flow,   a.lossLimit.value_or(QString()), a.name.value_or(texts::kSectionNo + u'1')};
    const SectionOutcome result = SizeSection(*catalogue, inputs, DecimalSeparator());
    if (result.results) {
        // Shown results are printed also when a 300 per mille warning keeps
        // them out of the notepad.
        const Fcis entry = NewEntry(result.entryInputs, *result.results);
        const QStringList block = EntryBlock(entry, result.anyDiameter, !inputs.lossLimit.isEmpty());
        if (!WriteOut(block.join(u'\n') + u'\n')) {
            WriteError(t::kCannotWrite + u'\n');
            return kExitRefused;
        }
    }
    if (const QString fault = optionFault(result, a); !fault.isEmpty())
        WriteError(t::kProgram + QStringLiteral(": ") + fault + u'\n');
    else
        writeMessages(result.messages);
    return result.stored ? kExitOk : kExitRefused;
}

int Batch(const Arguments &a)
{
    const auto catalogue = LoadCatalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    return SizeTable(*catalogue, a);
}

namespace {

/// catalogue --check: every finding with its line, then the summary.
int checkCatalogue(const QString &path, const QByteArray &bytes)
{
    const CatalogueCheck check = CheckCatalogue(bytes, path);
    QStringList report{t::kReportFile.arg(path)};
    for (const CatalogueFinding &f : check.findings) {
        const QString text = f.warning ? t::kCheckWarning + f.text : f.text;
        QString w = f.line > 0 ? t::kReportLine.arg(QString::number(f.line), text) : QStringLiteral("  ") + text;
        if (!f.lineText.isEmpty())
            w += t::kReportLineText.arg(f.lineText);
        report << w;
    }
    if (const qint64 omitted = check.omittedProblems + check.omittedWarnings; omitted > 0)
        report << t::kCheckMoreFindings.arg(omitted);
    report << t::kCheckSummary.arg(QString::number(check.problems()), QString::number(check.warnings()),
                                   QString::number(check.lines), QString::number(check.series),
                                   QString::number(check.pipes));
    if (!WriteOut(report.join(u'\n') + u'\n')) {
        WriteError(t::kCannotWrite + u'\n');
        return kExitRefused;
    }
    return check.problems() > 0 ? kExitRefused : kExitOk;
}

}  // namespace

int Catalogue(const Arguments &a)
{
    const auto path = catalogueToRead(a.catalogue);
    if (!path)
        return kExitRefused;
    const auto bytes = readCatalogue(*path);
    if (!bytes)
        return kExitRefused;
    if (a.check)
        return checkCatalogue(*path, *bytes);
    const CatalogueLoad catalogue = ParseCatalogue(*bytes);
    const QChar separator = DecimalSeparator();

    QStringList report;
    report << t::kReportFile.arg(*path)
           << t::kReportSeriesCount.arg(catalogue.entries.size()).arg(catalogue.rtab_max + 1);
    QStringList notes;
    std::vector<bool> inSeries(static_cast<size_t>(std::max(catalogue.rtab_max + 1, 0)), false);
    for (const QString &entry : catalogue.entries) {
        const QString name = SeriesNameFromEntry(entry);
        const SeriesRecords series = FindSeries(catalogue.rtab, catalogue.rtab_max, name, separator);
        const QString text = Excerpt(entry.endsWith(u' ') ? entry.chopped(1) : entry);
        if (series.records.empty()) {
            report << t::kReportSeriesNoPipes.arg(text);
            notes << t::kReportSeriesEmpty.arg(text);
            continue;
        }
        double smallest = catalogue.rtab[static_cast<size_t>(series.records.front())].Dz;
        double largest = smallest;
        for (const int n : series.records) {
            inSeries[static_cast<size_t>(n)] = true;
            smallest = std::min(smallest, catalogue.rtab[static_cast<size_t>(n)].Dz);
            largest = std::max(largest, catalogue.rtab[static_cast<size_t>(n)].Dz);
        }
        if (series.records.size() == 1)
            report << t::kReportSeriesOnePipe.arg(text, FormatGeneral(smallest, separator));
        else
            report << t::kReportSeries.arg(text)
                          .arg(series.records.size())
                          .arg(FormatGeneral(smallest, separator), FormatGeneral(largest, separator));
    }

    // Lines passed over and the line loading stopped at, in file order.
    std::vector<CatalogueNote> lines = catalogue.skipped;
    if (catalogue.error)
        lines.push_back(*catalogue.error);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CatalogueNote &x, const CatalogueNote &y) { return x.line < y.line; });
    for (const CatalogueNote &n : lines) {
        QString w = t::kReportLine.arg(n.line).arg(n.reason);
        if (!n.text.isEmpty())
            w += t::kReportLineText.arg(n.text);
        notes << w;
    }
    if (catalogue.skipped.size() >= kSkippedNotesMax)
        notes << t::kReportSkippedLimit.arg(catalogue.skipped.size());
    if (catalogue.error)
        notes << t::kReportStopped.arg(catalogue.error->line);
    if (!catalogue.error && !catalogue.endLineSeen)
        notes << QStringLiteral("  ") + catalogue.endNote(*path);
    if (catalogue.droppedRecords > 0)
        notes << QStringLiteral("  ") + catalogue.tooManyPipesNote(*path);
    const auto outsideSeries = std::count(inSeries.begin(), inSeries.end(), false);
    if (outsideSeries > 0)
        notes << t::kReportOutsideSeries.arg(outsideSeries);

    report << QString();
    if (notes.isEmpty())
        report << t::kReportNoNotes;
    else
        report << t::kReportNotes << notes;
    if (!WriteOut(report.join(u'\n') + u'\n')) {
        WriteError(t::kCannotWrite + u'\n');
        return kExitRefused;
    }
    return notes.isEmpty() ? kExitOk : kExitRefused;
}

}  // namespace korvena::cli
