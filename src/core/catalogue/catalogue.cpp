// The catalogue loader over the file's bytes, and the series and diameter
// list rules. Line kinds are recognised on the bytes (their markers are
// ASCII); only the parts that become text are decoded from Windows-1250.
#include "core/catalogue/catalogue.h"

#include "core/io/lines.h"
#include "core/text/bytekinds.h"
#include "core/text/codepage.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <string_view>
#include <variant>

namespace korvena {

QString ForDisplay(std::string_view bytes, qsizetype max)
{
    const bool cut = static_cast<qsizetype>(bytes.size()) > max;
    QString text = cp1250::decode(QByteArrayView(bytes.data(), cut ? max : static_cast<qsizetype>(bytes.size())));
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(0x00B7);  // middle dot, held by the code page
    }
    if (cut)
        text += QChar(0x2026);  // ellipsis
    return text;
}

namespace {

constexpr std::string_view kEndLine = "\"END\"";
constexpr qsizetype kNumberTextMax = 40;  // characters of a bad number shown

/// Field text for a record: only as many bytes as the record keeps are decoded
/// (one byte is one character in the code page).
QString Decoded(std::string_view bytes, qsizetype max)
{
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(bytes.size()), max);
    return cp1250::decode(QByteArrayView(bytes.data(), n));
}

bool IsBlank(std::string_view line)
{
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v')
            return false;
    }
    return true;
}

bool Contains(std::string_view line, std::string_view what)
{
    return line.find(what) != std::string_view::npos;
}

}  // namespace

QString SeriesType(const QString &name)
{
    if (!name.contains(QStringLiteral("SDR")) && name.contains(QStringLiteral("SPN")))
        return name + texts::kSuffixSPN;
    return name;
}

QString SeriesEntryText(const QString &name)
{
    if (name.contains(QStringLiteral("SDR")))
        return texts::kPrefixPE + name + u' ';
    return texts::kPrefixPVC + SeriesType(name) + u' ';
}

QString SeriesNameFromEntry(const QString &entryText)
{
    // Delphi: Copy(s, Pos('-', s) + 2, Length(s) - Pos('-', s) - 2), which
    // also gives the rule's result when there is no hyphen (Pos = 0).
    const qsizetype pos = entryText.indexOf(u'-') + 1;  // 1-based, 0 when none
    const qsizetype start = pos + 1;                    // 0-based first kept
    const qsizetype end = entryText.size() - 1;         // last character dropped
    if (end <= start)
        return {};
    return entryText.mid(start, end - start);
}

SeriesRecords FindSeries(const std::array<Rura, kRtabSize> &rtab, int32_t rtab_max, const QString &seriesName,
                         QChar decimalSeparator)
{
    SeriesRecords out;
    out.diameters.append(texts::kAnyDiameter);
    const int last = std::min<int>(rtab_max, kRtabSize - 1);
    for (int n = 0; n <= last; ++n) {
        if (rtab[n].Typ.str() == seriesName) {
            out.records.push_back(n);
            out.diameters.append(FormatGeneral(rtab[n].Dz, decimalSeparator));
        }
    }
    return out;
}

namespace {

/// Why a line cannot be read; loading stops there.
struct Refusal {
    QString reason;
};

/// A series line: "RURTYP", a comma, one character skipped, then the name up
/// to the next quote. The name's bytes, the skipped character before them.
std::variant<std::string_view, Refusal> readSeriesName(std::string_view line)
{
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return Refusal{texts::kCatSeriesNoComma};
    const std::size_t start = comma + 2;
    const std::size_t quote = start <= line.size() ? line.find('"', start) : std::string_view::npos;
    if (quote == std::string_view::npos)
        return Refusal{texts::kCatSeriesUnquoted};
    return line.substr(start, quote - start);
}

/// A data line: Dz,Grub,k,"Nrkat".
std::variant<DataLine, Refusal> readDataLine(std::string_view line)
{
    const std::size_t c1 = line.find(',');
    const std::size_t c2 = c1 == std::string_view::npos ? c1 : line.find(',', c1 + 1);
    const std::size_t c3 = c2 == std::string_view::npos ? c2 : line.find(',', c2 + 1);
    if (c3 == std::string_view::npos)
        return Refusal{texts::kCatTooFewFields};
    // Field 4: the comma and the character after it (the opening quote) are
    // skipped; the number runs up to the next quote.
    const std::size_t catNoStart = c3 + 2;
    const std::size_t catNoEnd = catNoStart <= line.size() ? line.find('"', catNoStart) : std::string_view::npos;
    if (catNoEnd == std::string_view::npos)
        return Refusal{texts::kCatNrkatUnquoted};

    const std::string_view fields[3] = {line.substr(0, c1), line.substr(c1 + 1, c2 - c1 - 1),
                                        line.substr(c2 + 1, c3 - c2 - 1)};
    double values[3] = {};
    for (int f = 0; f < 3; ++f) {
        // Field bytes are ASCII when they are a number; decoding first keeps
        // any other byte visible in the message.
        const auto v = ParseCatalogueNumber(
            cp1250::decode(QByteArrayView(fields[f].data(), static_cast<qsizetype>(fields[f].size()))));
        if (!v)
            return Refusal{texts::kCatBadNumber.arg(ForDisplay(fields[f], kNumberTextMax))};
        values[f] = *v;
    }
    return DataLine{values[0], values[1], values[2], line.substr(catNoStart, catNoEnd - catNoStart)};
}

}  // namespace

