// The scroll bars: each move writes its position and recalculates, and
// steps on by itself, nested one level per step, until a result is storable.
#include "appwindows.h"

#include "core/sizing/hydraulics.h"
#include "core/texts.h"
#include "support/childrun.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace korvena::test {
namespace {

/// One series of a single 200 mm pipe: large enough that a flow of a few
/// dozen l/s stays well under 300 per mille.
const QByteArray kOnePipe = "\"RURTYP\",\"PE 100 SDR 11\"\r\n200,18.2,0.01,\"PE-200\"\r\n\"END\"\r\n";

double sectionLoss(const Rura &pipe, double qLps, double L)
{
    return EvaluatePipe(pipe, qLps * 0.001, L).h;
}

TEST(ScrollBars, FlowBarNeedsAValidFlowFirst)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).ScrollBar1->setValue(10);
    EXPECT_EQ(o.boxes.texts(), QStringList({"Pole przepływu nie może zostać puste !"}));
    EXPECT_TRUE(ui(f).E_Q->text().isEmpty());
    EXPECT_EQ(ui(f).ScrollBar1->value(), 10);
}

TEST(ScrollBars, OneStepWritesThePositionAndCalculatesForIt)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("50");
    AppWindows::choose(ui(f).Combo_Sred, 4);
    ui(f).ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ui(f).ScrollBar1->value(), 2);
    EXPECT_EQ(ui(f).E_Q->text(), "2");
    EXPECT_EQ(o.shared.Q, 0.002);
    EXPECT_EQ(o.shared.obliczone, 1);
}

TEST(ScrollBars, FlowBarStepsDownSilentlyToTheHighestFittingFlow)
{
    AppWindows o(kOnePipe);
    o.show();
    TForm1 &f = *o.Form1;
    // A limit between the losses at 37 and 38 l/s: the pipe fits at 37.
    const double h37 = sectionLoss(o.shared.rtab[0], 37, 1000), h38 = sectionLoss(o.shared.rtab[0], 38, 1000);
    ASSERT_LT(h37, h38);
    // Typed as a person would, within the field's characters.
    QString limit;
    for (int decimals = 3; decimals >= 0 && limit.isEmpty(); --decimals) {
        const QString text = QString::number((h37 + h38) / 2, 'f', decimals);
        if (text.size() <= kInputTextCapacity && h37 < text.toDouble() && text.toDouble() < h38)
            limit = text;
    }
    ASSERT_FALSE(limit.isEmpty()) << h37 << " " << h38;
    ui(f).E_Q->setText("10");
    ui(f).E_Smax->setText(limit);
    ui(f).ScrollBar1->setValue(40);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits}));
    EXPECT_EQ(ui(f).ScrollBar1->value(), 37);
    EXPECT_EQ(ui(f).E_Q->text(), "37");
    EXPECT_EQ(ui(f).E_Nrkat->text(), "PE-200");
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.petla, 0);
}

TEST(ScrollBars, DeepestDescentFrom2000EndsAt1WithEmptyResults)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("5");
    ui(f).E_Smax->setText("0");  // nothing is ever strictly below 0
    ui(f).ScrollBar1->setValue(2000);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits, texts::kSlopeOver300}));
    EXPECT_EQ(ui(f).ScrollBar1->value(), 1);
    EXPECT_EQ(ui(f).E_Q->text(), "1");
    EXPECT_TRUE(ui(f).E_Sred->text().isEmpty());
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_EQ(o.shared.petla, 0);
}

// A failure deep in the descent (a box that cannot be shown, nearly 2000
// nested runs down, while no result is storable) ends the whole descent with
// one failure box; the bar stays where it failed, and the window calculates
// as before.
TEST(ScrollBars, FailureDeepInTheDescentShowsOneBoxAndStopsIt)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    // No pipe fits down to 7 l/s, where the smallest does above 300 per
    // mille; the run around the one that found it shows message 2 again and
    // steps on. That box empties the length field, so the run at 6 l/s
    // fails its validation, and the validation's box fails.
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("2000");
    o.boxes.whileOpen = [&](const BoxRequest &r) {
        if (r.kind == BoxKind::Failure || ui(f).ScrollBar1->value() == 2000)
            return;
        if (r.text == texts::kSlopeOver300)
            ui(f).E_long->clear();
        else
            throw std::runtime_error("Brak pamięci");
    };
    EXPECT_NO_THROW(ui(f).ScrollBar1->setValue(2000));
    ASSERT_EQ(o.boxes.texts(),
              QStringList({texts::kNoPipeFits, texts::kSlopeOver300, texts::kSlopeOver300,
                           texts::kLengthField + texts::kSuffixEmpty, "Brak pamięci"}));
    EXPECT_EQ(o.boxes.shown.back().kind, BoxKind::Failure);
    EXPECT_EQ(ui(f).ScrollBar1->value(), 6);
    EXPECT_EQ(ui(f).E_Q->text(), "7");
    EXPECT_EQ(o.shared.petla, 0);

    o.boxes.whileOpen = nullptr;
    o.boxes.shown.clear();
    ui(f).E_long->setText("1000");
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("100");
    AppWindows::click(ui(f).Oblicz);
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(ui(f).E_Nrkat->text(), "PE-040");
}

