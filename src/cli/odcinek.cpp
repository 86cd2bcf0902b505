// The series and diameter picks, the checks and the calculation of one
// section, through the same core functions the main window calls.
#include "odcinek.h"

#include "core/codepage.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/obliczenie.h"
#include "core/validation.h"
#include "teksty_cli.h"

namespace korvena::cli {

int ZnajdzSerie(const QStringList &entries, const QString &seria)
{
    const auto pierwszy = [&](auto pasuje) -> int {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (pasuje(entries[i]))
                return static_cast<int>(i);
        }
        return -1;
    };
    // A stored entry holds the list text cut to its 50 characters.
    if (const int i = pierwszy([&](const QString &e) { return e.left(decltype(Fcis::typ_rury)::capacity) == seria; });
        i >= 0)
        return i;
    if (const int i = pierwszy([&](const QString &e) { return e == SeriesEntryText(seria); }); i >= 0)
        return i;
    return pierwszy([&](const QString &e) { return e.endsWith(u' ') && e.chopped(1) == seria; });
}

int ZnajdzSrednice(const QStringList &diameters, const QString &srednica)
{
    if (srednica.isEmpty() || srednica == teksty::Dowolna)
        return 0;
    for (qsizetype n = 1; n < diameters.size(); ++n) {
        if (diameters[n] == srednica)
            return static_cast<int>(n);
    }
    // "12.5" picks the entry listed as "12,5" and the other way round.
    const std::optional<double> wartosc = ParseInput(srednica);
    if (!wartosc)
        return -1;
    for (qsizetype n = 1; n < diameters.size(); ++n) {
        if (ParseInput(diameters[n]) == wartosc)
            return static_cast<int>(n);
    }
    return -1;
}

Fcis WynikOdcinka::wpis() const
{
    return NowyWpis(zadane, zapisany ? *wyniki : Wyniki{});
}

WynikOdcinka ObliczOdcinekZDanych(const CatalogueLoad &katalog, const DaneOdcinka &dane, QChar decimalSeparator)
{
    WynikOdcinka out;
    out.zadane = {dane.nazwa, dane.seria, dane.srednica, dane.dlugosc, dane.przeplyw, dane.strataMax};
    // The diameter list always begins with "dowolna", whatever the series.
    if (dane.srednica.isEmpty())
        out.zadane.srednica = teksty::Dowolna;
    const auto odmowa = [&out](const QString &komunikat) {
        out.komunikaty << komunikat;
        return out;
    };

    // The window's fields and lists hold only what the code page can store.
    for (const QString *tekst : {&dane.seria, &dane.srednica, &dane.dlugosc, &dane.przeplyw, &dane.strataMax,
                                 &dane.nazwa}) {
        if (!cp1250::canEncode(*tekst))
            return odmowa(teksty::cli::ZnakSpozaStrony.arg(*tekst));
    }

    const int seria = ZnajdzSerie(katalog.entries, dane.seria);
    if (seria < 0)
        return odmowa(teksty::cli::BrakSerii.arg(dane.seria));
    out.zadane.typ_rury = katalog.entries[seria];
    const SeriesRecords rekordy = FindSeries(katalog.rtab, katalog.rtab_max,
                                             SeriesNameFromEntry(out.zadane.typ_rury), decimalSeparator);

    const int itemIndex = ZnajdzSrednice(rekordy.diameters, dane.srednica);
    if (itemIndex >= 0)
        out.zadane.srednica = rekordy.diameters[itemIndex];
    out.dowolna = itemIndex == 0;

    const Kontrola kontrola =
        SprawdzPola({dane.dlugosc, dane.przeplyw, dane.strataMax, dane.nazwa, out.dowolna});
    if (!kontrola.ok)
        return odmowa(kontrola.komunikat);

    const Obliczenie wynik =
        ObliczOdcinek(katalog.rtab, rekordy.records, itemIndex, kontrola, false, decimalSeparator);
    for (const Komunikat &k : wynik.komunikaty)
        out.komunikaty << k.tekst;
    out.wyniki = wynik.wyniki;
    out.zapisany = wynik.obliczone;
    return out;
}

}  // namespace korvena::cli
