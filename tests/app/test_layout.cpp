// The two windows' layouts: every control's parent, place, size, caption, font
// and colour, the tab order, and the windows' own settings.
#include "appwindows.h"

#include "app/texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace korvena::test {
namespace {

// Image controls are checked as QLabel, like labels.
enum class K { Panel, Button, Label, GroupBox, Combo, Edit, ScrollBar, Image, Memo };

const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kNavy(0, 0, 128);

// For labels only the top-left corner of geometry is compared, because they size themselves to
// their caption.
struct ControlSpec {
    const char *parent;
    const char *name;
    K kind;
    QRect geometry;
    const char *caption;  ///< label, group box and button captions
    int tab;              ///< place in the parent's tab order, -1 for none
    // An invalid colour (the default) means the label shows the palette's ToolTipBase colour.
    QColor background{};  ///< a label's own colour; none: the tooltip colour
    // checkControls expects a control to be bold exactly when it is 10 pt.
    int points = 8;       ///< font size; the 10 pt headers are bold
};

// The main window, control by control, as the user sees it after start. The
// panels and buttons stand in the client area below the menu bar.
const ControlSpec kMainWindowControls[] = {
    {"ClientArea", "Panel1", K::Panel, {15, 10, 306, 469}, "", 0},
    {"ClientArea", "Panel2", K::Panel, {340, 110, 302, 296}, "", 1},
    {"ClientArea", "Panel3", K::Panel, {340, 10, 300, 94}, "", 2},
    {"ClientArea", "Koniec", K::Button, {507, 450, 135, 28}, "   Koniec programu", 3},
    {"ClientArea", "Oblicz", K::Button, {340, 450, 135, 28}, "            Obliczenia", 4},
    {"ClientArea", "Zapis", K::Button, {507, 415, 135, 28}, " Zapis do notatnika", 5},
    {"ClientArea", "Podglad", K::Button, {340, 415, 135, 28}, " Podgląd notatnika", 6},
    {"Panel1",
     "Label1",
     K::Label,
     {15, 10, 275, 16},
     "                Parametry  wejściowe               ",
     -1,
     kYellow,
     10},
    {"Panel1", "GroupBox1", K::GroupBox, {15, 40, 276, 91}, "Wybór parametrów rury", 0},
    {"Panel1", "GroupBox2", K::GroupBox, {15, 145, 276, 116}, "Dane obliczeniowe", 1},
    {"Panel1", "GroupBox3", K::GroupBox, {15, 285, 276, 156}, "Dobór parametryczny", 2},
    {"GroupBox1", "Label_Typ", K::Label, {15, 25, 80, 13}, "  Typ rury  (PE)    ", -1},  // as FormCreate sets it
    {"GroupBox1", "Label5", K::Label, {15, 60, 121, 13}, "  Średnica rury   Dz [mm]  ", -1},
    {"GroupBox1", "Combo_Typ", K::Combo, {105, 20, 161, 21}, "", 0},
    {"GroupBox1", "Combo_Sred", K::Combo, {145, 55, 121, 21}, "", 1},
    {"GroupBox2", "Label14", K::Label, {10, 25, 121, 13}, " Długość  L [m]                ", -1},
    {"GroupBox2", "Label15", K::Label, {10, 55, 121, 13}, " Przepływ   Q [l/s]            ", -1},
    {"GroupBox2", "Label16", K::Label, {10, 85, 120, 13}, " Strata max.  hm [m]         ", -1},
    {"GroupBox2", "E_long", K::Edit, {145, 20, 96, 21}, "", 0},
    {"GroupBox2", "E_Q", K::Edit, {145, 50, 96, 21}, "", 1},
    {"GroupBox2", "E_Smax", K::Edit, {145, 80, 96, 21}, "", 2},
    {"GroupBox3", "GroupBox4", K::GroupBox, {10, 25, 256, 51}, "Zmiana przepływu Q [l/s]", 0},
    {"GroupBox4", "ScrollBar1", K::ScrollBar, {15, 20, 231, 16}, "", 0},
    {"GroupBox3", "GroupBox5", K::GroupBox, {15, 95, 251, 46}, "Zmiana straty max. hm [m]", 1},
    {"GroupBox5", "ScrollBar2", K::ScrollBar, {15, 20, 226, 16}, "", 0},
    {"Panel2",
     "Label2",
     K::Label,
     {20, 10, 261, 16},
     "                   Wyniki  obliczeń                  ",
     -1,
     kGreen,
     10},
    {"Panel2", "Label7", K::Label, {20, 55, 160, 13}, " Średnice rury  Dz/Dw [mm/mm]   ", -1},
    {"Panel2", "Label8", K::Label, {20, 90, 126, 13}, "  Nr katalogowy Strelvik     ", -1},
    {"Panel2", "Label9", K::Label, {20, 125, 167, 13}, " Strata jednostkowa  i [‰]               ", -1},
    {"Panel2", "Label11", K::Label, {20, 160, 166, 13}, " Strata całkowita  h=L* i  [m sł.w.]  ", -1},
    {"Panel2", "Label10", K::Label, {20, 195, 165, 13}, "  Prędkość  v [m/s]                         ", -1},
    {"Panel2", "Label12", K::Label, {20, 230, 165, 13}, " Chropowatość  k [mm]                   ", -1},
    {"Panel2", "Label13", K::Label, {20, 265, 165, 13}, " Nazwa odcinka projektowego       ", -1},
    {"Panel2", "E_Sred", K::Edit, {190, 50, 91, 21}, "", 0},
    {"Panel2", "E_Nrkat", K::Edit, {155, 85, 126, 21}, "", 1},
    {"Panel2", "E_sjedn", K::Edit, {195, 120, 86, 21}, "", 2},
    {"Panel2", "E_v", K::Edit, {195, 190, 86, 21}, "", 3},
    {"Panel2", "E_scalk", K::Edit, {195, 155, 86, 21}, "", 4},
    {"Panel2", "E_k", K::Edit, {195, 225, 86, 21}, "", 5},
    {"Panel2", "E_nazod", K::Edit, {195, 260, 86, 21}, "", 6},
    {"Panel3", "Image1", K::Image, {4, 4, 292, 86}, "", -1},
};

// The notepad window, in tab order.
const ControlSpec kNotepadWindowControls[] = {
    {"Form2", "bmem", K::Memo, {16, 8, 385, 297}, "", 0},
    {"Form2", "Memo1", K::Memo, {424, 112, 97, 25}, "", 1},
    {"Form2", "Powrot", K::Button, {415, 275, 130, 26}, "  Powrót do obliczeń", 2},
    {"Form2", "TabPrint", K::Button, {415, 40, 130, 26}, "         Wydruk tabeli", 3},
    {"Form2", "TabSave", K::Button, {415, 80, 130, 26}, "            Zapis tabeli", 4},
    {"Form2", "Wydruk", K::Button, {415, 145, 130, 26}, "   Wydruk notatnika", 5},
    {"Form2", "Zapisz", K::Button, {415, 185, 130, 26}, "      Zapis notatnika", 6},
    {"Form2", "Memzer", K::Button, {415, 235, 130, 26}, "Kasowanie notatnika", 7},
};

// Panels, group boxes, labels and images take no focus: they are left out of both tab orders, and
// containers are only walked through.
bool takesFocus(K k)
{
    return k == K::Button || k == K::Combo || k == K::Edit || k == K::ScrollBar || k == K::Memo;
}

/// The tab order the tables give: each parent's controls by their tab
/// number, containers entered where they stand.
template <std::size_t N> QStringList expectedOrder(const ControlSpec (&table)[N], const QString &parent)
{
    // The map orders a parent's children by tab number. A second entry with the same number under
    // one parent would replace the first. Entries with tab -1 are never added.
    std::map<int, const ControlSpec *> children;
    for (const ControlSpec &k : table)
        if (parent == QLatin1String(k.parent) && k.tab >= 0)
            children[k.tab] = &k;
    QStringList order;
    for (const auto &[tab, k] : children) {
        // A container is expanded in place. For example, ClientArea's first entry is Panel1, so
        // the order begins Combo_Typ, Combo_Sred, E_long, E_Q, E_Smax, ScrollBar1, ScrollBar2
        // before Panel2's fields. Panel3 adds nothing, because Image1 has tab -1.
        if (k->kind == K::Panel || k->kind == K::GroupBox)
            order << expectedOrder(table, QLatin1String(k->name));
        else if (takesFocus(k->kind))
            order << QLatin1String(k->name);
    }
    return order;
}

/// The named controls in the order Tab walks through the window.
template <std::size_t N> QStringList tabOrder(QWidget &window, const ControlSpec (&table)[N])
{
    // Only the tables' focus-taking names are kept, so inner widgets in the focus chain, such as a
    // combo box's line edit, do not show up.
    std::set<QString> names;
    for (const ControlSpec &k : table)
        if (takesFocus(k.kind))
            names.insert(QLatin1String(k.name));
    QStringList order;
    QWidget *w = &window;
    // The focus chain is circular, so the walk stops when it arrives back at the window.
    while ((w = w->nextInFocusChain()) != &window) {
        const QString n = w->objectName();
        // A name that comes up again right after itself is recorded once.
        if (names.count(n) && (order.isEmpty() || order.back() != n))
            order << n;
    }
    return order;
}

// Other kinds have no caption and yield an empty string, matching the "" in the tables.
QString captionOf(const QWidget *w, K kind)
{
    switch (kind) {
    case K::Label:
        return static_cast<const QLabel *>(w)->text();
    case K::GroupBox:
        return static_cast<const QGroupBox *>(w)->title();
    case K::Button:
        return static_cast<const QAbstractButton *>(w)->text();
    default:
        return {};
    }
}

bool kindMatches(const QWidget *w, K kind)
{
    switch (kind) {
    case K::Panel:
        return dynamic_cast<const TPanel *>(w);
    case K::Button:
        return dynamic_cast<const TBitBtn *>(w);
    case K::Label:
    case K::Image:
        return dynamic_cast<const QLabel *>(w);
    case K::GroupBox:
        return dynamic_cast<const QGroupBox *>(w);
    case K::Combo:
        return dynamic_cast<const TComboBox *>(w);
    case K::Edit:
        return dynamic_cast<const QLineEdit *>(w);
    case K::ScrollBar:
        return dynamic_cast<const QScrollBar *>(w);
    case K::Memo:
        return dynamic_cast<const QPlainTextEdit *>(w);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QColor pixelAt(QWidget *w, int x, int y)
{
    // QColor built from a QRgb is always opaque, so it compares equal to the opaque table colours.
    // The whole widget is grabbed anew on each call.
    return QColor(w->grab().toImage().pixel(x, y));
}

template <std::size_t N> void checkControls(QWidget &window, const ControlSpec (&table)[N])
{
    for (const ControlSpec &k : table) {
        // Tags every failure with the control's name. An ASSERT failure below returns from
        // checkControls, so later rows go unchecked.
        SCOPED_TRACE(k.name);
        auto *w = window.findChild<QWidget *>(QLatin1String(k.name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(kindMatches(w, k.kind));
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(k.parent));
        EXPECT_EQ(captionOf(w, k.kind), QString::fromUtf8(k.caption));
        if (k.kind == K::Label) {
            // A label stands where the layout puts it and sizes itself to
            // its whole caption, blanks included.
            EXPECT_EQ(w->pos(), k.geometry.topLeft());
            // The label must be as wide as its whole caption, leading and trailing blanks
            // included, with at most 1 px to spare.
            const int text = w->fontMetrics().horizontalAdvance(QString::fromUtf8(k.caption));
            EXPECT_GE(w->width(), text);
            EXPECT_LE(w->width(), text + 1);
            EXPECT_GE(w->height(), w->fontMetrics().height());
        } else {
            EXPECT_EQ(w->geometry(), k.geometry);
        }

        // Every control resolves to the substituted sans font; no fallback.
        EXPECT_EQ(w->fontInfo().family(), "Liberation Sans");
        EXPECT_EQ(w->font().pointSize(), k.points);
        EXPECT_EQ(w->font().bold(), k.points == 10);

        if (k.kind == K::Label) {
            // The band behind the caption's leading spaces.
            const QColor background = k.background.isValid()
                ? k.background
                : QColor(QApplication::palette().color(QPalette::ToolTipBase).rgb());
            // Every label caption in the tables starts with a blank, so the pixel at x = 1,
            // halfway down, is background, not text.
            EXPECT_EQ(pixelAt(w, 1, w->height() / 2), background);
        }
        if (k.kind == K::Button) {
            const QPixmap &g = static_cast<TBitBtn *>(w)->glyph();
            // 32x16 means two 16x16 halves, the same shape as the glyph in the button tests.
            EXPECT_EQ(g.size(), QSize(32, 16));
        }
    }
}

TEST(Layout, MainWindowControlsMatchTheLayout)
{
    AppWindows o;
    o.show();
    checkControls(*o.Form1, kMainWindowControls);
    // The walk starts at ClientArea, the root of the main window's table.
    EXPECT_EQ(tabOrder(*o.Form1, kMainWindowControls), expectedOrder(kMainWindowControls, "ClientArea"));
}

TEST(Layout, NotepadWindowControlsMatchTheLayout)
{
    AppWindows o;
    o.show();
    checkControls(*o.Form2, kNotepadWindowControls);
    EXPECT_EQ(tabOrder(*o.Form2, kNotepadWindowControls), expectedOrder(kNotepadWindowControls, "Form2"));
}

TEST(Layout, MainWindowSettings)
{
    AppWindows o;
    TForm1 &f = *o.Form1;
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("   Strelvik Polska  S.A.                Projektowanie instalacji "
                             "ciśnieniowych   Korvena  V2.07"));
    // The client area below the menu bar; the window is taller by the bar.
    EXPECT_EQ(ui(f).ClientArea->size(), QSize(655, 488));
    // The window is the 655x488 client area plus the menu bar's height. Minimum and maximum sizes
    // equal to the size make it fixed.
    EXPECT_EQ(f.size(), QSize(655, 488 + ui(f).MainMenu->height()));
    EXPECT_EQ(f.minimumSize(), f.size());
    EXPECT_EQ(f.maximumSize(), f.size());
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowIcon().isNull());
    // Centred on the screen before it is first shown.
    const QRect screen = f.screen()->availableGeometry();
    // Checked before the first show. The 2 px allow for rounding when the window is centred.
    EXPECT_LE((f.frameGeometry().center() - screen.center()).manhattanLength(), 2);

    o.show();
    // Navy around the panels, button face inside them.
    EXPECT_EQ(pixelAt(ui(f).ClientArea, 5, 5), kNavy);
    // (8, 8) lies inside Panel1's bevels, on its face.
    EXPECT_EQ(pixelAt(ui(f).Panel1, 8, 8), QColor(QApplication::palette().color(QPalette::Button).rgb()));

    // The logo is the whole picture, stretched into the image.
    ASSERT_NE(ui(f).Image1, nullptr);
    // The full 511x147 picture is scaled into the 292x86 image control, not cropped.
    EXPECT_EQ(ui(f).Image1->pixmap().size(), QSize(511, 147));
    EXPECT_TRUE(ui(f).Image1->hasScaledContents());

    for (QScrollBar *bar : {ui(f).ScrollBar1, ui(f).ScrollBar2}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 1);
        EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    }
    // The maximum is 2000 for the flow bar and 300 for the loss bar. Both start at 1 and move by 1
    // for a step and for a page.
    EXPECT_EQ(ui(f).ScrollBar1->maximum(), 2000);
    EXPECT_EQ(ui(f).ScrollBar2->maximum(), 300);

    ASSERT_NE(ui(f).Timer1, nullptr);
    EXPECT_EQ(ui(f).Timer1->parent(), &f);
    EXPECT_EQ(ui(f).Timer1->interval(), 500);
    // The timer belongs to the main window and is not running after start.
    EXPECT_FALSE(ui(f).Timer1->isActive());

    for (TComboBox *c : {ui(f).Combo_Typ, ui(f).Combo_Sred}) {
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->maxVisibleItems(), 20);
    }
}