LineRead ReadLine(std::string_view line)
{
    LineRead r;
    if (IsBlank(line)) {
        r.kind = LineKind::Blank;
        return r;
    }
    r.kind = LineKind::Fault;
    // Such a byte cannot be part of a hand-written catalogue and would end up
    // in a record's text.
    if (const int c = FirstControlByte(QByteArrayView(line.data(), static_cast<qsizetype>(line.size()))); c >= 0) {
        r.text = texts::kCatControlChar.arg(c);
        return r;
    }
    if (Contains(line, "RURTYP")) {
        const auto series = readSeriesName(line);
        if (const auto *refusal = std::get_if<Refusal>(&series)) {
            r.text = refusal->reason;
        } else {
            r.kind = LineKind::Series;
            r.quoted = std::get<std::string_view>(series);
            r.opening = r.quoted.data()[-1];
            r.text = cp1250::decode(QByteArrayView(r.quoted.data(), static_cast<qsizetype>(r.quoted.size())));
        }
        return r;
    }
    if (Contains(line, "END")) {
        r.kind = line == kEndLine ? LineKind::EndLine : LineKind::OtherEnd;
        return r;
    }
    const auto data = readDataLine(line);
    if (const auto *refusal = std::get_if<Refusal>(&data)) {
        r.text = refusal->reason;
    } else {
        r.kind = LineKind::Data;
        r.data = std::get<DataLine>(data);
        r.quoted = r.data.Nrkat;
        r.opening = r.quoted.data()[-1];
    }
    return r;
}

CatalogueLoad ParseCatalogue(QByteArrayView bytes)
{
    CatalogueLoad load;
    LineReader lines(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    QString currentType;  // series name given to the following data lines
    int count = 0;        // records stored

    auto fail = [&](std::string_view line, const QString &reason) {
        load.error = CatalogueNote{lines.number(), ForDisplay(line, kNoteTextMax), reason};
    };
    auto note = [&](std::string_view line, const QString &reason) {
        if (load.skipped.size() < kSkippedNotesMax)
            load.skipped.push_back(CatalogueNote{lines.number(), ForDisplay(line, kNoteTextMax), reason});
    };

    // Loading stops at the first line it cannot read; the records above it
    // are kept.
    std::string_view line;
    bool more = true;
    while (more && lines.next(line)) {
        const LineRead read = ReadLine(line);
        switch (read.kind) {
        case LineKind::Blank:
            note(line, texts::kCatBlankLine);
            break;
        case LineKind::Fault:
            fail(line, read.text);
            more = false;
            break;
        case LineKind::Series:
            load.entries.append(SeriesEntryText(read.text));
            currentType = SeriesType(read.text);
            break;
        case LineKind::EndLine:
            load.endLineSeen = true;
            more = false;
            break;
        case LineKind::OtherEnd:
            note(line, texts::kCatEndLine);
            break;
        case LineKind::Data: {
            if (count >= kRtabSize) {
                ++load.droppedRecords;  // beyond the table: checked, never stored
                break;
            }
            const DataLine &d = read.data;
            Rura &r = load.rtab[count];
            r.Typ = currentType;
            r.Dz = d.Dz;
            r.Grub = d.Grub;
            r.Dw = r.Dz - 2 * r.Grub;
            r.k = d.k;
            r.Nrkat = Decoded(d.Nrkat, decltype(r.Nrkat)::kCapacity);
            ++count;
            break;
        }
        }
    }

    load.rtab_max = count - 1;
    load.lastLine = lines.number();
    return load;
}

QString CatalogueLoad::userMessage(const QString &fileName) const
{
    QStringList parts;
    if (error) {
        parts << texts::kCatLineError.arg(fileName, QString::number(error->line), error->reason);
        parts << texts::kCatLineText.arg(error->text);
        parts << texts::kCatLoadedAbove.arg(rtab_max + 1);
    } else if (!endLineSeen) {
        parts << endNote(fileName);
    }
    if (droppedRecords > 0)
        parts << tooManyPipesNote(fileName);
    return parts.join(u'\n');
}

Status CatalogueLoad::asReplacement(const QString &fileName, const QString &fileInUse) const
{
    if (!error && lastLine > 0)
        return {};
    QStringList parts;
    if (error) {
        parts << texts::kCatLineError.arg(fileName, QString::number(error->line), error->reason);
        parts << texts::kCatLineText.arg(error->text);
    } else {
        parts << texts::kCatEmpty.arg(fileName);
    }
    parts << texts::kCatUnchanged.arg(fileInUse);
    return Fail(parts.join(u'\n'));
}

QString CatalogueLoad::endNote(const QString &fileName) const
{
    return lastLine == 0 ? texts::kCatEmpty.arg(fileName)
                         : texts::kCatNoEndLine.arg(fileName, QString::number(lastLine));
}

QString CatalogueLoad::tooManyPipesNote(const QString &fileName) const
{
    return texts::kCatTooManyPipes.arg(fileName, QString::number(kRtabSize), QString::number(droppedRecords));
}

}  // namespace korvena
