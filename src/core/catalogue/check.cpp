/*
 * Walks every line of a catalogue file with the line reader and line classifier used by the
 * loader. Unlike the loader, it never stops early: it collects problems and warnings for every
 * faulty line. A hash of series names keeps each name's first line, pipe count and diameters, so
 * repeated names, repeated diameters and empty series can be reported. After the walk, file-wide
 * findings are added and everything is stably sorted by line. CatalogueCheck::add caps what is
 * stored, and problems() and warnings() add the counted overflow back in.
 */
#include "core/catalogue/check.h"

#include "core/catalogue/catalogue.h"
#include "core/io/lines.h"
#include "core/limits.h"
#include "core/text/bytekinds.h"
#include "core/text/codepage.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace korvena {
namespace {

/// What the checker keeps of one series name.
struct SeriesSeen {
    qint64 firstLine = 0;
    int pipes = 0;
    // A repeated outer diameter shows up as a failed emplace; the value kept is the line that gave
    // it first, for the message. Diameters compare as exact doubles.
    std::map<double, qint64> diameters;  ///< outer diameter -> line that gave it first
};

/// The line of the first byte beyond ASCII when the whole file is valid
/// UTF-8 and has such bytes (Polish letters saved in UTF-8); else 0.
qint64 firstUtf8Line(QByteArrayView bytes)
{
    if (!IsUtf8BeyondAscii(bytes))
        return 0;
    // The line number is the count of newlines before the first high byte, plus one; a first high
    // byte on the third line follows two newlines and gives 3.
    const auto first = std::find_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    return static_cast<qint64>(std::count(bytes.begin(), first, '\n')) + 1;
}

/// The text of line `number` (1-based) decoded as UTF-8, for the warning.
QString utf8Line(QByteArrayView bytes, qint64 number)
{
    LineReader lines(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    std::string_view line;
    // Re-reads from the start until the reader's number matches; a number past the last line
    // yields an empty string.
    while (lines.next(line)) {
        if (lines.number() == number)
            return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).left(kNoteTextMax);
    }
    return {};
}

/// A finding of one line: warning or problem, and its text.
struct LineFinding {
    bool warning = false;
    QString text;
};

/// Where the series name or the catalogue number of a line loads otherwise
/// than the line writes it: the character after the comma is not its opening
/// quote, or it holds a byte the code page leaves undefined.
std::vector<LineFinding> QuotedFindings(const LineRead &read)
{
    const bool series = read.kind == LineKind::Series;
    std::vector<LineFinding> out;
    const QString loaded = ForDisplay(read.quoted, kNoteTextMax);
    // The opening member holds the character that follows the comma; anything but a quote is a
    // problem, shown next to the text that was loaded.
    if (read.opening != '"') {
        const QString skipped = ForDisplay(std::string_view(&read.opening, 1), 1);
        out.push_back(
            {false, (series ? texts::kCatSeriesNoOpeningQuote : texts::kCatNrkatNoOpeningQuote).arg(skipped, loaded)});
    }
    const QString decoded = cp1250::decode(QByteArrayView(read.quoted.data(), qsizetype(read.quoted.size())));
    // The character index is used as a byte index, which relies on decode yielding one character
    // per byte; a byte of 10 would print as 0x0A through rightJustified.
    if (const qsizetype at = decoded.indexOf(QChar::ReplacementCharacter); at >= 0) {
        const auto byte = static_cast<unsigned char>(read.quoted[static_cast<std::size_t>(at)]);
        const QString hex = QStringLiteral("0x") + QString::number(int(byte), 16).toUpper().rightJustified(2, u'0');
        out.push_back({false, (series ? texts::kCatSeriesNotCodePage : texts::kCatNrkatNotCodePage).arg(loaded, hex)});
    }
    return out;
}

/// A pipe's numbers that no pipe has, or that look like another unit.
std::vector<LineFinding> ValueFindings(const DataLine &d)
{
    std::vector<LineFinding> out;
    // The three values that must not be negative, each paired with its name for the message.
    const std::pair<double, const QString *> values[] = {
        {d.Dz, &texts::kCatOuterDiameter}, {d.Grub, &texts::kCatWall}, {d.k, &texts::kCatRoughness}};
    for (const auto &[value, name] : values) {
        if (value < 0)
            out.push_back({false, texts::kCatNegative.arg(*name, FormatGeneral(value, u'.'))});
    }
    if (d.k > kRoughnessPlausibleMax)
        out.push_back(
            {true,
             texts::kCatWarnRoughness.arg(FormatGeneral(d.k, u'.'), FormatGeneral(kRoughnessPlausibleMax, u'.'))});
    // The Dz >= 0 guard keeps a negative diameter, already a problem, from also drawing this
    // warning; Dz 20 with Grub 10 gives 20 >= 20 and warns.
    if (d.Dz >= 0 && 2 * d.Grub >= d.Dz)
        out.push_back({true, texts::kCatWarnThickWall.arg(FormatGeneral(d.Grub, u'.'), FormatGeneral(d.Dz, u'.'))});
    return out;
}

/// The findings of a data line about its catalogue number and its values.
std::vector<LineFinding> PipeFindings(const LineRead &read)
{
    std::vector<LineFinding> out = QuotedFindings(read);
    for (LineFinding &f : ValueFindings(read.data))
        out.push_back(std::move(f));
    return out;
}

}  // namespace