TEST(Layout, PanelsHaveARaisedOuterAndALoweredInnerBevel)
{
    AppWindows o;
    o.show();
    QWidget *p = ui(*o.Form1).Panel2;
    const QImage img = p->grab().toImage();
    const QPalette pal = p->palette();
    auto colour = [&](QPalette::ColorRole role) { return QColor(pal.color(role).rgb()); };
    const int w = img.width() - 1;
    const int h = img.height() - 1;
    // Outer bevel: light top-left, dark bottom-right; inner bevel the other way round.
    EXPECT_EQ(QColor(img.pixel(0, h / 2)), colour(QPalette::Light));
    EXPECT_EQ(QColor(img.pixel(w, h / 2)), colour(QPalette::Dark));
    EXPECT_EQ(QColor(img.pixel(w / 2, 1)), colour(QPalette::Light));
    EXPECT_EQ(QColor(img.pixel(2, h / 2)), colour(QPalette::Dark));
    EXPECT_EQ(QColor(img.pixel(w - 2, h / 2)), colour(QPalette::Light));
    EXPECT_EQ(QColor(img.pixel(w / 2, h - 3)), colour(QPalette::Light));
}

TEST(Layout, NoControlTouchesAFrame)
{
    AppWindows o;
    o.show();
    // Every label takes its PVC caption too, the longest the program sets.
    ui(*o.Form1).Label_Typ->setCaption(texts::kTypeCaptionPVC);
    for (const QWidget *w : o.Form1->findChildren<QWidget *>()) {
        const QWidget *parent = w->parentWidget();
        // Hidden controls and separate windows are skipped; a control under any other parent is
        // not checked.
        if (!w->isVisibleTo(o.Form1.get()) || w->isWindow())
            continue;
        SCOPED_TRACE(w->objectName().toStdString() + " in " + parent->objectName().toStdString());
        if (const auto *box = dynamic_cast<const TGroupBox *>(parent)) {
            const int f = TGroupBox::kFrameWidth;
            // A group box's child must stay inside the frame shrunk by the frame width and clear
            // of the caption.
            EXPECT_TRUE(box->frameRect().adjusted(f, f, -f, -f).contains(w->geometry()));
            EXPECT_FALSE(box->captionRect().intersects(w->geometry()));
        } else if (dynamic_cast<const TPanel *>(parent)) {
            // Twice the bevel width: a panel has an outer and an inner bevel.
            const int f = 2 * TPanel::kBevelWidth;
            EXPECT_TRUE(parent->rect().adjusted(f, f, -f, -f).contains(w->geometry()));
        }
    }
}

