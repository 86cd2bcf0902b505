// The calculation through the main window: validation boxes, both modes,
// the result texts and the flags.
#include "appwindows.h"

#include "app/cis_extra.h"
#include "app/texts.h"
#include "core/texts.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

class CalculationTest : public ::testing::Test {
protected:
    void SetUp() override { o.show(); }
    AppWindows o;
    TForm1 &f = *o.Form1;

    QStringList results() const
    {
        return {f.E_Sred->text(),  f.E_Nrkat->text(), f.E_sjedn->text(),
                f.E_scalk->text(), f.E_v->text(),     f.E_k->text()};
    }
};

TEST_F(CalculationTest, ChosenDiameterAbove300ShowsResultsWarnsAndCannotBeStored)
{
    f.E_Q->setText("1");
    AppWindows::choose(f.Combo_Sred, 2);  // 25 mm, Dw 20.4
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(results(), QStringList({"25 / 20", "PE-025", "527.34", "527.34", "3.06", "0.01"}));
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Information);
    EXPECT_EQ(o.boxes.shown[0].text, texts::kSlopeOver300);
    EXPECT_FALSE(o.boxes.shown[0].topLeft.has_value());
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.shared.iter, 0);
}

TEST_F(CalculationTest, SearchReportsTheFirstPipeUnderTheLimit)
{
    f.E_long->setText("100");
    f.E_Q->setText("1,0");
    f.E_Smax->setText("20");
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(results(), QStringList({"32 / 26", "PE-032", "155.55", "15.56", "1.85", "0.01"}));
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.iter, 1);
}

TEST_F(CalculationTest, SearchWithoutAFitEmptiesTheResultsAndSaysSo)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("100");
    AppWindows::click(f.Oblicz);  // a fit first, so the fields hold something
    ASSERT_EQ(o.shared.obliczone, 1);
    f.E_Smax->setText("0");
    AppWindows::click(f.Oblicz);
    for (const QString &w : results())
        EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits}));
}

TEST_F(CalculationTest, LastPipeAbove300AddsTheWarningAfterTheNoFitMessage)
{
    f.E_Q->setText("100");
    f.E_Smax->setText("1");
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits, texts::kSlopeOver300}));
}

TEST_F(CalculationTest, PolishLocaleShowsADecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    f.E_Q->setText("1");
    AppWindows::choose(f.Combo_Sred, 2);
    AppWindows::click(f.Oblicz);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f.E_sjedn->text(), "527,34");
    EXPECT_EQ(f.E_k->text(), "0,01");
}

TEST_F(CalculationTest, InvalidInputWithdrawsAShownResult)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("100");
    AppWindows::click(f.Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);
    const QStringList before = results();
    f.E_long->setText("abc");
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(results(), before);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.shared.iter, 0);
}

TEST_F(CalculationTest, TypedOverDiameterComputesNothingAndSaysWhy)
{
    f.E_Q->setText("1");
    AppWindows::choose(f.Combo_Sred, 2);
    f.Combo_Sred->lineEdit()->setText("27");
    emit f.Combo_Sred->lineEdit()->textEdited("27");
    ASSERT_EQ(f.Combo_Sred->ItemIndex(), -1);
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_TRUE(f.E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoDiameterChosen}));
}

TEST_F(CalculationTest, OverflowingLengthIsNeverShownAsAResult)
{
    f.E_long->setText("1e308");
    f.E_Q->setText("2000");
    AppWindows::choose(f.Combo_Sred, 1);
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(o.shared.obliczone, 0);
    for (const QString &w : results()) {
        EXPECT_FALSE(w.contains("inf", Qt::CaseInsensitive)) << w.toStdString();
        EXPECT_FALSE(w.contains("nan", Qt::CaseInsensitive)) << w.toStdString();
    }
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kResultOutOfRange}));
}

struct FieldFaultCase {
    const char *length, *flow, *loss;
    bool anyDiameter;
    QLineEdit *TForm1::*field;
    QString message;
    bool blinks;
};

class Validation : public CalculationTest, public ::testing::WithParamInterface<FieldFaultCase> {};

