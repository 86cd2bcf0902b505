// The calculation through the main window: validation boxes, both modes,
// the result texts and the flags.
#include "appwindows.h"

#include "app/cis_extra.h"
#include "app/texts.h"
#include "core/sizing/water.h"
#include "core/texts.h"
#include "support/colebrook.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

// Shows the main window before each test, as at start. results() reads the six result fields in
// the order the expected lists use.
class CalculationTest : public ::testing::Test {
protected:
    void SetUp() override { o.show(); }
    AppWindows o;
    // o is declared first and so built first, so Form1 exists when f is bound.
    TForm1 &f = *o.Form1;

    QStringList results() const
    {
        return {ui(f).E_Sred->text(),  ui(f).E_Nrkat->text(), ui(f).E_sjedn->text(),
                ui(f).E_scalk->text(), ui(f).E_v->text(),     ui(f).E_k->text()};
    }
};

TEST_F(CalculationTest, ChosenDiameterAbove300ShowsResultsWarnsAndCannotBeStored)
{
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 2);  // 25 mm, Dw 20.4
    AppWindows::click(ui(f).Oblicz);
    // Entry 2 is the 25 mm pipe; its 20.4 mm bore appears rounded as 20.
    EXPECT_EQ(results(), QStringList({"25 / 20", "PE-025", "527.34", "527.34", "3.06", "0.01"}));
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Information);
    EXPECT_EQ(o.boxes.shown[0].text, texts::kSlopeOver300);
    // Unlike the validation boxes, this information box carries no position.
    EXPECT_FALSE(o.boxes.shown[0].topLeft.has_value());
    // Above 300 per mille the result is shown but not counted as calculated, so it cannot be
    // stored. iter stays 0 because no search ran.
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.shared.iter, 0);
}

TEST_F(CalculationTest, SearchReportsTheFirstPipeUnderTheLimit)
{
    ui(f).E_long->setText("100");
    // A decimal comma is accepted in the flow field.
    ui(f).E_Q->setText("1,0");
    ui(f).E_Smax->setText("20");
    AppWindows::click(ui(f).Oblicz);
    // At 1 l/s the 25 mm pipe loses 527.34 per mille, 52.7 over 100, above 20. The 32 mm pipe
    // loses 155.55 × 100 / 1000 = 15.56, the first total under 20.
    EXPECT_EQ(results(), QStringList({"32 / 26", "PE-032", "155.55", "15.56", "1.85", "0.01"}));
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.iter, 1);
}

// A rough pipe whose friction term lies below where the stepped search
// starts: the main window shows Colebrook's unit loss, within 1 %.
TEST(CalculationRoughPipe, ShowsColebrooksLoss)
{
    AppWindows o(kRoughSteelCatalogue);
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_long->setText("100");
    ui(f).E_Q->setText("10");
    ui(f).E_Smax->setText("50");
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(ui(f).E_Nrkat->text(), QStringLiteral("ST-114"));
    const double reference = ReferenceUnitLoss(10, 100, 1, kReferenceViscosity);
    EXPECT_NEAR(ui(f).E_sjedn->text().toDouble(), reference, reference * 0.01);
}

TEST_F(CalculationTest, SearchWithoutAFitEmptiesTheResultsAndSaysSo)
{
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("100");
    AppWindows::click(ui(f).Oblicz);  // a fit first, so the fields hold something
    ASSERT_EQ(o.shared.obliczone, 1);
    // No pipe can meet a limit of 0, so the search ends without a fit.
    ui(f).E_Smax->setText("0");
    AppWindows::click(ui(f).Oblicz);
    // Every result field is emptied rather than left holding the earlier fit.
    for (const QString &w : results())
        EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits}));
}

TEST_F(CalculationTest, LastPipeAbove300AddsTheWarningAfterTheNoFitMessage)
{
    // At 100 l/s nothing meets a limit of 1. The last pipe tried still exceeds 300 per mille, so
    // both boxes appear in that order.
    ui(f).E_Q->setText("100");
    ui(f).E_Smax->setText("1");
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits, texts::kSlopeOver300}));
}

TEST_F(CalculationTest, PolishLocaleShowsADecimalComma)
{
    // Formatting happens at calculation time, so the default is set back to C before the checks.
    // Later tests then still see C.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 2);
    AppWindows::click(ui(f).Oblicz);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ui(f).E_sjedn->text(), "527,34");
    EXPECT_EQ(ui(f).E_k->text(), "0,01");
}