TEST(Layout, GroupBoxCaptionSitsOnTheFrameLine)
{
    AppWindows o;
    o.show();
    TGroupBox *box = ui(*o.Form1).GroupBox2;
    const QImage img = box->grab().toImage();
    const QPalette pal = box->palette();
    const QColor face(pal.color(QPalette::Window).rgb());
    const QRect frame = box->frameRect();
    const QRect caption = box->captionRect();
    // The frame's top line runs at the caption's middle height...
    EXPECT_NEAR(frame.top(), caption.top() + caption.height() / 2, 1);
    // 10 px right of the caption, the top line is drawn in Dark.
    EXPECT_EQ(QColor(img.pixel(caption.right() + 10, frame.top())), QColor(pal.color(QPalette::Dark).rgb()));
    // ...and is broken where the caption stands: face colour behind the text.
    EXPECT_EQ(QColor(img.pixel(caption.left() + 1, frame.top())), face);
    // Inside, the face colour of the panel.
    EXPECT_EQ(QColor(img.pixel(frame.center())), face);
    // The group box face must match Panel1's, so the boxes do not stand out from their panel.
    EXPECT_EQ(face, QColor(ui(*o.Form1).Panel1->palette().color(QPalette::Window).rgb()));
}

TEST(Layout, OpenSeriesListShowsWholeNames)
{
    // Two long series headers, each followed by one data row, ending with an END record.
    const QByteArray catalogue = "\"RURTYP\",\"PVC - PVC-U SPN 10  (uszcz. tr\xf3jw.) \"\r\n"
                                 "110,3.2,0.01,\"PVC-110\"\r\n"
                                 "\"RURTYP\",\"PVC - PVC-U SPN 16  (uszcz. tr\xf3jw.) \"\r\n"
                                 "110,5.3,0.01,\"PVC-110-16\"\r\n"
                                 "\"END\"\r\n";
    AppWindows o(catalogue);
    o.show();
    TComboBox *combo = ui(*o.Form1).Combo_Typ;
    const QSize closed = combo->size();
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    for (int i = 0; i < combo->count(); ++i) {
        SCOPED_TRACE(combo->itemText(i).toStdString());
        const QRect item = list->visualRect(combo->model()->index(i, 0));
        // Each entry's whole text must fit in the open list's viewport, and each row must be at
        // least as wide as the column's size hint.
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(combo->itemText(i)));
        EXPECT_GE(item.width(), list->sizeHintForColumn(0));
    }
    combo->hidePopup();
    // Only the open list widens; the closed combo box keeps its size.
    EXPECT_EQ(combo->size(), closed);
}

