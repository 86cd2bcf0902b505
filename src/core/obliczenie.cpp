// The decision flow of one calculation and the copy a store makes of it.
#include "obliczenie.h"

#include "messages.h"
#include "numbers.h"

namespace korvena {

Obliczenie ObliczOdcinek(const std::array<Rura, RTAB_SIZE> &rtab, std::span<const int> sred, int itemIndex,
                         const Kontrola &wejscie, bool petla, QChar decimalSeparator)
{
    if (!wejscie.ok || !wejscie.L || !wejscie.Q || (wejscie.iter && !wejscie.hmax))
        return {};
    return ObliczOdcinek(rtab, sred, itemIndex,
                         {*wejscie.L, *wejscie.Q, wejscie.iter ? wejscie.hmax : std::nullopt}, petla,
                         decimalSeparator);
}

Obliczenie ObliczOdcinek(const std::array<Rura, RTAB_SIZE> &rtab, std::span<const int> sred, int itemIndex,
                         const DaneObliczenia &dane, bool petla, QChar decimalSeparator)
{
    Obliczenie out;
    const auto komunikat = [&](RodzajKomunikatu rodzaj, const QString &tekst) {
        if (!petla)
            out.komunikaty.push_back({rodzaj, tekst});
    };

    out.Q = dane.Q * 0.001;  // l/s -> m3/s
    const double L = dane.L;

    if (dane.hmax) {
        out.dobor = Szukaj(rtab, sred, out.Q, L, *dane.hmax);
    } else {
        // The diameter's text part may have been typed over: then no entry
        // stands for a pipe and nothing may be computed.
        if (itemIndex < 1 || itemIndex > static_cast<int>(sred.size())) {
            komunikat(RodzajKomunikatu::Blad, teksty::NieWybranoSrednicy);
            return out;
        }
        out.dobor = Oblicz(rtab, sred[static_cast<size_t>(itemIndex - 1)], out.Q, L);
    }

    // Numbers that are not finite are never shown; there is no 300 per mille
    // warning about them either.
    if (out.dobor.niepoprawny) {
        komunikat(RodzajKomunikatu::Blad, teksty::WynikPozaZakresem);
        return out;
    }
    if (out.dobor.obliczone) {
        out.obliczone = true;
        out.wyniki = FormatujWyniki(rtab[static_cast<size_t>(out.dobor.rekord)], out.dobor.ocena,
                                    decimalSeparator);
    } else {
        komunikat(RodzajKomunikatu::Blad, teksty::NieMoznaDobrac);
    }
    // The unit loss of the last pipe evaluated, also after a search without a
    // fit. While a scroll bar steps the rule is skipped, so such a result
    // stays storable.
    if (out.dobor.ponad300 && !petla) {
        komunikat(RodzajKomunikatu::Informacja, teksty::Spadek300);
        out.obliczone = false;
    }
    return out;
}

Fcis NowyWpis(const TekstyWpisu &zadane, const Wyniki &wyniki)
{
    Fcis w;
    w.odcinek = zadane.odcinek;
    w.typ_rury = zadane.typ_rury;
    w.srednica = zadane.srednica;
    w.dlugosc = zadane.dlugosc;
    w.przeplyw = zadane.przeplyw;
    w.strata_max = zadane.strata_max;
    w.nr_kat = wyniki.E_Nrkat;
    w.srednice = wyniki.E_Sred;
    // A number too long for its field keeps its exponent.
    const auto storeResult = [](auto &field, const QString &text) { field = FitResultText(text, field.capacity); };
    storeResult(w.strata_jedn, wyniki.E_sjedn);
    storeResult(w.strata_calk, wyniki.E_scalk);
    storeResult(w.predkosc, wyniki.E_v);
    storeResult(w.chropowatosc, wyniki.E_k);
    return w;
}

}  // namespace korvena