TEST_F(CalculationTest, InvalidInputWithdrawsAShownResult)
{
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("100");
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);
    const QStringList before = results();
    ui(f).E_long->setText("abc");
    AppWindows::click(ui(f).Oblicz);
    // The figures stay on screen, but obliczone and iter drop to 0, so they can no longer be
    // stored.
    EXPECT_EQ(results(), before);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.shared.iter, 0);
}

TEST_F(CalculationTest, TypedOverDiameterComputesNothingAndSaysWhy)
{
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 2);
    ui(f).Combo_Sred->lineEdit()->setText("27");
    // setText emits no textEdited, so the test emits it as typing would. Because 27 matches no
    // entry, the index becomes -1.
    emit ui(f).Combo_Sred->lineEdit()->textEdited("27");
    ASSERT_EQ(ui(f).Combo_Sred->ItemIndex(), -1);
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_TRUE(ui(f).E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoDiameterChosen}));
}

TEST_F(CalculationTest, OverflowingLengthIsNeverShownAsAResult)
{
    // With a length of 1e308 and 2000 l/s, the largest flow accepted, the total loss overflows.
    // The window refuses it with one box instead of showing inf or nan.
    ui(f).E_long->setText("1e308");
    ui(f).E_Q->setText("2000");
    AppWindows::choose(ui(f).Combo_Sred, 1);
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(o.shared.obliczone, 0);
    for (const QString &w : results()) {
        EXPECT_FALSE(w.contains("inf", Qt::CaseInsensitive)) << w.toStdString();
        EXPECT_FALSE(w.contains("nan", Qt::CaseInsensitive)) << w.toStdString();
    }
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kResultOutOfRange}));
}

// One field fault: the three texts typed, whether the diameter stays at any, the field to be
// blamed, the exact message and whether the field blinks.
struct FieldFaultCase {
    const char *length, *flow, *loss;
    bool anyDiameter;
    // A member pointer into Form1Controls, applied to ui(f) in the test.
    QLineEdit *Form1Controls::*field;
    QString message;
    bool blinks;
};

class Validation : public CalculationTest, public ::testing::WithParamInterface<FieldFaultCase> {};

TEST_P(Validation, ReportsTheFirstFaultAtItsPlaceWithTheFieldInRed)
{
    const FieldFaultCase &p = GetParam();
    ui(f).E_long->setText(p.length);
    ui(f).E_Q->setText(p.flow);
    ui(f).E_Smax->setText(p.loss);
    // Picking entry 1 would switch to chosen-diameter mode, where the loss limit is not read.
    if (!p.anyDiameter)
        AppWindows::choose(ui(f).Combo_Sred, 1);
    QLineEdit *field = ui(f).*(p.field);
    // Moving the window makes the expected box position depend on its real frame: top-left plus
    // (50, 290).
    f.move(100, 50);
    bool redDuring = false, timerDuring = false, blinked = false;
    // whileOpen runs while the fake box is shown, the only time the red and the timer can be seen.
    // Two ticks by hand check that the blink turns the red off and back on.
    o.boxes.whileOpen = [&](const BoxRequest &) {
        redDuring = IsRed(field);
        timerDuring = ui(f).Timer1->isActive();
        if (timerDuring) {
            f.Timer1Timer(ui(f).Timer1);  // a tick clears the red, the next restores it
            blinked = !IsRed(field);
            f.Timer1Timer(ui(f).Timer1);
            blinked = blinked && IsRed(field);
        }
    };
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    const BoxRequest &box = o.boxes.shown[0];
    EXPECT_EQ(box.kind, BoxKind::Error);
    EXPECT_EQ(box.text, p.message);
    ASSERT_TRUE(box.topLeft.has_value());
    EXPECT_EQ(*box.topLeft, f.frameGeometry().topLeft() + QPoint(50, 290));
    EXPECT_TRUE(redDuring);
    EXPECT_EQ(timerDuring, p.blinks);
    EXPECT_EQ(blinked, p.blinks);
    // After the box closes, the timer is stopped with its 500 ms interval kept and the red is
    // cleared. ex remembers the field.
    EXPECT_EQ(ui(f).Timer1->interval(), 500);
    EXPECT_FALSE(ui(f).Timer1->isActive());
    EXPECT_FALSE(IsRed(field));
    EXPECT_EQ(ui(f).ex, field);
    EXPECT_EQ(o.shared.obliczone, 0);
}