// The deepest descent fits the stack a program gets by default, 8 MiB (it
// needs about 1.2 MiB, 2.5 MiB with AddressSanitizer): the test above runs
// again in a child started with that soft limit.
TEST(ScrollBars, DeepestDescentFitsTheDefaultStack)
{
    ExpectPassesInChild({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                         QStringLiteral("ulimit -S -s 8192 && exec \"$@\""), QStringLiteral("sh")},
                        QStringLiteral("ScrollBars.DeepestDescentFrom2000EndsAt1WithEmptyResults"));
}

TEST(ScrollBars, FlowBarAtOneWithoutAFitDoesNotStep)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("2");
    ui(f).E_Smax->setText("300");
    ui(f).ScrollBar1->setValue(2);
    ASSERT_EQ(o.shared.obliczone, 1);
    ASSERT_TRUE(o.boxes.shown.empty());
    ui(f).E_Smax->setText("0");
    ui(f).ScrollBar1->setValue(1);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits}));
    EXPECT_EQ(ui(f).ScrollBar1->value(), 1);
    EXPECT_TRUE(ui(f).E_Sred->text().isEmpty());
}

TEST(ScrollBars, LossBarRisesUntilAPipeFits)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("5");
    double smallest = 1e300;
    for (int n = 0; n <= 3; ++n)
        smallest = std::min(smallest, sectionLoss(o.shared.rtab[static_cast<size_t>(n)], 1, 1000));
    const int expectedPosition = static_cast<int>(smallest) + 1;
    ASSERT_GT(expectedPosition, 3);
    ui(f).ScrollBar2->setValue(3);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoPipeFits}));
    EXPECT_EQ(ui(f).ScrollBar2->value(), expectedPosition);
    EXPECT_EQ(ui(f).E_Smax->text(), QString::number(expectedPosition));
    EXPECT_EQ(ui(f).E_Nrkat->text(), "PE-040");
    EXPECT_EQ(o.shared.obliczone, 1);
}

TEST(ScrollBars, LossBarStopsAt300WithoutAFit)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("100");
    ui(f).E_Smax->setText("5");
    ui(f).ScrollBar2->setValue(200);
    EXPECT_EQ(ui(f).ScrollBar2->value(), 300);
    EXPECT_EQ(ui(f).E_Smax->text(), "300");
    EXPECT_TRUE(ui(f).E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.shared.obliczone, 0);
}

TEST(ScrollBars, ChosenDiameterAbove300BecomesStorableOneStepFurther)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 2);
    ui(f).ScrollBar2->setValue(10);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kSlopeOver300}));
    EXPECT_EQ(ui(f).ScrollBar2->value(), 11);
    EXPECT_EQ(ui(f).E_Smax->text(), "11");
    EXPECT_EQ(ui(f).E_sjedn->text(), "527.34");
    EXPECT_EQ(o.shared.obliczone, 1);
    EXPECT_EQ(o.shared.petla, 0);
}

}  // namespace
}  // namespace korvena::test

