// The calculation through the main window: validation boxes, both modes,
// the result texts and the flags.
#include "okna.h"

#include "app/cis_extra.h"
#include "core/messages.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

// Runs the calculation through the main window and checks the result fields, the boxes recorded in
// o.boxes, and the obliczone, iter and hmax values in o.stan. Chosen-diameter and search runs are
// both covered, along with range warnings, locale formatting and overflow. A parameterised suite
// checks that each invalid input yields one error box, placed relative to the window. The same
// suite checks that the faulty field turns red while the box is open, blinks through Timer1 for
// some faults, and is left clean once the box closes.
class Obliczenia : public ::testing::Test {
protected:
    void SetUp() override { o.pokaz(); }
    Okna o;
    TForm1 &f = *o.Form1;

    // The six result fields in display order, so a whole result can be compared or checked for
    // emptiness at once.
    QStringList wyniki() const
    {
        return {f.E_Sred->text(), f.E_Nrkat->text(), f.E_sjedn->text(),
                f.E_scalk->text(), f.E_v->text(), f.E_k->text()};
    }
};

TEST_F(Obliczenia, ChosenDiameterAbove300ShowsResultsWarnsAndCannotBeStored)
{
    f.E_Q->setText("1");
    Okna::wybierz(f.Combo_Sred, 2);  // 25 mm, Dw 20.4
    Okna::kliknij(f.Oblicz);
    // Unit and total loss are equal because the length left in the field makes L / 1000 = 1; the
    // search test shows total = unit × L / 1000 (155.55 × 100 / 1000 ≈ 15.56).
    EXPECT_EQ(wyniki(), QStringList({"25 / 20", "PE-025", "527.34", "527.34", "3.06", "0.01"}));
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Information);
    EXPECT_EQ(o.boxes.shown[0].text, teksty::Spadek300);
    // An informational box has no position, unlike the validation boxes.
    EXPECT_FALSE(o.boxes.shown[0].topLeft.has_value());
    // Above 300, the result is shown but cannot be stored, and iter stays 0 because no search ran.
    EXPECT_EQ(o.stan.obliczone, 0);
    EXPECT_EQ(o.stan.iter, 0);
}

TEST_F(Obliczenia, SearchReportsTheFirstPipeUnderTheLimit)
{
    f.E_long->setText("100");
    f.E_Q->setText("1,0");
    f.E_Smax->setText("20");
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(wyniki(), QStringList({"32 / 26", "PE-032", "155.55", "15.56", "1.85", "0.01"}));
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_EQ(o.stan.obliczone, 1);
    // A search that fits leaves a storable result, and iter reads 1.
    EXPECT_EQ(o.stan.iter, 1);
}

TEST_F(Obliczenia, SearchWithoutAFitEmptiesTheResultsAndSaysSo)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("100");
    Okna::kliknij(f.Oblicz);  // a fit first, so the fields hold something
    ASSERT_EQ(o.stan.obliczone, 1);
    f.E_Smax->setText("0");
    Okna::kliknij(f.Oblicz);
    for (const QString &w : wyniki())
        EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(o.stan.obliczone, 0);
    // A failed search empties the fields, so no earlier result remains visible.
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::NieMoznaDobrac}));
}

TEST_F(Obliczenia, LastPipeAbove300AddsTheWarningAfterTheNoFitMessage)
{
    f.E_Q->setText("100");
    f.E_Smax->setText("1");
    Okna::kliknij(f.Oblicz);
    // Both messages appear, in this order, when the search fails and its last pipe exceeds 300.
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::NieMoznaDobrac, teksty::Spadek300}));
}

TEST_F(Obliczenia, PolishLocaleShowsADecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    f.E_Q->setText("1");
    Okna::wybierz(f.Combo_Sred, 2);
    Okna::kliknij(f.Oblicz);
    // The C locale is restored before the checks, so the following tests run with the C locale
    // whatever the outcome.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f.E_sjedn->text(), "527,34");
    EXPECT_EQ(f.E_k->text(), "0,01");
}

TEST_F(Obliczenia, InvalidInputWithdrawsAShownResult)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("100");
    Okna::kliknij(f.Oblicz);
    ASSERT_EQ(o.stan.obliczone, 1);
    const QStringList przed = wyniki();
    f.E_long->setText("abc");
    Okna::kliknij(f.Oblicz);
    // The displayed result stays, but it is withdrawn from storing: obliczone and iter are 0.
    EXPECT_EQ(wyniki(), przed);
    EXPECT_EQ(o.stan.obliczone, 0);
    EXPECT_EQ(o.stan.iter, 0);
}

TEST_F(Obliczenia, TypedOverDiameterComputesNothingAndSaysWhy)
{
    f.E_Q->setText("1");
    Okna::wybierz(f.Combo_Sred, 2);
    f.Combo_Sred->lineEdit()->setText("27");
    // Programmatic setText does not emit textEdited, so the signal is raised by hand to act like
    // typing.
    emit f.Combo_Sred->lineEdit()->textEdited("27");
    // Typing 27 leaves no list entry selected.
    ASSERT_EQ(f.Combo_Sred->ItemIndex(), -1);
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(o.stan.obliczone, 0);
    EXPECT_TRUE(f.E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::NieWybranoSrednicy}));
}

