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

struct Lista {
    Lista()
    {
        combo.addItems({"dowolna", "20", "25", "32", "50"});
        combo.onChange = [this] { ++zmiany; };
    }

    /// The user presses a key in the combo box (or its list).
    static void klawisz(QWidget *w, int key, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    void pisz(const QString &text)
    {
        for (QChar c : text)
            klawisz(combo.lineEdit(), c.toUpper().unicode(), QString(c));
    }

    TComboBox combo;
    int zmiany = 0;
};

struct WyborZKodu {
    int index;
    int itemIndex;
    const char *text;
};

void PrintTo(const WyborZKodu &w, std::ostream *os)
{
    *os << "setItemIndex(" << w.index << ")";
}

class WyborZKoduTest : public ::testing::TestWithParam<WyborZKodu> {};

TEST_P(WyborZKoduTest, RaisesNoChange)
{
    const WyborZKodu &p = GetParam();
    Lista l;
    l.combo.setItemIndex(p.index);
    EXPECT_EQ(l.zmiany, 0);
    EXPECT_EQ(l.combo.ItemIndex(), p.itemIndex);
    EXPECT_EQ(l.combo.currentText(), p.text);
    EXPECT_EQ(l.combo.selectedText(), p.text);
}

INSTANTIATE_TEST_SUITE_P(TComboBox, WyborZKoduTest,
                         ::testing::Values(WyborZKodu{0, 0, "dowolna"}, WyborZKodu{3, 3, "32"},
                                           WyborZKodu{-1, -1, ""},
                                           // Beyond the list: nothing selected, as for -1.
                                           WyborZKodu{5, -1, ""}));

TEST(TComboBox, SelectingAgainFromCodeReplacesTypedText)
{
    Lista l;
    l.combo.setItemIndex(1);
    l.pisz("7");
    l.combo.setItemIndex(1);
    EXPECT_EQ(l.combo.currentText(), "20");
    EXPECT_EQ(l.combo.ItemIndex(), 1);
}

TEST(TComboBox, UserChoiceFromTheListRaisesAChange)
{
    Lista l;
    l.combo.setItemIndex(0);
    l.combo.showPopup();
    QAbstractItemView *view = l.combo.view();
    view->setCurrentIndex(l.combo.model()->index(3, 0));
    Lista::klawisz(view, Qt::Key_Return);
    EXPECT_EQ(l.zmiany, 1);
    EXPECT_EQ(l.combo.ItemIndex(), 3);
    EXPECT_EQ(l.combo.selectedText(), "32");
    EXPECT_EQ(l.combo.currentText(), "32");
}

TEST(TComboBox, UserChoiceWithTheArrowKeyRaisesAChange)
{
    Lista l;
    l.combo.setItemIndex(1);
    Lista::klawisz(&l.combo, Qt::Key_Down);
    EXPECT_EQ(l.zmiany, 1);
    EXPECT_EQ(l.combo.ItemIndex(), 2);
    EXPECT_EQ(l.combo.currentText(), "25");
}

TEST(TComboBox, TypingRaisesAChangeAndLeavesNoEntrySelected)
{
    Lista l;
    l.combo.setItemIndex(1);
    l.combo.lineEdit()->end(false);
    l.pisz("5");
    EXPECT_EQ(l.zmiany, 1);
    EXPECT_EQ(l.combo.ItemIndex(), -1);
    EXPECT_EQ(l.combo.currentText(), "205");
    EXPECT_EQ(l.combo.selectedText(), "");

    // Typing back to an entry's text still selects nothing, and neither
    // Enter nor leaving the field picks the entry behind the user's back.
    Lista::klawisz(l.combo.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(l.zmiany, 2);
    EXPECT_EQ(l.combo.currentText(), "20");
    Lista::klawisz(l.combo.lineEdit(), Qt::Key_Return);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(l.combo.lineEdit(), &out);
    emit l.combo.lineEdit()->editingFinished();
    EXPECT_EQ(l.zmiany, 2);
    EXPECT_EQ(l.combo.ItemIndex(), -1);
    EXPECT_EQ(l.combo.currentText(), "20");
}

TEST(TComboBox, TypingIsNotCompletedFromTheList)
{
    Lista l;
    l.combo.setItemIndex(-1);
    l.pisz("3");
    EXPECT_EQ(l.combo.currentText(), "3");
    EXPECT_EQ(l.combo.ItemIndex(), -1);
}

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
    Lista l;
    EXPECT_EQ(l.combo.view()->sizeHintForRow(0), TComboBox::EntryHeight);
    EXPECT_EQ(l.combo.maxVisibleItems(), 20);
}

// ------------------------------------------------------------ TBitBtn

const QColor Normalny(255, 0, 0);
const QColor Szary(0, 0, 255);

/// A glyph picture whose halves are easy to tell apart.
QPixmap glyfTestowy()
{
    QImage img(32, 16, QImage::Format_ARGB32);
    img.fill(Normalny);
    QPainter(&img).fillRect(16, 0, 16, 16, Szary);
    return QPixmap::fromImage(img);
}

/// The box that pixels of `kolor` take up in the rendered button.
QRect obszarKoloru(const QImage &img, const QColor &kolor)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == kolor)
                r |= QRect(x, y, 1, 1);
    return r;
}

