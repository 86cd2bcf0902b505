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

/// The catalogue file's bytes.
Result<QByteArray> readCatalogue(const QString &path)
{
    // The read is capped at kCatalogueFileMax. A missing file becomes kMissingFile with the path,
    // and any other failure keeps its own message.
    Result<QByteArray> read = ReadUserFile(path, kCatalogueFileMax);
    if (!read)
        return Fail(ReadFailureText(read.failure(), path));
    return read;
}

/// The catalogue file to read: the one named, else pipe_wod.dat where the
/// window looks for it; the window's message when there is none.
Result<QString> catalogueToRead(const std::optional<QString> &named)
{
    // A named path is used as given. Whether it exists is found out by the read.
    if (named)
        return *named;
    if (auto found = FindCatalogue())
        return *found;
    return Fail(t::kMissingFile.arg(kCatalogueFileName));
}

/// The catalogue's path and bytes.
struct CatalogueFile {
    QString path;
    QByteArray bytes;
};

// Finding and reading are chained, and the first failure is returned as is. Both the sizing
// commands and catalogue start here.
Result<CatalogueFile> readCatalogueFile(const std::optional<QString> &named)
{
    const Result<QString> path = catalogueToRead(named);
    if (!path)
        return path.failure();
    Result<QByteArray> bytes = readCatalogue(*path);
    if (!bytes)
        return bytes.failure();
    return CatalogueFile{*path, *std::move(bytes)};
}

/// The window's messages, one line each.
void writeMessages(const QStringList &messages)
{
    // OneLine flattens each message, so one message takes exactly one line on standard error.
    for (const QString &k : messages)
        WriteError(OneLine(k) + u'\n');
}

/// Where the window names the field the input check stopped at, the command
/// line names the option that gave it; empty for the other refusals.
QString optionFault(const SectionOutcome &result, const Arguments &a)
{
    // Only an empty or malformed field maps to an option. Other faults keep the window's own
    // messages.
    if (result.fault != FieldFault::Empty && result.fault != FieldFault::Malformed)
        return {};
    // In the order of Field.
    const std::pair<const char *, const std::optional<QString> *> options[] = {
        {"--length", &a.length}, {"--flow", &a.flow}, {"--max-loss", &a.lossLimit}, {"--name", &a.name}};
    // result.field indexes the table, so its entries must stay in the enumerator order of Field,
    // or the wrong option would be named.
    const auto &[name, value] = options[static_cast<int>(result.field)];
    const QString option = QLatin1String(name);
    // A malformed value is quoted back with its option, for example "--flow" with "abc".
    if (result.fault == FieldFault::Malformed)
        return t::kBadNumber.arg(option, value->value_or(QString()));
    // A field the user gave but left empty names its option. When nothing was given, the message
    // says the search needs --max-loss, because the parser requires --length and --flow and Size
    // fills --name with a default.
    return value->has_value() ? t::kEmptyValue.arg(option) : t::kSearchNeedsMaxLoss;
}

}  // namespace

// The usage message is prefixed with the program's name, followed by the help hint, and ends with
// kExitUsage rather than the refusal status.
int ReportUsage(const QString &description)
{
    WriteError(t::kProgram + QStringLiteral(": ") + description + t::kHelpHint + u'\n');
    return kExitUsage;
}

// The reason is written as it stands, with no program prefix.
int ReportRefusal(const QString &reason)
{
    WriteError(reason + u'\n');
    return kExitRefused;
}

void WriteNotes(const QString &notes)
{
    if (!notes.isEmpty())
        WriteError(notes + u'\n');
}

// With no --format the format is "text". Any other value than text, csv or json is refused by
// name, and the comparison is case-sensitive.
Result<QString> ReadFormat(const std::optional<QString> &format)
{
    const QString f = format.value_or(QStringLiteral("text"));
    if (f != QLatin1String("text") && f != QLatin1String("csv") && f != QLatin1String("json"))
        return Fail(t::kBadFormat.arg(f));
    return f;
}