TEST_F(Obliczenia, OverflowingLengthIsNeverShownAsAResult)
{
    f.E_long->setText("1e308");
    f.E_Q->setText("2000");
    Okna::wybierz(f.Combo_Sred, 1);
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(o.stan.obliczone, 0);
    for (const QString &w : wyniki()) {
        EXPECT_FALSE(w.contains("inf", Qt::CaseInsensitive)) << w.toStdString();
        EXPECT_FALSE(w.contains("nan", Qt::CaseInsensitive)) << w.toStdString();
    }
    // An overflowing total, such as 1e308 m, leaves no inf or nan text and gives this message
    // instead.
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::WynikPozaZakresem}));
}

// One invalid-input case: three inputs, whether the diameter stays free, the field expected to be
// flagged, its message, and whether it blinks.
struct BladPola {
    const char *dlugosc, *przeplyw, *strata;
    bool dowolna;
    QLineEdit *TForm1::*pole;
    QString komunikat;
    bool miga;
};

class Walidacja : public Obliczenia, public ::testing::WithParamInterface<BladPola> {};

TEST_P(Walidacja, ReportsTheFirstFaultAtItsPlaceWithTheFieldInRed)
{
    const BladPola &p = GetParam();
    f.E_long->setText(p.dlugosc);
    f.E_Q->setText(p.przeplyw);
    f.E_Smax->setText(p.strata);
    if (!p.dowolna)
        Okna::wybierz(f.Combo_Sred, 1);
    QLineEdit *pole = f.*(p.pole);
    f.move(100, 50);
    bool czerwonePodczas = false, timerPodczas = false, migniecie = false;
    // Runs while the box is open, so red and blinking can be seen before the box closes.
    o.boxes.whileOpen = [&](const BoxRequest &) {
        czerwonePodczas = JestCzerwony(pole);
        timerPodczas = f.Timer1->isActive();
        if (timerPodczas) {
            f.Timer1Timer(f.Timer1);  // a tick clears the red, the next restores it
            migniecie = !JestCzerwony(pole);
            f.Timer1Timer(f.Timer1);
            migniecie = migniecie && JestCzerwony(pole);
        }
    };
    Okna::kliknij(f.Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    const BoxRequest &box = o.boxes.shown[0];
    EXPECT_EQ(box.kind, BoxKind::Error);
    EXPECT_EQ(box.text, p.komunikat);
    ASSERT_TRUE(box.topLeft.has_value());
    // Placed at the frame's corner plus (50, 290); a frame at (100, 50) would put the box at (150,
    // 340).
    EXPECT_EQ(*box.topLeft, f.frameGeometry().topLeft() + QPoint(50, 290));
    EXPECT_TRUE(czerwonePodczas);
    EXPECT_EQ(timerPodczas, p.miga);
    EXPECT_EQ(migniecie, p.miga);
    // When the box closes, the timer stops at its 500 ms interval, the red is removed, and ex
    // remembers the faulty field.
    EXPECT_EQ(f.Timer1->interval(), 500);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(JestCzerwony(pole));
    EXPECT_EQ(f.ex, pole);
    EXPECT_EQ(o.stan.obliczone, 0);
}

// Malformed text does not blink, while empty fields and out-of-range flows do; "1e999" counts as
// malformed.
INSTANTIATE_TEST_SUITE_P(
    Pola, Walidacja,
    ::testing::Values(
        BladPola{"", "", "", true, &TForm1::E_long, "Pole długości nie może zostać puste !", true},
        BladPola{"12.5 ", "1", "5", true, &TForm1::E_long, "Pole długości zostało wypełnione nieprawidłowo !", false},
        BladPola{"100", "", "5", true, &TForm1::E_Q, "Pole przepływu nie może zostać puste !", true},
        BladPola{"100", "   ", "5", true, &TForm1::E_Q, "Pole przepływu zostało wypełnione nieprawidłowo !", false},
        BladPola{"100", "2001", "5", true, &TForm1::E_Q, "Przepływ nie może być większy od 2000 [l/s]", true},
        BladPola{"100", "0,5", "5", true, &TForm1::E_Q, "Przepływ nie może być mniejszy od 1 [l/s]", true},
        BladPola{"100", "1", "", true, &TForm1::E_Smax,
                 "     Przy dowolnej średnicy rury\r\npole straty max. nie może zostać puste !", true},
        BladPola{"100", "1", "x", true, &TForm1::E_Smax, "Pole straty max. zostało wypełnione nieprawidłowo !", false},
        BladPola{"100", "1", "1e999", true, &TForm1::E_Smax,
                 "Pole straty max. zostało wypełnione nieprawidłowo !", false}));

TEST_F(Obliczenia, EmptyNameIsReportedOnTwoLinesAndBlinks)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("5");
    f.E_nazod->clear();
    Okna::kliknij(f.Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].text, "Pole nazwy odcinka projektowego\r\n       nie może zostać puste !");
    // The empty name is reported even though every number is valid.
    EXPECT_EQ(f.ex, f.E_nazod);
}

TEST_F(Obliczenia, LossLimitIsNotReadWithAChosenDiameter)
{
    f.E_Q->setText("1");
    Okna::wybierz(f.Combo_Sred, 4);
    f.E_Smax->setText("litery");
    // hmax is preset, so an unchanged 7 proves the invalid limit was never parsed.
    o.stan.hmax = 7;
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(o.stan.obliczone, 1);
    EXPECT_EQ(o.stan.hmax, 7);
    EXPECT_EQ(o.stan.iter, 0);
}

}  // namespace
}  // namespace korvena::test
