// size, batch and catalogue: reading the files, running each section through
// the window's rules and writing what the window would show or store.
#include "cli/commands.h"

#include "cli/output.h"
#include "cli/pdf.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/codepage.h"
#include "core/catalogue/numbers.h"
#include "core/messages.h"
#include "core/notepad/notepad.h"
#include "core/notepad/userfiles.h"
#include "core/sizing/section.h"
#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvena::cli {
namespace {

namespace t = texts::cli;

const QString kDefaultCatalogue = QStringLiteral("pipe_wod.dat");

/// A file's bytes; "-" is standard input where `fromStdin` allows it. On a
/// failure the reason is written to standard error.
std::optional<QByteArray> readInput(const QString &path, bool fromStdin = false)
{
    QString error;
    std::optional<QByteArray> bytes;
    if (fromStdin && path == QLatin1String("-")) {
        QFile file;
        if (file.open(stdin, QIODevice::ReadOnly))
            bytes = ReadUserFile(file, path, &error);
        else
            error = texts::kCannotRead.arg(path, file.errorString());
    } else if (!QFileInfo::exists(path)) {
        error = t::kMissingFile.arg(path);
    } else {
        bytes = ReadUserFile(path, &error);
    }
    if (!bytes)
        WriteError(error + u'\n');
    return bytes;
}

void writeMessages(const QStringList &messages, const QString &prefix = {})
{
    for (const QString &k : messages)
        WriteError(prefix + AsLines(k) + u'\n');
}

/// A table line split as the export joins it; missing trailing fields are empty.
SectionInputs rowInputs(const QString &row)
{
    QStringList fields = row.split(u';');
    while (fields.size() < 6)
        fields << QString();
    return {fields[1], fields[2], fields[3], fields[4], fields[5], fields[0]};
}

}  // namespace

std::optional<CatalogueLoad> LoadCatalogueForSizing(const std::optional<QString> &path)
{
    const auto bytes = readInput(path.value_or(kDefaultCatalogue));
    if (!bytes)
        return std::nullopt;
    CatalogueLoad catalogue = ParseCatalogue(*bytes);
    const QString notes = catalogue.userMessage();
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
    writeMessages(result.messages);
    return result.stored ? kExitOk : kExitRefused;
}

int Batch(const Arguments &a)
{
    const auto catalogue = LoadCatalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    const auto input = readInput(*a.input, true);
    if (!input)
        return kExitRefused;

    const QChar separator = DecimalSeparator();
    std::vector<Fcis> entries;
    bool rejected = false;
    // Line 1 is the header. Rows are numbered by their line in the file, which
    // is also their row number in a spreadsheet; empty lines are no rows.
    const QList<QByteArray> lines = input->split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const SectionOutcome result = SizeSection(*catalogue, rowInputs(cp1250::decode(line)), separator);
        entries.push_back(result.entry());
        if (!result.stored) {
            rejected = true;
            writeMessages(result.messages, t::kRowPrefix.arg(i + 1));
        }
    }

    const QByteArray table = TableBytes(entries);
    int code = rejected ? kExitRefused : kExitOk;
    if (!a.output || *a.output == QLatin1String("-")) {
        if (!WriteBytes(table)) {
            WriteError(t::kCannotWrite + u'\n');
            code = kExitRefused;
        }
    } else if (const auto error = WriteUserFile(*a.output, table)) {
        WriteError(AsLines(*error) + u'\n');
        code = kExitRefused;
    }
    if (a.pdf) {
        if (const auto error = SaveTablePdf(*a.pdf, entries)) {
            WriteError(AsLines(*error) + u'\n');
            code = kExitRefused;
        }
    }
    return code;
}

int Catalogue(const Arguments &a)
{
    const QString path = a.catalogue.value_or(kDefaultCatalogue);
    const auto bytes = readInput(path);
    if (!bytes)
        return kExitRefused;
    const CatalogueLoad catalogue = ParseCatalogue(*bytes);
    const QChar separator = DecimalSeparator();

    QStringList report;
    report << t::kReportFile.arg(path)
           << t::kReportSeriesCount.arg(catalogue.entries.size()).arg(catalogue.rtab_max + 1);
    QStringList notes;
    std::vector<bool> inSeries(static_cast<size_t>(std::max(catalogue.rtab_max + 1, 0)), false);
    for (const QString &entry : catalogue.entries) {
        const QString name = SeriesNameFromEntry(entry);
        const SeriesRecords series = FindSeries(catalogue.rtab, catalogue.rtab_max, name, separator);
        const QString text = entry.endsWith(u' ') ? entry.chopped(1) : entry;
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
        notes << QStringLiteral("  ") +
                (catalogue.lastLine == 0 ? texts::kCatEmpty : texts::kCatNoEndLine.arg(catalogue.lastLine));
    if (catalogue.droppedRecords > 0)
        notes << QStringLiteral("  ") + texts::kCatTooManyPipes.arg(kRtabSize).arg(catalogue.droppedRecords);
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
