// Notepad texts: the header, an entry's block and the .txt/.csv bytes.
#include "notepad.h"

#include "codepage.h"

#include <QDir>
#include <QFileInfo>

namespace korvena {

// Returns two lines: the title line, then a rule of 67 '=' characters.
QStringList NaglowekNotatnika()
{
    return {QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"),
            QString(67, QLatin1Char('='))};
}

// Builds a block of 16 lines, or 17 with the loss limit: a blank line, the five given values, the
// optional loss-limit line, a blank line, the results title, a rule of 71 '-', the six results and
// a closing blank line.
QStringList BlokWpisu(const Fcis &wpis, bool dowolna, bool zeStrataMax)
{
    QStringList b;
    b << QString()
      << QStringLiteral("Nazwa odcinka projektowego : ") + wpis.odcinek.str()
      << QStringLiteral("Typ rury : ") + wpis.typ_rury.str()
      << QStringLiteral("Zadana średnica rury : ") + wpis.srednica.str() +
             (dowolna ? QString() : QStringLiteral(" [mm]"))
      << QStringLiteral("Zadana długość odcinka : ") + wpis.dlugosc.str() + QStringLiteral(" [m]")
      << QStringLiteral("Zadany przepływ : ") + wpis.przeplyw.str() + QStringLiteral(" [l/s]");
    // The loss-limit line sits between the flow and the results part, so it shifts every later
    // line by one.
    if (zeStrataMax)
        b << QStringLiteral("Zadana strata maksymalna : ") + wpis.strata_max.str() + QStringLiteral(" [m sł.w.]");
    b << QString() << QStringLiteral("Wyniki obliczeń :") << QString(71, QLatin1Char('-'))
      << QStringLiteral("Średnice rury Dz/Dw : ") + wpis.srednice.str() + QStringLiteral(" [mm/mm]")
      << QStringLiteral("Nr katalogowy Strelvik : ") + wpis.nr_kat.str()
      << QStringLiteral("Strata jednostkowa : ") + wpis.strata_jedn.str() + QStringLiteral(" [‰]")
      << QStringLiteral("Strata całkowita : ") + wpis.strata_calk.str() + QStringLiteral(" [m sł.w.]")
      << QStringLiteral("Prędkość  : ") + wpis.predkosc.str() + QStringLiteral(" [m/s]")
      << QStringLiteral("Chropowatość : ") + wpis.chropowatosc.str() + QStringLiteral(" [mm]") << QString();
    return b;
}

// Each line is encoded to Windows-1250 and ended by CR LF, the last one too, so {"a", "b"} gives
// "a\r\nb\r\n". An empty list gives an empty array.
QByteArray BajtyTekstu(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1250::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString NaglowekTabeli()
{
    // The twelve column titles, in the same order as the fields WierszTabeli joins.
    return QStringLiteral("Odcinek;Typ rury;Średnica;DŁugość;Przepływ;Strata max.;"
                          "Nr kat.;Średnice;Strata jedn.;Strata całk.;Prędkość;Chropowatość");
}

QString WierszTabeli(const Fcis &w)
{
    // The order here must match the header's columns. The fields are joined as they are, with no
    // quoting.
    const QStringList pola{w.odcinek,  w.typ_rury, w.srednica,    w.dlugosc,     w.przeplyw, w.strata_max,
                           w.nr_kat,   w.srednice, w.strata_jedn, w.strata_calk, w.predkosc, w.chropowatosc};
    return pola.join(QLatin1Char(';'));
}

QByteArray BajtyTabeli(std::span<const Fcis> wpisy)
{
    // The header goes first, then one row per entry. All lines pass through BajtyTekstu, so each
    // ends with CR LF.
    QStringList lines{NaglowekTabeli()};
    for (const Fcis &w : wpisy)
        lines << WierszTabeli(w);
    return BajtyTekstu(lines);
}

QString ZDomyslnymRozszerzeniem(const QString &path, const QString &suffix)
{
    // "a" becomes "a.txt" for suffix "txt", while "a.csv" stays as it is. "a." also stays:
    // QFileInfo reports an empty suffix for it, but the second test sees the trailing point.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).fileName().endsWith(QLatin1Char('.')))
        return path + QLatin1Char('.') + suffix;
    return path;
}

QString OfferedSavePath(const QString &keptPath, const QString &suffix)
{
    // An empty kept path means there is nothing to offer.
    if (keptPath.isEmpty())
        return {};
    const QFileInfo kept(keptPath);
    // A kept name always has an extension: the dialog adds the default one.
    const int dot = int(kept.fileName().lastIndexOf(QLatin1Char('.')));
    // Only the last extension is swapped: "x.tar.gz" gives base "x.tar". A name with no point (dot
    // -1) or a leading one (dot 0, ".txt") is kept whole, so ".txt" is offered as ".txt.csv".
    const QString base = dot > 0 ? kept.fileName().left(dot) : kept.fileName();
    return kept.dir().filePath(base + QLatin1Char('.') + suffix);
}

}  // namespace korvena
