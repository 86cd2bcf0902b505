// The classic controls: when a combo box reports a change and what it then
// holds, and where a bitmap button draws its glyph and caption.
#include "app/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

#include <ostream>

namespace korvena::test {
namespace {

// ------------------------------------------------------------ TComboBox

struct ListFixture {
    // The five entries have indices 0 to 4, so index 5 lies beyond the list. onChange only counts,
    // so each test can check how many changes the combo box reported after each step.
    ListFixture()
    {
        combo.addItems({"dowolna", "20", "25", "32", "50"});
        combo.onChange = [this] { ++changes; };
    }

    /// The user presses a key in the combo box (or its list).
    static void pressKey(QWidget *w, int key, const QString &text = {})
    {
        // Both events go through sendEvent, which delivers them at once, so the key's effect is in
        // place before pressKey returns and no event loop has to run.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    void type(const QString &text)
    {
        // The key code is the character's upper-case code point, which is also Qt's key code for a
        // letter or digit. The text carries the character itself, so letters arrive in their typed
        // case.
        for (QChar c : text)
            pressKey(combo.lineEdit(), c.toUpper().unicode(), QString(c));
    }

    TComboBox combo;
    int changes = 0;
};

// index is what the test passes to setItemIndex; itemIndex and text are what the combo box must
// then report.
struct CodeSelectionCase {
    int index;
    int itemIndex;
    const char *text;
};

// Names each case in gtest's output by the call it makes, not by its raw fields.
void PrintTo(const CodeSelectionCase &w, std::ostream *os)
{
    *os << "setItemIndex(" << w.index << ")";
}

class CodeSelectionTest : public ::testing::TestWithParam<CodeSelectionCase> {};

// A selection made from code must raise no change. The edit text and the selected entry's text
// must agree, including both being empty when nothing is selected.
TEST_P(CodeSelectionTest, RaisesNoChange)
{
    const CodeSelectionCase &p = GetParam();
    ListFixture l;
    l.combo.setItemIndex(p.index);
    EXPECT_EQ(l.changes, 0);
    EXPECT_EQ(l.combo.ItemIndex(), p.itemIndex);
    EXPECT_EQ(l.combo.currentText(), p.text);
    EXPECT_EQ(l.combo.selectedText(), p.text);
}

// With five entries, 5 is the first index past the end, and it is expected to behave like -1.
INSTANTIATE_TEST_SUITE_P(TComboBox, CodeSelectionTest,
                         ::testing::Values(CodeSelectionCase{0, 0, "dowolna"}, CodeSelectionCase{3, 3, "32"},
                                           CodeSelectionCase{-1, -1, ""},
                                           // Beyond the list: nothing selected, as for -1.
                                           CodeSelectionCase{5, -1, ""}));

// Typing makes the edit text differ from entry 1 while the index may still read 1. Setting the
// same index again must still put the entry's text "20" back.
TEST(TComboBox, SelectingAgainFromCodeReplacesTypedText)
{
    ListFixture l;
    l.combo.setItemIndex(1);
    l.type("7");
    l.combo.setItemIndex(1);
    EXPECT_EQ(l.combo.currentText(), "20");
    EXPECT_EQ(l.combo.ItemIndex(), 1);
}

// The popup's view is moved to row 3 and Return commits it: exactly one change, and the edit text
// follows the chosen entry.
TEST(TComboBox, UserChoiceFromTheListRaisesAChange)
{
    ListFixture l;
    l.combo.setItemIndex(0);
    l.combo.showPopup();
    QAbstractItemView *view = l.combo.view();
    view->setCurrentIndex(l.combo.model()->index(3, 0));
    ListFixture::pressKey(view, Qt::Key_Return);
    EXPECT_EQ(l.changes, 1);
    EXPECT_EQ(l.combo.ItemIndex(), 3);
    EXPECT_EQ(l.combo.selectedText(), "32");
    EXPECT_EQ(l.combo.currentText(), "32");
}

// Key_Down is sent to the closed combo box itself and moves from entry 1 ("20") to entry 2 ("25").
TEST(TComboBox, UserChoiceWithTheArrowKeyRaisesAChange)
{
    ListFixture l;
    l.combo.setItemIndex(1);
    ListFixture::pressKey(&l.combo, Qt::Key_Down);
    EXPECT_EQ(l.changes, 1);
    EXPECT_EQ(l.combo.ItemIndex(), 2);
    EXPECT_EQ(l.combo.currentText(), "25");
}

// end(false) puts the cursor after "20" without selecting it, so the typed "5" appends and gives
// "205" instead of replacing the text.
TEST(TComboBox, TypingRaisesAChangeAndLeavesNoEntrySelected)
{
    ListFixture l;
    l.combo.setItemIndex(1);
    l.combo.lineEdit()->end(false);
    l.type("5");
    EXPECT_EQ(l.changes, 1);
    EXPECT_EQ(l.combo.ItemIndex(), -1);
    EXPECT_EQ(l.combo.currentText(), "205");
    EXPECT_EQ(l.combo.selectedText(), "");

    // Typing back to an entry's text still selects nothing, and neither
    // Enter nor leaving the field picks the entry behind the user's back.
    ListFixture::pressKey(l.combo.lineEdit(), Qt::Key_Backspace);
    // Backspace is one more edit and one more change, even though "20" again equals entry 1's
    // text.
    EXPECT_EQ(l.changes, 2);
    EXPECT_EQ(l.combo.currentText(), "20");
    ListFixture::pressKey(l.combo.lineEdit(), Qt::Key_Return);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(l.combo.lineEdit(), &out);
    // Return, a focus-out and an explicit editingFinished are the three ways an edit could be
    // committed; none of them may add a change or select the entry.
    emit l.combo.lineEdit()->editingFinished();
    EXPECT_EQ(l.changes, 2);
    EXPECT_EQ(l.combo.ItemIndex(), -1);
    EXPECT_EQ(l.combo.currentText(), "20");
}

// With nothing selected, "3" is a prefix of "32"; any completion from the list would turn the text
// into "32".
TEST(TComboBox, TypingIsNotCompletedFromTheList)
{
    ListFixture l;
    l.combo.setItemIndex(-1);
    l.type("3");
    EXPECT_EQ(l.combo.currentText(), "3");
    EXPECT_EQ(l.combo.ItemIndex(), -1);
}

// The text is set before any entry exists. Adding entries must neither select one nor overwrite
// "PE", and clear() must empty both the list and the text.
TEST(TComboBox, AddingEntriesSelectsNothingAndKeepsTheText)
{
    TComboBox combo;
    combo.setEditText("PE");
    combo.addItems({"a", "b"});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.currentText(), "PE");
    combo.addItem("c");
    EXPECT_EQ(combo.ItemIndex(), -1);