TEST_P(Validation, ReportsTheFirstFaultAtItsPlaceWithTheFieldInRed)
{
    const FieldFaultCase &p = GetParam();
    f.E_long->setText(p.length);
    f.E_Q->setText(p.flow);
    f.E_Smax->setText(p.loss);
    if (!p.anyDiameter)
        AppWindows::choose(f.Combo_Sred, 1);
    QLineEdit *field = f.*(p.field);
    f.move(100, 50);
    bool redDuring = false, timerDuring = false, blinked = false;
    o.boxes.whileOpen = [&](const BoxRequest &) {
        redDuring = IsRed(field);
        timerDuring = f.Timer1->isActive();
        if (timerDuring) {
            f.Timer1Timer(f.Timer1);  // a tick clears the red, the next restores it
            blinked = !IsRed(field);
            f.Timer1Timer(f.Timer1);
            blinked = blinked && IsRed(field);
        }
    };
    AppWindows::click(f.Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    const BoxRequest &box = o.boxes.shown[0];
    EXPECT_EQ(box.kind, BoxKind::Error);
    EXPECT_EQ(box.text, p.message);
    ASSERT_TRUE(box.topLeft.has_value());
    EXPECT_EQ(*box.topLeft, f.frameGeometry().topLeft() + QPoint(50, 290));
    EXPECT_TRUE(redDuring);
    EXPECT_EQ(timerDuring, p.blinks);
    EXPECT_EQ(blinked, p.blinks);
    EXPECT_EQ(f.Timer1->interval(), 500);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(IsRed(field));
    EXPECT_EQ(f.ex, field);
    EXPECT_EQ(o.shared.obliczone, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Validation,
    ::testing::Values(
        FieldFaultCase{"", "", "", true, &TForm1::E_long, "Pole długości nie może zostać puste !", true},
        FieldFaultCase{"12.5 ", "1", "5", true, &TForm1::E_long, "Pole długości zostało wypełnione nieprawidłowo !",
                       false},
        FieldFaultCase{"100", "", "5", true, &TForm1::E_Q, "Pole przepływu nie może zostać puste !", true},
        FieldFaultCase{"100", "   ", "5", true, &TForm1::E_Q, "Pole przepływu zostało wypełnione nieprawidłowo !",
                       false},
        FieldFaultCase{"100", "2001", "5", true, &TForm1::E_Q, "Przepływ nie może być większy od 2000 [l/s]", true},
        FieldFaultCase{"100", "0,5", "5", true, &TForm1::E_Q, "Przepływ nie może być mniejszy od 1 [l/s]", true},
        FieldFaultCase{"100", "1", "", true, &TForm1::E_Smax,
                       "     Przy dowolnej średnicy rury\r\npole straty max. nie może zostać puste !", true},
        FieldFaultCase{"100", "1", "x", true, &TForm1::E_Smax, "Pole straty max. zostało wypełnione nieprawidłowo !",
                       false},
        FieldFaultCase{"100", "1", "1e999", true, &TForm1::E_Smax,
                       "Pole straty max. zostało wypełnione nieprawidłowo !", false},
        // Numbers the notepad would keep cut: refused before the calculation.
        FieldFaultCase{"1250000", "1", "5", true, &TForm1::E_long, texts::kLengthField + texts::kSuffixTooLong, true},
        FieldFaultCase{"100", "3.00001", "5", true, &TForm1::E_Q, texts::kFlowField + texts::kSuffixTooLong, true},
        FieldFaultCase{"100", "1", "10.0001", true, &TForm1::E_Smax, texts::kLossField + texts::kSuffixTooLong, true}));

TEST_F(CalculationTest, EmptyNameIsReportedOnTwoLinesAndBlinks)
{
    f.E_Q->setText("1");
    f.E_Smax->setText("5");
    f.E_nazod->clear();
    AppWindows::click(f.Oblicz);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].text, "Pole nazwy odcinka projektowego\r\n       nie może zostać puste !");
    EXPECT_EQ(f.ex, f.E_nazod);
}

TEST_F(CalculationTest, LossLimitIsNotReadWithAChosenDiameter)
{
    f.E_Q->setText("1");
    AppWindows::choose(f.Combo_Sred, 4);
    f.E_Smax->setText("litery");
    o.shared.hmax = 7;
    AppWindows::click(f.Oblicz);
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.hmax, 7);
    EXPECT_EQ(o.shared.iter, 0);
}