// Accessible names are the label captions with blanks trimmed and inner runs of blanks collapsed.
// For example, " Przepływ   Q [l/s]            " becomes "Przepływ Q [l/s]". The scroll bars take
// their group box titles, and the buttons their captions without the leading blanks.
TEST(Layout, FieldsAreNamedAfterTheirLabelsForScreenReaders)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    const std::pair<QWidget *, const char *> names[] = {
        {ui(f).Combo_Typ, "Typ rury (PE)"},
        {ui(f).Combo_Sred, "Średnica rury Dz [mm]"},
        {ui(f).E_long, "Długość L [m]"},
        {ui(f).E_Q, "Przepływ Q [l/s]"},
        {ui(f).E_Smax, "Strata max. hm [m]"},
        {ui(f).ScrollBar1, "Zmiana przepływu Q [l/s]"},
        {ui(f).ScrollBar2, "Zmiana straty max. hm [m]"},
        {ui(f).E_Sred, "Średnice rury Dz/Dw [mm/mm]"},
        {ui(f).E_Nrkat, "Nr katalogowy Strelvik"},
        {ui(f).E_sjedn, "Strata jednostkowa i [‰]"},
        {ui(f).E_scalk, "Strata całkowita h=L* i [m sł.w.]"},
        {ui(f).E_v, "Prędkość v [m/s]"},
        {ui(f).E_k, "Chropowatość k [mm]"},
        {ui(f).E_nazod, "Nazwa odcinka projektowego"},
        {ui(f).Oblicz, "Obliczenia"},
        {ui(f).Zapis, "Zapis do notatnika"},
    };
    for (const auto &[widget, name] : names) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(name));
    }
    // The series label follows the series; its list is renamed with it.
    AppWindows::choose(ui(f).Combo_Typ, 1);
    // Choosing entry 1 switches the series label to PVC, and the list's accessible name follows
    // it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui(f).Combo_Typ)->text(QAccessible::Name), "Typ rury (PVC)");
    // The labels name their fields: the relation a screen reader follows.
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(ui(f).E_Q);
    const auto labelledBy = edit->relations(QAccessible::Label);
    // Each relation pairs the related interface with its relation type, so first is the label's
    // interface.
    EXPECT_TRUE(std::any_of(labelledBy.begin(), labelledBy.end(),
                            [&](const auto &relation) { return relation.first->object() == ui(f).Label15; }));
    // The captions themselves are unchanged.
    EXPECT_EQ(ui(f).Label15->text(), " Przepływ   Q [l/s]            ");
}