// With no -o, or with "-", the bytes go to standard output. A file's failure is reported as the
// lines of its reason.
int WriteOutput(const std::optional<QString> &output, const QByteArray &bytes)
{
    if (output && *output != QLatin1String("-")) {
        if (const Status saved = WriteUserFile(*output, bytes); !saved)
            return ReportRefusal(AsLines(saved.error()));
    } else if (!WriteBytes(bytes)) {
        return ReportRefusal(t::kCannotWrite);
    }
    return kExitOk;
}

QString ReadFailureText(const Failure &failure, const QString &path)
{
    return failure.missing() ? t::kMissingFile.arg(path) : failure.message;
}

// The catalogue is parsed and its user message kept as notes. A load error or any dropped record
// makes the notes the reason for refusing, and otherwise the notes travel with the catalogue.
Result<CatalogueForSizing> LoadCatalogueForSizing(const std::optional<QString> &named)
{
    const Result<CatalogueFile> file = readCatalogueFile(named);
    if (!file)
        return file.failure();
    CatalogueForSizing out{ParseCatalogue(file->bytes), {}};
    const QString notes = out.catalogue.userMessage(file->path);
    if (!notes.isEmpty())
        out.notes = AsLines(notes);
    if (out.catalogue.error || out.catalogue.droppedRecords > 0)
        return Fail(out.notes);
    return out;
}

namespace {

/// The catalogue for sizing, its notes written to standard error.
std::optional<CatalogueLoad> catalogueForSizing(const std::optional<QString> &named)
{
    // An empty result means the failure has already been written, so the callers only return
    // kExitRefused.
    Result<CatalogueForSizing> loaded = LoadCatalogueForSizing(named);
    if (!loaded) {
        WriteError(loaded.error() + u'\n');
        return std::nullopt;
    }
    WriteNotes(loaded->notes);
    return std::move(loaded->catalogue);
}

}  // namespace

int Size(const Arguments &a)
{
    const auto catalogue = catalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    // Without --name the field holds the name the window proposes first.
    const SectionInputs inputs{*a.series, a.diameter.value_or(QString()),  *a.length,
                               *a.flow,   a.lossLimit.value_or(QString()), a.name.value_or(texts::kSectionNo + u'1')};
    // The window's decimal separator is passed on, so numbers are read and written as the window
    // would.
    const SectionOutcome result = SizeSection(*catalogue, inputs, DecimalSeparator());
    // The results are printed whenever sizing produced them, even when the entry was not stored.
    if (result.results) {
        // Shown results are printed also when a 300 per mille warning keeps
        // them out of the notepad.
        const Fcis entry = NewEntry(result.entryInputs, *result.results);
        // The last argument says whether --max-loss was given a non-empty value.
        const QStringList block = EntryBlock(entry, result.anyDiameter, !inputs.lossLimit.isEmpty());
        // A failed write to standard output ends the command before any messages are written.
        if (!WriteOut(block.join(u'\n') + u'\n'))
            return ReportRefusal(t::kCannotWrite);
    }
    // A named option replaces the window's messages instead of being added to them.
    if (const QString fault = optionFault(result, a); !fault.isEmpty())
        WriteError(t::kProgram + QStringLiteral(": ") + fault + u'\n');
    else
        writeMessages(result.messages);
    // The exit status follows "stored", so printed results can still end with kExitRefused.
    return result.stored ? kExitOk : kExitRefused;
}

int Batch(const Arguments &a)
{
    const auto catalogue = catalogueForSizing(a.catalogue);
    if (!catalogue)
        return kExitRefused;
    return SizeTable(*catalogue, a);
}

