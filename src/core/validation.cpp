// The checks of the input fields as a pure function of their texts.
#include "validation.h"

#include "messages.h"
#include "numbers.h"

namespace korvena {
namespace {

Kontrola Fails(Kontrola k, Pole ex, Blad blad, const QString &komunikat)
{
    k.ok = false;
    k.ex = ex;
    k.blad = blad;
    k.komunikat = komunikat;
    return k;
}

/// An empty or malformed field: the box names the field.
Kontrola Fails(Kontrola k, Pole ex, Blad blad, const QString &nazwa, const QString &sufiks)
{
    k.nazwa = nazwa;
    return Fails(std::move(k), ex, blad, nazwa + sufiks);
}

}  // namespace

Kontrola SprawdzPola(const Wejscie &in)
{
    Kontrola k;

    // 1. Length: no range check, zero and negative pass.
    if (in.dlugosc.isEmpty())
        return Fails(k, Pole::E_long, Blad::Pusty, teksty::PoleDlugosci, teksty::SufiksPuste);
    k.L = ParseInput(in.dlugosc);
    if (!k.L)
        return Fails(k, Pole::E_long, Blad::Nieprawidlowy,
                     teksty::PoleDlugosci, teksty::SufiksNieprawidlowo);

    // 2. Flow, l/s, 1..2000 inclusive.
    if (in.przeplyw.isEmpty())
        return Fails(k, Pole::E_Q, Blad::Pusty, teksty::PolePrzeplywu, teksty::SufiksPuste);
    k.Q = ParseInput(in.przeplyw);
    if (!k.Q)
        return Fails(k, Pole::E_Q, Blad::Nieprawidlowy,
                     teksty::PolePrzeplywu, teksty::SufiksNieprawidlowo);
    if (*k.Q > 2000)
        return Fails(k, Pole::E_Q, Blad::PozaZakresem, teksty::PrzeplywZaDuzy);
    if (*k.Q < 1)
        return Fails(k, Pole::E_Q, Blad::PozaZakresem, teksty::PrzeplywZaMaly);

    // 3. Loss limit, read only in search mode ("dowolna"); no range check.
    if (in.dowolna) {
        if (in.strataMax.isEmpty())
            return Fails(k, Pole::E_Smax, Blad::Pusty, teksty::PoleStratyPuste, teksty::SufiksPuste);
        k.hmax = ParseInput(in.strataMax);
        if (!k.hmax)
            return Fails(k, Pole::E_Smax, Blad::Nieprawidlowy,
                         teksty::PoleStraty, teksty::SufiksNieprawidlowo);
        k.iter = true;
    }

    // 4. Section name: only emptiness counts; blanks pass.
    if (in.nazwa.isEmpty())
        return Fails(k, Pole::E_nazod, Blad::Pusty, teksty::PoleNazwy, teksty::SufiksPuste);

    k.ok = true;
    k.ex = Pole::E_nazod;
    k.blad = Blad::Brak;
    return k;
}

}  // namespace korvena