namespace korvena::test {
namespace {

struct KeyCase {
    Qt::Key key;
    int from;
    int to;
};

class ScrollBarKeys : public testing::TestWithParam<KeyCase> {};

// With a definite diameter and a small flow every position of the loss bar
// gives a storable result, so the bar stays where the key puts it.
TEST_P(ScrollBarKeys, MoveTheFocusedBarOnePositionOrToAnEnd)
{
    const KeyCase &c = GetParam();
    AppWindows o(kOnePipe);
    o.show();
    TForm1 &f = *o.Form1;
    AppWindows::choose(ui(f).Combo_Sred, 1);
    ui(f).E_Q->setText("5");
    ui(f).ScrollBar2->setValue(c.from);
    QTest::keyClick(ui(f).ScrollBar2, c.key);
    EXPECT_EQ(ui(f).ScrollBar2->value(), c.to);
    EXPECT_EQ(ui(f).E_Smax->text(), QString::number(c.to));
    EXPECT_TRUE(o.boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeys,
                         testing::Values(KeyCase{Qt::Key_Right, 10, 11}, KeyCase{Qt::Key_Down, 10, 11},
                                         KeyCase{Qt::Key_PageDown, 10, 11}, KeyCase{Qt::Key_Left, 10, 9},
                                         KeyCase{Qt::Key_Up, 10, 9}, KeyCase{Qt::Key_PageUp, 10, 9},
                                         KeyCase{Qt::Key_Home, 10, 1}, KeyCase{Qt::Key_End, 10, 300}));

TEST(ScrollBars, AWheelNotchMovesAtMostOnePosition)
{
    AppWindows o(kOnePipe);
    o.show();
    TForm1 &f = *o.Form1;
    AppWindows::choose(ui(f).Combo_Sred, 1);
    ui(f).E_Q->setText("5");
    ui(f).ScrollBar1->setValue(10);
    auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(5, 5), ui(f).ScrollBar1->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui(f).ScrollBar1, &wheel);
    };
    turn(-120);  // towards the user
    EXPECT_EQ(ui(f).ScrollBar1->value(), 11);
    turn(120);
    EXPECT_EQ(ui(f).ScrollBar1->value(), 10);
    turn(-360);  // a fast spin reported as one event
    EXPECT_EQ(ui(f).ScrollBar1->value(), 11);
    turn(-60);  // half a notch of a fine wheel: not yet
    EXPECT_EQ(ui(f).ScrollBar1->value(), 11);
    turn(-60);
    EXPECT_EQ(ui(f).ScrollBar1->value(), 12);
}

/// The real box's modal loop tells every window it blocks; the recorded box
/// does the same while it is "open".
void blockWindowWhileABoxIsOpen(AppWindows &o)
{
    o.boxes.whileOpen = [&o](const BoxRequest &) {
        QEvent blocked(QEvent::WindowBlocked);
        QApplication::sendEvent(o.Form1.get(), &blocked);
    };
}

/// The mouse moved to `to` with the left button held.
void dragTo(QWidget *w, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A box opened by the bar's own handler while the button is held on an
// arrow: once it is closed, the held button must move nothing further.
TEST(ScrollBars, AModalWindowEndsThePressOnAnArrow)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    TScrollBar *bar = ui(f).ScrollBar1;
    blockWindowWhileABoxIsOpen(o);
    const QRect addLine = bar->partRect(QStyle::SC_ScrollBarAddLine);
    ASSERT_TRUE(addLine.isValid());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, addLine.center());
    EXPECT_EQ(o.boxes.texts(), QStringList({"Pole przepływu nie może zostać puste !"}));
    // Even long after, with the button never released, nothing repeats.
    QTest::qWait(1200);
    EXPECT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(bar->value(), 2);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, addLine.center());
}

// The same for a thumb dragged when the box opens: after it, moving the
// mouse drags nothing.
TEST(ScrollBars, AModalWindowEndsAThumbDrag)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    TScrollBar *bar = ui(f).ScrollBar1;
    blockWindowWhileABoxIsOpen(o);
    const QPoint thumb = bar->partRect(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    dragTo(bar, thumb + QPoint(40, 0));
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_FALSE(bar->isSliderDown());
    const int afterBox = bar->value();
    dragTo(bar, thumb + QPoint(120, 0));
    EXPECT_EQ(bar->value(), afterBox);
    EXPECT_EQ(o.boxes.shown.size(), 1u);
}

TEST(ScrollBars, TheFocusedBarShowsItsFocus)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QImage before = ui(f).ScrollBar2->grab().toImage();
    ui(f).ScrollBar2->setFocus();
    // The thumb shows the focus at once, then blinks.
    EXPECT_TRUE(ui(f).ScrollBar2->thumbHighlighted());
    EXPECT_NE(ui(f).ScrollBar2->grab().toImage(), before);
    ui(f).E_long->setFocus();
    EXPECT_FALSE(ui(f).ScrollBar2->thumbHighlighted());
    EXPECT_EQ(ui(f).ScrollBar2->grab().toImage(), before);
}

}  // namespace
}  // namespace korvena::test