// The all-empty first case blames the length, so length is checked before flow and loss. Blanks
// such as '   ' and a trailing space count as ill-formed, not empty, and so does 1e999, which no
// double holds. Empty and out-of-range fields blink; ill-formed ones do not.
INSTANTIATE_TEST_SUITE_P(
    Fields, Validation,
    ::testing::Values(
        FieldFaultCase{"", "", "", true, &Form1Controls::E_long, "Pole długości nie może zostać puste !", true},
        FieldFaultCase{"12.5 ", "1", "5", true, &Form1Controls::E_long,
                       "Pole długości zostało wypełnione nieprawidłowo !", false},
        FieldFaultCase{"100", "", "5", true, &Form1Controls::E_Q, "Pole przepływu nie może zostać puste !", true},
        FieldFaultCase{"100", "   ", "5", true, &Form1Controls::E_Q,
                       "Pole przepływu zostało wypełnione nieprawidłowo !", false},
        FieldFaultCase{"100", "2001", "5", true, &Form1Controls::E_Q, "Przepływ nie może być większy od 2000 [l/s]",
                       true},
        FieldFaultCase{"100", "0,5", "5", true, &Form1Controls::E_Q, "Przepływ nie może być mniejszy od 1 [l/s]", true},
        FieldFaultCase{"100", "1", "", true, &Form1Controls::E_Smax,
                       "     Przy dowolnej średnicy rury\r\npole straty max. nie może zostać puste !", true},
        FieldFaultCase{"100", "1", "x", true, &Form1Controls::E_Smax,
                       "Pole straty max. zostało wypełnione nieprawidłowo !", false},
        FieldFaultCase{"100", "1", "1e999", true, &Form1Controls::E_Smax,
                       "Pole straty max. zostało wypełnione nieprawidłowo !", false},
        // Numbers the notepad would keep cut: refused before the calculation.
        FieldFaultCase{"1250000", "1", "5", true, &Form1Controls::E_long, texts::kLengthField + texts::kSuffixTooLong,
                       true},
        FieldFaultCase{"100", "3.00001", "5", true, &Form1Controls::E_Q, texts::kFlowField + texts::kSuffixTooLong,
                       true},
        FieldFaultCase{"100", "1", "10.0001", true, &Form1Controls::E_Smax, texts::kLossField + texts::kSuffixTooLong,
                       true}));

TEST_F(CalculationTest, EmptyNameIsReportedOnTwoLinesAndBlinks)
{
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("5");
    ui(f).E_nazod->clear();
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    // The name's message spans two lines split by CRLF, and ex ends on E_nazod as with the numeric
    // fields.
    EXPECT_EQ(o.boxes.shown[0].text, "Pole nazwy odcinka projektowego\r\n       nie może zostać puste !");
    EXPECT_EQ(ui(f).ex, ui(f).E_nazod);
}

TEST_F(CalculationTest, LossLimitIsNotReadWithAChosenDiameter)
{
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 4);
    ui(f).E_Smax->setText("litery");
    // The sentinel 7 survives because a chosen diameter never reads E_Smax, so the letters there
    // are no fault.
    o.shared.hmax = 7;
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.hmax, 7);
    EXPECT_EQ(o.shared.iter, 0);
}

/// Whether the result fields show, by their grey text, that they no longer
/// belong to the inputs.
bool resultsGreyed(TForm1 &f)
{
    int greyed = 0;
    for (QLineEdit *e : ui(f).resultFields()) {
        const QColor text = e->palette().color(QPalette::Text);
        // A field counts as greyed when its text colour differs from the application's default and
        // is a grey (R = G = B) of value 96 or more. A black or coloured override is therefore not
        // counted.
        greyed += text != QApplication::palette(e).color(QPalette::Text) && text.red() == text.green() &&
            text.green() == text.blue() && text.value() >= 96;
    }
    // A mixed count fails on its own, since all six fields must change together.
    EXPECT_TRUE(greyed == 0 || greyed == 6) << greyed << " of the six result fields are greyed";
    return greyed == 6;
}

/// A change the user makes after a calculation, by keyboard or list.
struct UserEdit {
    const char *name;
    std::function<void(TForm1 &)> make;
};

// Lets googletest name the case in its output instead of dumping its bytes.
void PrintTo(const UserEdit &e, std::ostream *os)
{
    *os << e.name;
}

/// Types at the end of a field as the keyboard does.
std::function<void(TForm1 &)> typeInto(QLineEdit *Form1Controls::*field, const char *keys)
{
    // keyClicks sends real key events, so the field emits textEdited as under typing, which
    // setText does not.
    return [field, keys](TForm1 &f) { QTest::keyClicks(ui(f).*field, QString::fromLatin1(keys)); };
}

