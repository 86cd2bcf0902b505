// Notepad texts: the header, an entry's block and the .txt/.csv bytes.
#include "core/notepad/notepad.h"

#include "core/catalogue/codepage.h"

#include <QDir>
#include <QFileInfo>

namespace korvena {

QStringList NotepadHeader()
{
    return {QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"),
            QString(67, QLatin1Char('='))};
}

QStringList EntryBlock(const Fcis &entry, bool anyDiameter, bool withLossLimit)
{
    QStringList b;
    b << QString()
      << QStringLiteral("Nazwa odcinka projektowego : ") + entry.odcinek.str()
      << QStringLiteral("Typ rury : ") + entry.typ_rury.str()
      << QStringLiteral("Zadana średnica rury : ") + entry.srednica.str() +
             (anyDiameter ? QString() : QStringLiteral(" [mm]"))
      << QStringLiteral("Zadana długość odcinka : ") + entry.dlugosc.str() + QStringLiteral(" [m]")
      << QStringLiteral("Zadany przepływ : ") + entry.przeplyw.str() + QStringLiteral(" [l/s]");
    if (withLossLimit)
        b << QStringLiteral("Zadana strata maksymalna : ") + entry.strata_max.str() + QStringLiteral(" [m sł.w.]");
    b << QString() << QStringLiteral("Wyniki obliczeń :") << QString(71, QLatin1Char('-'))
      << QStringLiteral("Średnice rury Dz/Dw : ") + entry.srednice.str() + QStringLiteral(" [mm/mm]")
      << QStringLiteral("Nr katalogowy Strelvik : ") + entry.nr_kat.str()
      << QStringLiteral("Strata jednostkowa : ") + entry.strata_jedn.str() + QStringLiteral(" [‰]")
      << QStringLiteral("Strata całkowita : ") + entry.strata_calk.str() + QStringLiteral(" [m sł.w.]")
      << QStringLiteral("Prędkość  : ") + entry.predkosc.str() + QStringLiteral(" [m/s]")
      << QStringLiteral("Chropowatość : ") + entry.chropowatosc.str() + QStringLiteral(" [mm]") << QString();
    return b;
}

QByteArray TextBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1250::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString TableHeader()
{
    return QStringLiteral("Odcinek;Typ rury;Średnica;DŁugość;Przepływ;Strata max.;"
                          "Nr kat.;Średnice;Strata jedn.;Strata całk.;Prędkość;Chropowatość");
}

QStringList EntryFields(const Fcis &w)
{
    return {w.odcinek,  w.typ_rury, w.srednica,    w.dlugosc,     w.przeplyw, w.strata_max,
            w.nr_kat,   w.srednice, w.strata_jedn, w.strata_calk, w.predkosc, w.chropowatosc};
}

QString TableLine(const Fcis &w)
{
    return EntryFields(w).join(QLatin1Char(';'));
}

QByteArray TableBytes(std::span<const Fcis> entries)
{
    QStringList lines{TableHeader()};
    for (const Fcis &w : entries)
        lines << TableLine(w);
    return TextBytes(lines);
}

QString WithDefaultSuffix(const QString &path, const QString &suffix)
{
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
    const QString base = dot > 0 ? kept.fileName().left(dot) : kept.fileName();
    return kept.dir().filePath(base + QLatin1Char('.') + suffix);
}

}  // namespace korvena