/// Leftmost dark pixel of the caption, right of the glyph.
int poczatekNapisu(const QImage &img)
{
    for (int x = TBitBtn::GlyphLeft + TBitBtn::GlyphSize; x < img.width() - 4; ++x)
        for (int y = 6; y < img.height() - 6; ++y)
            if (qGray(img.pixel(x, y)) < 110)
                return x;
    return -1;
}

QImage narysuj(TBitBtn &btn, int width = 135)
{
    btn.resize(width, 28);
    return btn.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Tusz {
    int prawy = -1;  ///< rightmost dark caption pixel
};

/// The caption's ink right of the glyph, away from the bevel.
Tusz tusz(const QImage &img)
{
    Tusz t;
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = TBitBtn::GlyphLeft + TBitBtn::GlyphSize; x < img.width() - 3; ++x)
            if (qGray(img.pixel(x, y)) < 110)
                t.prawy = qMax(t.prawy, x);
    return t;
}

struct StanPrzycisku {
    bool enabled;
    QColor widoczny;
    QColor ukryty;
};

void PrintTo(const StanPrzycisku &s, std::ostream *os)
{
    *os << (s.enabled ? "enabled" : "disabled");
}

class GlyfTest : public ::testing::TestWithParam<StanPrzycisku> {};

TEST_P(GlyfTest, SitsTenPixelsFromTheLeftEdgeVerticallyCentred)
{
    const StanPrzycisku &p = GetParam();
    TBitBtn btn("Koniec");
    btn.setGlyph(glyfTestowy());
    btn.setEnabled(p.enabled);
    const QImage img = narysuj(btn);
    EXPECT_EQ(obszarKoloru(img, p.widoczny), QRect(10, 6, 16, 16));
    EXPECT_TRUE(obszarKoloru(img, p.ukryty).isNull());
}

INSTANTIATE_TEST_SUITE_P(TBitBtn, GlyfTest,
                         ::testing::Values(StanPrzycisku{true, Normalny, Szary},
                                           StanPrzycisku{false, Szary, Normalny}));

TEST(TBitBtn, CaptionStartsAfterTheGlyphAndKeepsItsLeadingSpaces)
{
    TBitBtn bez("Koniec");
    bez.setGlyph(glyfTestowy());
    TBitBtn ze("   Koniec");
    ze.setGlyph(glyfTestowy());
    const int x0 = poczatekNapisu(narysuj(bez));
    const int x1 = poczatekNapisu(narysuj(ze));
    // 4 px after the glyph, give or take the first letter's side bearing.
    EXPECT_GE(x0, TBitBtn::GlyphLeft + TBitBtn::GlyphSize + TBitBtn::GlyphSpacing);
    EXPECT_LE(x0, TBitBtn::GlyphLeft + TBitBtn::GlyphSize + TBitBtn::GlyphSpacing + 2);
    EXPECT_NEAR(x1 - x0, ze.fontMetrics().horizontalAdvance("   "), 1);
}

TEST(TBitBtn, CaptionTooWideIsNarrowedNotCut)
{
    // Two letters far apart: cutting the caption would lose the second.
    const QString dlugi = QStringLiteral("W") + QString(40, QLatin1Char(' ')) + QStringLiteral("W");
    TBitBtn btn(dlugi);
    btn.setGlyph(glyfTestowy());
    const int miejsce = 130 - (TBitBtn::GlyphLeft + TBitBtn::GlyphSize + TBitBtn::GlyphSpacing);
    ASSERT_GT(btn.fontMetrics().horizontalAdvance(dlugi), miejsce);
    const Tusz waski = tusz(narysuj(btn, 130));
    EXPECT_GE(waski.prawy, 130 - TBitBtn::CaptionMargin - 6);
    EXPECT_LE(waski.prawy, 130 - TBitBtn::CaptionMargin);
}

}  // namespace
}  // namespace korvena::test