qint64 CatalogueCheck::problems() const
{
    // Problems are the stored findings that are not warnings, plus those counted only.
    return omittedProblems +
        static_cast<qint64>(std::count_if(findings.begin(), findings.end(), [](const auto &f) { return !f.warning; }));
}

qint64 CatalogueCheck::warnings() const
{
    // Everything stored or counted, minus the problems, which leaves stored warnings plus
    // omittedWarnings.
    return static_cast<qint64>(findings.size()) + omittedProblems + omittedWarnings - problems();
}

void CatalogueCheck::add(CatalogueFinding finding)
{
    // Stored are the first findings added, not the lowest lines; once the cap is reached, the
    // file-wide findings added after the walk are only counted.
    if (findings.size() < static_cast<std::size_t>(kCheckFindingsMax))
        findings.push_back(std::move(finding));
    else
        ++(finding.warning ? omittedWarnings : omittedProblems);
}

CatalogueCheck CheckCatalogue(QByteArrayView bytes, const QString &fileName)
{
    CatalogueCheck out;
    LineReader lines(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    std::string_view line;
    // Stamps the current line number and, unless showLine is false, the line's display text.
    auto add = [&](bool warning, const QString &text, bool showLine = true) {
        out.add({lines.number(), warning, text, showLine ? ForDisplay(line, kNoteTextMax) : QString()});
    };

    QHash<QString, SeriesSeen> seen;
    std::vector<QString> order;  // series names in file order
    QString current;             // series the following pipes belong to
    bool inSeries = false;
    bool ended = false;
    qint64 firstDropped = 0;
    int dropped = 0;
    constexpr qsizetype kTypeCapacity = decltype(Rura::Typ)::kCapacity;

    while (lines.next(line)) {
        const LineRead read = ReadLine(line);
        // After the end line, blank lines pass silently and every other line is a problem.
        if (ended) {
            if (read.kind != LineKind::Blank)
                add(false, texts::kCatAfterEnd);
            continue;
        }
        switch (read.kind) {
        case LineKind::Blank:
            add(false, texts::kCatBlankLine, false);
            break;
        case LineKind::OtherEnd:
            add(false, texts::kCatEndLine);
            break;
        case LineKind::Fault:
            add(false, read.text);
            break;
        case LineKind::EndLine:
            ended = true;
            break;
        case LineKind::Series: {
            ++out.series;
            current = read.text;
            inSeries = true;
            for (const LineFinding &f : QuotedFindings(read))
                add(f.warning, f.text);
            // A repeated name is a warning and skips the rest of the line; later pipes go to the
            // first entry's counts and diameters.
            if (const auto it = seen.constFind(current); it != seen.constEnd()) {
                add(true, texts::kCatWarnSeriesTwice.arg(Excerpt(current), QString::number(it->firstLine)), false);
                break;
            }
            seen.insert(current, SeriesSeen{lines.number(), 0, {}});
            order.push_back(current);
            // The length checked is that of SeriesType, with any SPN suffix, since that is what
            // Typ must hold.
            if (SeriesType(current).size() > kTypeCapacity)
                add(false, texts::kCatSeriesNameTooLong.arg(Excerpt(current), QString::number(kTypeCapacity)), false);
            break;
        }
        case LineKind::Data: {
            ++out.pipes;
            // Every data line is counted; from the one numbered kRtabSize + 1 on, lines are
            // dropped, and the first such line locates the finding.
            if (out.pipes > kRtabSize && dropped++ == 0)
                firstDropped = lines.number();
            const DataLine &d = read.data;
            if (!inSeries) {
                add(false, texts::kCatPipeOutsideSeries);
            } else {
                // The entry exists here, since inSeries is set only after current was found in or
                // inserted into seen.
                SeriesSeen &s = seen[current];
                ++s.pipes;
                const auto [at, isNew] = s.diameters.emplace(d.Dz, lines.number());
                if (!isNew)
                    add(true, texts::kCatWarnDiameterTwice.arg(FormatGeneral(d.Dz, u'.'), QString::number(at->second)));
            }
            for (const LineFinding &f : PipeFindings(read))
                add(f.warning, f.text);
            break;
        }
        }
    }
    out.lines = lines.number();

    // The order vector gives file order, which QHash iteration does not.
    for (const QString &name : order) {
        const SeriesSeen &s = seen[name];
        if (s.pipes == 0)
            out.add({s.firstLine, false, texts::kCatSeriesWithoutPipes.arg(Excerpt(name)), {}});
    }
    if (dropped > 0) {
        out.add({firstDropped,
                 false,
                 texts::kCatTooManyPipes.arg(fileName, QString::number(kRtabSize), QString::number(dropped)),
                 {}});
    }
    if (!ended) {
        out.add(out.lines == 0
                    ? CatalogueFinding{0, false, texts::kCatEmpty.arg(fileName), {}}
                    : CatalogueFinding{
                          out.lines, false, texts::kCatNoEndLine.arg(fileName, QString::number(out.lines)), {}});
    }
    if (const qint64 utf8 = firstUtf8Line(bytes); utf8 > 0)
        out.add({utf8, true, texts::kCatWarnUtf8.arg(utf8Line(bytes, utf8)), {}});

    // The stable sort keeps the order of addition within a line; line-0 findings come first.
    std::stable_sort(out.findings.begin(), out.findings.end(),
                     [](const CatalogueFinding &x, const CatalogueFinding &y) { return x.line < y.line; });
    return out;
}

}  // namespace korvena
