// The results table on one landscape sheet. Every position is absolute, in
// inches from the sheet's top-left corner, so neither the margins nor the
// printer's unprintable strips move the table.
#include "tabela.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace korvena {

namespace {

constexpr int Kolumn = 12;
constexpr int WierszyTabeli = 20;
constexpr uint16_t KolumnaZadane = 25;  // span of the group heading over columns 1-6
constexpr uint16_t KolumnaWyniki = 26;  // span of the group heading over the results
constexpr double T = 2.0;               // top of the first heading line
constexpr double S = 1.3;               // row pitch in line heights
constexpr uint16_t PioroGrube = 8;
constexpr uint16_t PioroCienkie = 5;

float cal(double inches)
{
    return static_cast<float>(inches);
}

QStringList polaWpisu(const Fcis &w)
{
    return {w.odcinek,  w.typ_rury, w.srednica,    w.dlugosc,     w.przeplyw, w.strata_max,
            w.nr_kat,   w.srednice, w.strata_jedn, w.strata_calk, w.predkosc, w.chropowatosc};
}

}  // namespace

void RysujTabele(TPrintObject &Prn, std::span<const Fcis> wpisy)
{
    struct Opis {
        float szerokosc;
        const char16_t *naglowek1;
        const char16_t *naglowek2;
    };
    static constexpr std::array<Opis, Kolumn> opisy{{
        {0.8f, u"Odcinek", u"projektowy"},
        {1.5f, u"Typ rury", u""},
        {0.6f, u"Średnica", u"rury"},
        {0.5f, u"Długość", u"L [m]"},
        {0.5f, u"Przepływ", u"Q [l/s]"},
        {0.7f, u"Strata max.", u"Hm [m sł.w.]"},
        {1.3f, u"Nr kat.", u"Strelvik"},
        {0.75f, u"Średnice", u"[mm]"},
        {0.6f, u"Strata", u"jedn. [‰]"},
        {0.6f, u"Strata całk.", u"[m sł.w.]"},
        {0.5f, u"Prędkość", u"[m/s]"},
        {0.4f, u"k", u"[mm]"},
    }};

    const float g = cal(0.6 * Prn.GetLineHeightInches());

    std::array<Colfile, Kolumn> kol;
    for (int n = 0; n < Kolumn; ++n) {
        kol[n].Number = n + 1;
        kol[n].Left = n == 0 ? 1.0f : cal(double(kol[n - 1].Left) + kol[n - 1].Width + g);
        kol[n].Width = opisy[n].szerokosc;
        kol[n].Heading1 = QString::fromUtf16(opisy[n].naglowek1);
        kol[n].Heading2 = QString::fromUtf16(opisy[n].naglowek2);
        Prn.CreateColumn(static_cast<uint16_t>(kol[n].Number), kol[n].Left, kol[n].Width);
    }
    const float L1 = kol[0].Left;
    const float L7 = kol[6].Left;
    const float L12 = kol[11].Left;
    Prn.CreateColumn(KolumnaZadane, L1, cal(double(L7) - L1));
    // Ends at column 12's left edge, so its heading sits left of the box's middle.
    Prn.CreateColumn(KolumnaWyniki, L7, cal(double(L12) - L7));

    const double lh = Prn.GetLineHeightInches();
    const double R = double(L12) + kol[11].Width + g;
    const auto rule = [lh](double x) { return cal(x - 0.3 * lh); };  // mid-gap before a column
    const float lewo = rule(L1);
    const float prawo = rule(R);
    const float gora = cal(T - 0.2 * lh);

    // Boxes first: a box drawn later would paint over text.
    Prn.DrawBox(lewo, cal(T - 0.35), rule(L7), gora, PioroGrube);
    Prn.DrawBox(rule(L7), cal(T - 0.35), prawo, gora, PioroGrube);

    Prn.SetFontInformation(QStringLiteral("Arial"), 10, FontStyles{.bold = true});
    Prn.WriteLineColumnCenter(KolumnaZadane, cal(T - 0.25), QStringLiteral("Zadane parametry"));
    Prn.WriteLineColumnCenter(KolumnaWyniki, cal(T - 0.25), QStringLiteral("Wyniki obliczeń"));
    Prn.WriteLineCenter(cal(T - 0.7), QStringLiteral("Projektowanie instalacji ciśnieniowych Korvena"));
    Prn.SetFontInformation(QStringLiteral("Arial"), 12, FontStyles{.bold = true});
    Prn.WriteLineCenter(cal(T - 0.9), QStringLiteral("Strelvik Polska S.A."));
    Prn.SetFontInformation(QStringLiteral("Arial"), 8, {});

    const float dol = cal(T + 1.1 * lh + 21 * S * lh);
    for (const Colfile &k : kol)
        Prn.DrawLine(rule(k.Left), gora, rule(k.Left), dol, PioroGrube);
    Prn.DrawLine(prawo, gora, prawo, dol, PioroGrube);

    Prn.DrawLine(lewo, gora, prawo, gora, PioroGrube);
    const float podNaglowkami = cal(T + S * lh + 1.1 * lh);
    Prn.DrawLine(lewo, podNaglowkami, prawo, podNaglowkami, PioroGrube);
    float podWierszem = 0;
    for (int k = 1; k <= WierszyTabeli; ++k) {
        podWierszem = cal(T + 2.4 * lh + k * S * lh);
        Prn.DrawLine(lewo, podWierszem, prawo, podWierszem, PioroCienkie);
    }
    Prn.DrawLine(lewo, podWierszem, prawo, podWierszem, PioroGrube);

    for (const Colfile &k : kol)
        Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), cal(T), k.Heading1);
    Prn.NextLine(cal(S));
    for (const Colfile &k : kol)
        Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), Prn.GetYPosition(), k.Heading2);
    Prn.NextLine(cal(S));

    for (const Fcis &wpis : wpisy.first(std::min<size_t>(wpisy.size(), WierszyTabeli))) {
        const QStringList pola = polaWpisu(wpis);
        for (const Colfile &k : kol)
            Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), Prn.GetYPosition(), pola[k.Number - 1]);
        Prn.NextLine(cal(S));
    }
}

void DrukujTabele(TPrintObject &Prn, const std::function<void()> &Do_Table)
{
    try {
        Prn.Start(false);
        Prn.SetMargins(0.8f, 0.8f, 0.8f, 0.8f);
        Prn.SetFontInformation(QStringLiteral("Arial"), 8, {});
        Prn.SetTopOfPage();
        Do_Table();
        Prn.Quit();
    } catch (...) {
        // The half-drawn sheet is never printed; a failing abort must not
        // hide the error that stopped the print.
        try {
            Prn.Abort();
        } catch (...) {
        }
        throw;
    }
}

void DrukujTabele(PrinterDevice &device, std::span<const Fcis> wpisy)
{
    TPrintObject Prn(device);
    DrukujTabele(Prn, [&] { RysujTabele(Prn, wpisy); });
}

}  // namespace korvena
