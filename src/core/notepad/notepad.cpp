// Notepad texts: the header, an entry's block and the .txt/.csv bytes.
#include "core/notepad/notepad.h"

#include "core/io/textbytes.h"

#include "core/text/codepage.h"
#include "core/texts.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace korvena {

// The title comes from the texts table; a rule of 67 '=' follows it.
QStringList NotepadHeader()
{
    return {texts::notepad::kHeader, QString(67, QLatin1Char('='))};
}

// Gives the same 16 lines, or 17 with the loss limit, using labels and units from texts::notepad.
QStringList EntryBlock(const Fcis &entry, bool anyDiameter, bool withLossLimit)
{
    namespace t = texts::notepad;
    QStringList b;
    b << QString() << t::kSectionName + entry.odcinek.str() << t::kPipeType + entry.typ_rury.str()
      << t::kDiameter + entry.srednica.str() + (anyDiameter ? QString() : t::kUnitMm)
      << t::kLength + entry.dlugosc.str() + t::kUnitM << t::kFlow + entry.przeplyw.str() + t::kUnitLps;
    if (withLossLimit)
        b << t::kLossLimit + entry.strata_max.str() + t::kUnitWaterColumn;
    b << QString() << t::kResults << QString(71, QLatin1Char('-'))
      << t::kDiameters + entry.srednice.str() + t::kUnitMmMm << t::kCatalogueNumber + entry.nr_kat.str()
      << t::kUnitLoss + entry.strata_jedn.str() + t::kUnitPerMille
      << t::kTotalLoss + entry.strata_calk.str() + t::kUnitWaterColumn
      << t::kVelocity + entry.predkosc.str() + t::kUnitMps << t::kRoughness + entry.chropowatosc.str() + t::kUnitMm
      << QString();
    return b;
}

// Rebuilds each block's two flags from the entry alone. The diameter counts as "any" when its text
// equals texts::kAnyDiameter. The loss-limit line is written when strata_max is not empty. The
// result is two header lines plus 16 or 17 lines per entry.
QStringList NotepadText(std::span<const Fcis> entries)
{
    QStringList lines = NotepadHeader();
    for (const Fcis &w : entries)
        lines << EntryBlock(w, w.srednica.str() == texts::kAnyDiameter, !w.strata_max.isEmpty());
    return lines;
}

QString TableHeader()
{
    return texts::notepad::kTableHeader;
}

QStringList EntryFields(const Fcis &w)
{
    QStringList fields;
    // ForEachField visits the twelve fields in column order, so the list lines up with
    // TableHeader.
    ForEachField(w, [&fields](const auto &field) { fields << field.str(); });
    return fields;
}

Fcis EntryFromFields(const QStringList &fields)
{
    Fcis w;
    qsizetype n = 0;
    // fields.value(n) gives an empty string past the end of the list, so a short list leaves its
    // trailing fields empty. Fields after the twelfth are never visited.
    ForEachField(w, [&](auto &field) {
        field = fields.value(n);
        ++n;
    });
    return w;
}

QString TableLine(const Fcis &w)
{
    return EntryFields(w).join(QLatin1Char(';'));
}

QByteArray TableBytes(std::span<const Fcis> entries)
{
    // Only the header goes through TextBytes. Each row is encoded straight into the array, with no
    // joined QString per row.
    QByteArray bytes = TextBytes({TableHeader()});
    for (const Fcis &w : entries)
        AppendTableLineBytes(bytes, w);
    return bytes;
}

void AppendTableLineBytes(QByteArray &out, const Fcis &w)
{
    // TableLine's fields, each encoded on its own: the code page has one byte
    // a character, so the joined line encodes to the same bytes.
    std::array<const QString *, kFcisFields> fields{};
    // The size is the sum of the field lengths plus 11 semicolons and 2 bytes of line end. For
    // example, twelve one-character fields need 12 + 11 + 2 = 25 bytes.
    qsizetype size = kFcisFields - 1 + 2;  // the semicolons and CR LF
    std::size_t n = 0;
    ForEachField(w, [&](const auto &field) {
        // The pointers refer to w's own strings, so they stay valid for the whole call. Exactly
        // kFcisFields visits fill the array.
        fields[n++] = &field.str();
        size += field.str().size();
    });
    const qsizetype start = out.size();
    out.resize(start + size);
    char *p = out.data() + start;
    for (int i = 0; i < kFcisFields; ++i) {
        // A separator goes before every field except the first.
        if (i > 0)
            *p++ = ';';
        p = cp1250::encodeInto(p, *fields[static_cast<std::size_t>(i)]);
    }
    *p++ = '\r';
    *p++ = '\n';
    // Shrinks the array to the bytes actually written, which equals `size` when every character
    // encodes to one byte.
    out.resize(p - out.constData());
}

QString WithDefaultSuffix(const QString &path, const QString &suffix)
{
    // A name with no extension gets ".suffix". A name that ends in a point, or already has an
    // extension, is returned unchanged.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).fileName().endsWith(QLatin1Char('.')))
        return path + QLatin1Char('.') + suffix;
    return path;
}

QString OfferedSavePath(const QString &keptPath, const QString &suffix)
{
    if (keptPath.isEmpty())
        return {};
    const QFileInfo kept(keptPath);
    // A kept name always has an extension: the dialog adds the default one.
    const int dot = int(kept.fileName().lastIndexOf(QLatin1Char('.')));
    // A point at index 0 or none at all keeps the whole name as the base. Otherwise everything
    // from the last point on is replaced by the new suffix.
    const QString base = dot > 0 ? kept.fileName().left(dot) : kept.fileName();
    return kept.dir().filePath(base + QLatin1Char('.') + suffix);
}

}  // namespace korvena
