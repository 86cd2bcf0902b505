// The table file back into entries: the export's bytes taken apart again.
#include "core/notepad/tablefile.h"

#include "core/io/lines.h"
#include "core/text/bytekinds.h"
#include "core/text/codepage.h"
#include "core/text/excerpt.h"
#include "core/texts.h"

#include <array>
#include <type_traits>

namespace korvena {

namespace {

/// Each field's capacity, in the order of the table's columns.
std::array<int, kFcisFields> FieldCapacities()
{
    std::array<int, kFcisFields> capacity{};
    std::size_t n = 0;
    const Fcis entry;
    // Each capacity is read from the ShortString type of its field, in column order.
    ForEachField(entry, [&](const auto &field) { capacity[n++] = std::remove_cvref_t<decltype(field)>::kCapacity; });
    return capacity;
}

/// The file's lines without their ends; empty lines at the end dropped.
std::vector<QByteArrayView> SplitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    LineReader reader(bytes);
    std::string_view line;
    while (reader.next(line))
        lines.emplace_back(line.data(), static_cast<qsizetype>(line.size()));
    // The views point into `bytes`, which must outlive them. Only trailing empty lines are
    // dropped; an empty line in the middle stays and later fails the field count.
    while (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

/// Why a line's bytes cannot be a line of the table; empty when they can.
QString ByteFault(QByteArrayView line, const QString &text)
{
    // Indexing `line` and `text` by the same i relies on one character per byte. Control bytes are
    // tested first, so they get their own message rather than the undefined-byte one.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (IsControlByte(b))
            return texts::kCatControlChar.arg(int(b));
        if (text[i] == QChar::ReplacementCharacter)
            return texts::kTableNotCodePage.arg(QStringLiteral("0x") +
                                                QString::number(int(b), 16).toUpper().rightJustified(2, u'0'));
    }
    return {};
}

}  // namespace

TableRead ParseTable(QByteArrayView bytes)
{
    const std::vector<QByteArrayView> lines = SplitLines(bytes);
    const QStringList titles = TableHeader().split(QLatin1Char(';'));
    static const std::array<int, kFcisFields> kCapacity = FieldCapacities();
    auto refuse = [](qint64 line, const QString &reason) { return TableRead(TableFault{line, reason}); };

    // This runs before the header test, so a CR-only file gets its own reason instead of "not the
    // header".
    if (!lines.empty() && CrOnlyLines(lines[0]))
        return refuse(1, texts::kTableCrOnly);
    if (lines.empty() || cp1250::decode(lines[0]) != TableHeader())
        return refuse(1, texts::kTableNotHeader);
    if (lines.size() == 1)
        return refuse(1, texts::kTableNoRows);

    std::vector<Fcis> entries;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        // lines[0] is the header and file lines count from 1, so lines[n] is file line n + 1.
        const qint64 line = static_cast<qint64>(n) + 1;
        // Rows count from 1, so only the row after the kTcSize-th is refused.
        if (n > static_cast<std::size_t>(kTcSize))
            return refuse(line, texts::kTableTooManyRows);
        // One byte is one character of the code page: capacities count both.
        const QString text = cp1250::decode(lines[n]);
        if (const QString fault = ByteFault(lines[n], text); !fault.isEmpty())
            return refuse(line, fault);
        std::array<QByteArrayView, kFcisFields> bytesOf;
        const qsizetype count = SplitFields(lines[n], bytesOf);
        // The count is checked in both directions before bytesOf is used.
        if (count > kFcisFields)
            return refuse(line, texts::kTableTooManyFields.arg(kFcisFields));
        if (count < kFcisFields)
            return refuse(line, texts::kTableTooFewFields.arg(kFcisFields));
        QStringList fields;
        for (const QByteArrayView field : bytesOf)
            fields << cp1250::decode(field);
        for (int f = 0; f < kFcisFields; ++f) {
            const int capacity = kCapacity[static_cast<std::size_t>(f)];
            // Lengths are counted in decoded characters, which equal bytes for this code page.
            if (fields[f].size() > capacity)
                return refuse(line,
                              texts::kTableFieldTooLong.arg(titles[f], QString::number(fields[f].size()),
                                                            QString::number(capacity), Excerpt(fields[f])));
        }
        entries.push_back(EntryFromFields(fields));
    }
    return entries;
}

bool CrOnlyLines(QByteArrayView line)
{
    static const QByteArray headerCr = cp1250::encode(TableHeader()) + '\r';
    // The line must be the header bytes, then a CR, then at least one more byte. The header plus a
    // lone CR does not count.
    return line.startsWith(headerCr) && line.size() > headerCr.size();
}

qsizetype TableLineMax()
{
    // Computed once: 11 separators plus the twelve capacities.
    static const qsizetype max = [] {
        qsizetype sum = kFcisFields - 1;
        for (const int capacity : FieldCapacities())
            sum += capacity;
        return sum;
    }();
    return max;
}

}  // namespace korvena