class UserEdits : public CalculationTest, public ::testing::WithParamInterface<UserEdit> {
protected:
    /// A search result, storable: the 40 mm pipe.
    void calculate()
    {
        // With 2 l/s over 100 and a limit of 30, the search stops at the 40 mm pipe, a result
        // Zapis can store.
        ui(f).E_long->setText("100");
        ui(f).E_Q->setText("2");
        ui(f).E_Smax->setText("30");
        AppWindows::click(ui(f).Oblicz);
        ASSERT_EQ(o.shared.obliczone, 1);
        ASSERT_FALSE(resultsGreyed(f));
    }
};

TEST_P(UserEdits, WithdrawTheResultUntilTheNextCalculation)
{
    calculate();
    const QStringList shown = results();
    GetParam().make(f);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_TRUE(resultsGreyed(f));
    EXPECT_EQ(results(), shown) << "the results stay to be read, greyed";

    // Zapis refuses with kNoNewCalculation, and twind stays at 1.
    AppWindows::click(ui(f).Zapis);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoNewCalculation}));
    EXPECT_EQ(o.shared.twind, 1) << "a result was stored beside inputs it was not calculated from";

    // A field in error keeps them withdrawn and grey; the next calculation
    // makes them its own again.
    ui(f).E_nazod->clear();
    // A cleared name fails validation, and that failure must not make the results current again.
    AppWindows::click(ui(f).Oblicz);
    EXPECT_TRUE(resultsGreyed(f));
    ui(f).E_nazod->setText("x");
    ui(f).E_long->setText("100");
    ui(f).E_Q->setText("2");
    // Only a search reads the loss limit, and LossLimitTyped left it at 300. So the limit is reset
    // when the diameter is back at entry 0.
    if (ui(f).Combo_Sred->ItemIndex() == 0)
        ui(f).E_Smax->setText("30");
    AppWindows::click(ui(f).Oblicz);
    // A valid calculation takes the fields back, and the grey goes.
    EXPECT_FALSE(resultsGreyed(f));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UserEdits,
    ::testing::Values(UserEdit{"FlowTyped", typeInto(&Form1Controls::E_Q, "0")},
                      UserEdit{"LengthTyped", typeInto(&Form1Controls::E_long, "1")},
                      UserEdit{"LossLimitTyped", typeInto(&Form1Controls::E_Smax, "0")},
                      UserEdit{"FlowErased",
                               [](TForm1 &f) {
                                   ui(f).E_Q->setFocus();
                                   // setText left the cursor at the end, so Backspace turns '2'
                                   // into an empty field.
                                   QTest::keyClick(ui(f).E_Q, Qt::Key_Backspace);
                               }},
                      UserEdit{"SeriesChosen", [](TForm1 &f) { AppWindows::choose(ui(f).Combo_Typ, 1); }},
                      UserEdit{"DiameterChosen", [](TForm1 &f) { AppWindows::choose(ui(f).Combo_Sred, 4); }},
                      UserEdit{"DiameterTypedOver",
                               [](TForm1 &f) { QTest::keyClicks(ui(f).Combo_Sred->lineEdit(), QStringLiteral("5")); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalculationTest, ChangesThatAreNoUserEditsKeepTheResult)
{
    // The 32 mm pipe for 1 l/s, the 40 mm one for 2 l/s.
    ui(f).E_long->setText("100");
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("30");
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);

    // The section's name is no input of the calculation.
    QTest::keyClicks(ui(f).E_nazod, QStringLiteral(" pion"));
    // The same entry chosen again changes nothing.
    AppWindows::choose(ui(f).Combo_Sred, 0);
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));

    // A bar writes its position and calculates for it: its result stands.
    ui(f).ScrollBar1->setValue(2);
    EXPECT_EQ(ui(f).E_Q->text(), "2");
    EXPECT_EQ(ui(f).E_Nrkat->text(), "PE-040");
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));

    // Another catalogue opened from the menu refills the lists by itself.
    QFile other(o.path("inny.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(kSampleCatalogue);
    other.close();
    // The fake file dialog answers the menu action's request with the second copy of the sample
    // catalogue.
    o.files.openAnswers = {o.path("inny.dat")};
    ui(f).OpenCatalogueAction->trigger();
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));
    AppWindows::click(ui(f).Zapis);
    // twind reaching 2 with no box raised shows Zapis stored the result kept across the reload.
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
}

}  // namespace
}  // namespace korvena::test