/// Whether the result fields show, by their grey text, that they no longer
/// belong to the inputs.
bool resultsGreyed(TForm1 &f)
{
    int greyed = 0;
    for (QLineEdit *e : f.resultFields()) {
        const QColor text = e->palette().color(QPalette::Text);
        greyed += text != QApplication::palette(e).color(QPalette::Text) && text.red() == text.green() &&
            text.green() == text.blue() && text.value() >= 96;
    }
    EXPECT_TRUE(greyed == 0 || greyed == 6) << greyed << " of the six result fields are greyed";
    return greyed == 6;
}

/// A change the user makes after a calculation, by keyboard or list.
struct UserEdit {
    const char *name;
    std::function<void(TForm1 &)> make;
};

void PrintTo(const UserEdit &e, std::ostream *os)
{
    *os << e.name;
}

/// Types at the end of a field as the keyboard does.
std::function<void(TForm1 &)> typeInto(QLineEdit *TForm1::*field, const char *keys)
{
    return [field, keys](TForm1 &f) { QTest::keyClicks(f.*field, QString::fromLatin1(keys)); };
}

class UserEdits : public CalculationTest, public ::testing::WithParamInterface<UserEdit> {
protected:
    /// A search result, storable: the 40 mm pipe.
    void calculate()
    {
        f.E_long->setText("100");
        f.E_Q->setText("2");
        f.E_Smax->setText("30");
        AppWindows::click(f.Oblicz);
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

    AppWindows::click(f.Zapis);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoNewCalculation}));
    EXPECT_EQ(o.shared.twind, 1) << "a result was stored beside inputs it was not calculated from";

    // A field in error keeps them withdrawn and grey; the next calculation
    // makes them its own again.
    f.E_nazod->clear();
    AppWindows::click(f.Oblicz);
    EXPECT_TRUE(resultsGreyed(f));
    f.E_nazod->setText("x");
    f.E_long->setText("100");
    f.E_Q->setText("2");
    if (f.Combo_Sred->ItemIndex() == 0)
        f.E_Smax->setText("30");
    AppWindows::click(f.Oblicz);
    EXPECT_FALSE(resultsGreyed(f));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UserEdits,
    ::testing::Values(UserEdit{"FlowTyped", typeInto(&TForm1::E_Q, "0")},
                      UserEdit{"LengthTyped", typeInto(&TForm1::E_long, "1")},
                      UserEdit{"LossLimitTyped", typeInto(&TForm1::E_Smax, "0")},
                      UserEdit{"FlowErased",
                               [](TForm1 &f) {
                                   f.E_Q->setFocus();
                                   QTest::keyClick(f.E_Q, Qt::Key_Backspace);
                               }},
                      UserEdit{"SeriesChosen", [](TForm1 &f) { AppWindows::choose(f.Combo_Typ, 1); }},
                      UserEdit{"DiameterChosen", [](TForm1 &f) { AppWindows::choose(f.Combo_Sred, 4); }},
                      UserEdit{"DiameterTypedOver",
                               [](TForm1 &f) { QTest::keyClicks(f.Combo_Sred->lineEdit(), QStringLiteral("5")); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalculationTest, ChangesThatAreNoUserEditsKeepTheResult)
{
    // The 32 mm pipe for 1 l/s, the 40 mm one for 2 l/s.
    f.E_long->setText("100");
    f.E_Q->setText("1");
    f.E_Smax->setText("30");
    AppWindows::click(f.Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);

    // The section's name is no input of the calculation.
    QTest::keyClicks(f.E_nazod, QStringLiteral(" pion"));
    // The same entry chosen again changes nothing.
    AppWindows::choose(f.Combo_Sred, 0);
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));

    // A bar writes its position and calculates for it: its result stands.
    f.ScrollBar1->setValue(2);
    EXPECT_EQ(f.E_Q->text(), "2");
    EXPECT_EQ(f.E_Nrkat->text(), "PE-040");
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));

    // Another catalogue opened from the menu refills the lists by itself.
    QFile other(o.path("inny.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(kSampleCatalogue);
    other.close();
    o.files.openAnswers = {o.path("inny.dat")};
    f.OpenCatalogueAction->trigger();
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_FALSE(resultsGreyed(f));
    AppWindows::click(f.Zapis);
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
}

}  // namespace
}  // namespace korvena::test