namespace {

/// catalogue --check: every finding with its line, then the summary.
int checkCatalogue(const QString &path, const QByteArray &bytes)
{
    // Each finding gets its line number and text, or two spaces when it belongs to no line.
    const CatalogueCheck check = CheckCatalogue(bytes, path);
    QStringList report{t::kReportFile.arg(path)};
    for (const CatalogueFinding &f : check.findings) {
        const QString text = f.warning ? t::kCheckWarning + f.text : f.text;
        QString w = f.line > 0 ? t::kReportLine.arg(QString::number(f.line), text) : QStringLiteral("  ") + text;
        if (!f.lineText.isEmpty())
            w += t::kReportLineText.arg(f.lineText);
        report << w;
    }
    // The problems and warnings left out are summed into a single closing count.
    if (const qint64 omitted = check.omittedProblems + check.omittedWarnings; omitted > 0)
        report << t::kCheckMoreFindings.arg(omitted);
    report << t::kCheckSummary.arg(QString::number(check.problems()), QString::number(check.warnings()),
                                   QString::number(check.lines), QString::number(check.series),
                                   QString::number(check.pipes));
    if (!WriteOut(report.join(u'\n') + u'\n'))
        return ReportRefusal(t::kCannotWrite);
    // Warnings alone keep exit 0, and any problem refuses.
    return check.problems() > 0 ? kExitRefused : kExitOk;
}

}  // namespace

// Without --check, the command reports each series with its pipe count and diameter range,
// followed by notes on the file's health. Any note makes the exit refused.
int Catalogue(const Arguments &a)
{
    const Result<CatalogueFile> file = readCatalogueFile(a.catalogue);
    if (!file)
        return ReportRefusal(file.error());
    const QString *path = &file->path;
    if (a.check)
        return checkCatalogue(*path, file->bytes);
    const CatalogueLoad catalogue = ParseCatalogue(file->bytes);
    const QChar separator = DecimalSeparator();

    QStringList report;
    report << t::kReportFile.arg(*path)
           << t::kReportSeriesCount.arg(catalogue.entries.size()).arg(catalogue.rtab_max + 1);
    QStringList notes;
    // The vector marks the records that some series reaches. It is clamped to zero length when
    // rtab_max is -1.
    std::vector<bool> inSeries(static_cast<size_t>(std::max(catalogue.rtab_max + 1, 0)), false);
    for (const QString &entry : catalogue.entries) {
        const QString name = SeriesNameFromEntry(entry);
        const SeriesRecords series = FindSeries(catalogue.rtab, catalogue.rtab_max, name, separator);
        // A trailing space in the entry is dropped before the excerpt is taken.
        const QString text = Excerpt(entry.endsWith(u' ') ? entry.chopped(1) : entry);
        // A series without pipes gives both a report line and a note, so it alone refuses the
        // exit.
        if (series.records.empty()) {
            report << t::kReportSeriesNoPipes.arg(text);
            notes << t::kReportSeriesEmpty.arg(text);
            continue;
        }
        // The first record seeds the minimum and maximum of Dz. The loop visits it again, which
        // does no harm.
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
    // The stop line is added and the list sorted by line number. stable_sort keeps equal lines in
    // their original order, with skipped lines before the error.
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
    // Reaching the limit adds a line giving how many lines were skipped.
    if (catalogue.skipped.size() >= kSkippedNotesMax)
        notes << t::kReportSkippedLimit.arg(catalogue.skipped.size());
    if (catalogue.error)
        notes << t::kReportStopped.arg(catalogue.error->line);
    // A missing end line is noted only when loading did not stop on an error.
    if (!catalogue.error && !catalogue.endLineSeen)
        notes << QStringLiteral("  ") + catalogue.endNote(*path);
    if (catalogue.droppedRecords > 0)
        notes << QStringLiteral("  ") + catalogue.tooManyPipesNote(*path);
    // These are records outside every series: with rtab_max 9 and 7 records marked, 3 are counted.
    const auto outsideSeries = std::count(inSeries.begin(), inSeries.end(), false);
    if (outsideSeries > 0)
        notes << t::kReportOutsideSeries.arg(outsideSeries);

    // A blank line separates the series from the notes.
    report << QString();
    if (notes.isEmpty())
        report << t::kReportNoNotes;
    else
        report << t::kReportNotes << notes;
    if (!WriteOut(report.join(u'\n') + u'\n'))
        return ReportRefusal(t::kCannotWrite);
    return notes.isEmpty() ? kExitOk : kExitRefused;
}

}  // namespace korvena::cli