    combo.setItemIndex(2);
    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
}

TEST(TComboBox, ListEntriesAreThirteenPixelsHigh)
{
    ListFixture l;
    // Row 0 stands for every row, since all entries come from plain addItems.
    EXPECT_EQ(l.combo.view()->sizeHintForRow(0), TComboBox::kEntryHeight);
    EXPECT_EQ(l.combo.maxVisibleItems(), 20);
}

// ------------------------------------------------------------ TBitBtn

const QColor kNormal(255, 0, 0);
// Pure red and pure blue occur nowhere else in the rendered button, so exact pixel comparison
// finds only the glyph.
const QColor kGrey(0, 0, 255);

/// A glyph picture whose halves are easy to tell apart.
QPixmap testGlyph()
{
    // Left half kNormal, right half kGrey: the enabled button is expected to show the left 16x16
    // half, the disabled one the right half.
    QImage img(32, 16, QImage::Format_ARGB32);
    img.fill(kNormal);
    QPainter(&img).fillRect(16, 0, 16, 16, kGrey);
    return QPixmap::fromImage(img);
}

/// The box that pixels of `colour` take up in the rendered button.
QRect colourArea(const QImage &img, const QColor &colour)
{
    // Starts as a null rectangle and grows by each matching pixel, so it stays null when the
    // colour is absent.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

/// Leftmost dark pixel of the caption, right of the glyph.
int captionStart(const QImage &img)
{
    // Columns start right of the glyph. The last 4 columns and 6 rows at top and bottom are
    // skipped to keep the bevel out. A pixel counts as caption ink when its grey value is below
    // 110. Returns -1 when no ink is found.
    for (int x = TBitBtn::kGlyphLeft + TBitBtn::kGlyphSize; x < img.width() - 4; ++x)
        for (int y = 6; y < img.height() - 6; ++y)
            if (qGray(img.pixel(x, y)) < 110)
                return x;
    return -1;
}

QImage render(TBitBtn &btn, int width = 135)
{
    // 28 px is the buttons' height, and 135 is the default width used by the main window's
    // buttons.
    btn.resize(width, 28);
    // Converted to ARGB32 so that pixelColor compares exactly with the opaque test colours.
    return btn.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Ink {
    int rightmost = -1;  ///< rightmost dark caption pixel
};

/// The caption's ink right of the glyph, away from the bevel.
Ink ink(const QImage &img)
{
    // Scans a wider vertical band than captionStart, rows 4 to height-4. rightmost stays -1 when
    // no pixel is dark.
    Ink t;
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = TBitBtn::kGlyphLeft + TBitBtn::kGlyphSize; x < img.width() - 3; ++x)
            if (qGray(img.pixel(x, y)) < 110)
                t.rightmost = qMax(t.rightmost, x);
    return t;
}

struct ButtonStateCase {
    bool enabled;
    QColor visible;
    QColor hidden;
};

void PrintTo(const ButtonStateCase &s, std::ostream *os)
{
    *os << (s.enabled ? "enabled" : "disabled");
}

class GlyphTest : public ::testing::TestWithParam<ButtonStateCase> {};

// Vertical centring: a 28 px button minus a 16 px glyph leaves 12 px, split 6 above and 6 below,
// hence y = 6.
TEST_P(GlyphTest, SitsTenPixelsFromTheLeftEdgeVerticallyCentred)
{
    const ButtonStateCase &p = GetParam();
    TBitBtn btn("Koniec");
    btn.setGlyph(testGlyph());
    btn.setEnabled(p.enabled);
    const QImage img = render(btn);
    EXPECT_EQ(colourArea(img, p.visible), QRect(10, 6, 16, 16));
    // The other half of the picture must not show at all, not even partly.
    EXPECT_TRUE(colourArea(img, p.hidden).isNull());
}

INSTANTIATE_TEST_SUITE_P(TBitBtn, GlyphTest,
                         ::testing::Values(ButtonStateCase{true, kNormal, kGrey},
                                           ButtonStateCase{false, kGrey, kNormal}));

TEST(TBitBtn, CaptionStartsAfterTheGlyphAndKeepsItsLeadingSpaces)
{
    TBitBtn noSpaces("Koniec");
    noSpaces.setGlyph(testGlyph());
    TBitBtn withText("   Koniec");
    withText.setGlyph(testGlyph());
    const int x0 = captionStart(render(noSpaces));
    const int x1 = captionStart(render(withText));
    // 4 px after the glyph, give or take the first letter's side bearing.
    EXPECT_GE(x0, TBitBtn::kGlyphLeft + TBitBtn::kGlyphSize + TBitBtn::kGlyphSpacing);
    EXPECT_LE(x0, TBitBtn::kGlyphLeft + TBitBtn::kGlyphSize + TBitBtn::kGlyphSpacing + 2);
    // Leading spaces must move the caption by their own width, within 1 px, rather than being
    // trimmed.
    EXPECT_NEAR(x1 - x0, withText.fontMetrics().horizontalAdvance("   "), 1);
}

TEST(TBitBtn, CaptionTooWideIsNarrowedNotCut)
{
    // Two letters far apart: cutting the caption would lose the second.
    const QString longText = QStringLiteral("W") + QString(40, QLatin1Char(' ')) + QStringLiteral("W");
    TBitBtn btn(longText);
    btn.setGlyph(testGlyph());
    // The width left for the caption on a 130 px button after the glyph and its spacing.
    const int room = 130 - (TBitBtn::kGlyphLeft + TBitBtn::kGlyphSize + TBitBtn::kGlyphSpacing);
    // Without this, a caption that already fits would pass without testing any narrowing.
    ASSERT_GT(btn.fontMetrics().horizontalAdvance(longText), room);
    const Ink narrow = ink(render(btn, 130));
    // The second W must reach the last 6 px before the caption margin and must not cross it: it is
    // drawn narrowed, not dropped.
    EXPECT_GE(narrow.rightmost, 130 - TBitBtn::kCaptionMargin - 6);
    EXPECT_LE(narrow.rightmost, 130 - TBitBtn::kCaptionMargin);
}

}  // namespace
}  // namespace korvena::test