TEST(Layout, DiameterListKeepsItsBuiltEntriesWithoutACatalogue)
{
    // std::nullopt builds the windows without a catalogue.
    AppWindows o(std::nullopt);
    QStringList entries;
    for (int i = 0; i < ui(*o.Form1).Combo_Sred->count(); ++i)
        entries << ui(*o.Form1).Combo_Sred->itemText(i);
    EXPECT_EQ(entries, QStringList({"dowolna", "20", "25", "32", "50"}));
    // The built entries are the same five as in the combo box tests, with "dowolna" selected.
    EXPECT_EQ(ui(*o.Form1).Combo_Sred->ItemIndex(), 0);
}

TEST(Layout, NotepadWindowSettings)
{
    AppWindows o;
    TForm2 &f = *o.Form2;
    EXPECT_EQ(f.windowTitle(), "Notatnik");
    EXPECT_EQ(f.size(), QSize(552, 314));
    EXPECT_EQ(f.minimumSize(), QSize(552, 314));
    // The notepad's size is fixed at 552x314.
    EXPECT_EQ(f.maximumSize(), QSize(552, 314));
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowIcon().isNull());
    // The notepad has an icon of its own, different from the main window's.
    EXPECT_NE(f.windowIcon().cacheKey(), o.Form1->windowIcon().cacheKey());
    // The notepad stays hidden until it is shown.
    EXPECT_FALSE(f.isVisible());

    f.show();
    EXPECT_EQ(pixelAt(&f, 3, 3), QColor(QApplication::palette().color(QPalette::Button).rgb()));
    EXPECT_TRUE(ui(f).bmem->isVisible());
    EXPECT_TRUE(ui(f).bmem->isReadOnly());
    EXPECT_EQ(ui(f).bmem->lineWrapMode(), QPlainTextEdit::NoWrap);
    // bmem is read-only and does not wrap lines. It always shows a vertical scroll bar and never a
    // horizontal one.
    EXPECT_EQ(ui(f).bmem->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(ui(f).bmem->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(ui(f).bmem->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(ui(f).Memo1->isVisible());
    // Memo1 is never shown and keeps its default text "Memo1".
    EXPECT_EQ(ui(f).Memo1->toPlainText(), "Memo1");
}

}  // namespace
}  // namespace korvena::test
