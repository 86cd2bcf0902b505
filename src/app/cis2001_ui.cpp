// The main window's layout: the menu bar, and every control with its place,
// size, caption, colours and tab order. Positions are pixels in the parent's
// client area; the window's own client area is the part below the menu bar.
#include "app/cis2001.h"

#include "app/controls.h"
#include "app/texts.h"
#include "core/limits.h"
#include "core/texts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

namespace korvena {

namespace {

/// The window's client area below its menu bar.
constexpr QSize kClientSize(655, 488);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);

QFont headingFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold);
}

TGroupBox *newGroupBox(QWidget *parent, const QString &name, const QString &title, const QRect &geometry)
{
    auto *box = new TGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLineEdit *newEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

TComboBox *newCombo(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *combo = new TComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    return combo;
}

TScrollBar *newScrollBar(QWidget *parent, const QString &name, const QRect &geometry, int min, int max, int pos)
{
    auto *bar = new TScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setValue(pos);
    // An arrow click and a click beside the thumb both move by one step.
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setCursor(Qt::PointingHandCursor);
    // Like the other controls it is reached with Tab and moved with the keys.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

}  // namespace

void TForm1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    // Fixed single border: minimise and close, no maximise, no resizing.
    SetUpWindow(*this, texts::window::kMainTitle, ProgramIcon(),
                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint, kClientSize, kNavy);

    // The menu bar stands above the client area, which keeps its size: the
    // window grows by the bar's height (buildMenus).
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setGeometry(QRect(QPoint(0, 0), kClientSize));

    auto panel = [](QWidget *parent, const QString &name, const QRect &geometry) {
        auto *p = new TPanel(parent);
        p->setObjectName(name);
        p->setGeometry(geometry);
        return p;
    };
    Panel1 = panel(ClientArea, QStringLiteral("Panel1"), {15, 10, 306, 469});
    Panel2 = panel(ClientArea, QStringLiteral("Panel2"), {340, 110, 302, 296});
    Panel3 = panel(ClientArea, QStringLiteral("Panel3"), {340, 10, 300, 94});
    // Runs only while a field in error blinks.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    // Input side
    Label1 = NewLabel(Panel1, QStringLiteral("Label1"), texts::window::kInputsHeading, {15, 10}, kYellow);
    Label1->setFont(headingFont());
    GroupBox1 = newGroupBox(Panel1, QStringLiteral("GroupBox1"), texts::window::kPipeChoiceGroup, {15, 40, 276, 91});
    GroupBox2 = newGroupBox(Panel1, QStringLiteral("GroupBox2"), texts::window::kInputDataGroup, {15, 145, 276, 116});
    GroupBox3 = newGroupBox(Panel1, QStringLiteral("GroupBox3"), texts::window::kParametricGroup, {15, 285, 276, 156});

    Label_Typ = NewLabel(GroupBox1, QStringLiteral("Label_Typ"), texts::window::kLabelTyp, {15, 25});
    Label5 = NewLabel(GroupBox1, QStringLiteral("Label5"), texts::window::kDiameterLabel, {15, 60});
    Combo_Typ = newCombo(GroupBox1, QStringLiteral("Combo_Typ"), {105, 20, 161, 21});
    Combo_Sred = newCombo(GroupBox1, QStringLiteral("Combo_Sred"), {145, 55, 121, 21});
    // Replaced by the catalogue's diameters once it is loaded.
    Combo_Sred->addItems(
        {texts::kAnyDiameter, QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("50")});

    Label14 = NewLabel(GroupBox2, QStringLiteral("Label14"), texts::window::kLengthLabel, {10, 25});
    Label15 = NewLabel(GroupBox2, QStringLiteral("Label15"), texts::window::kFlowLabel, {10, 55});
    Label16 = NewLabel(GroupBox2, QStringLiteral("Label16"), texts::window::kLossLimitLabel, {10, 85});
    E_long = newEdit(GroupBox2, QStringLiteral("E_long"), {145, 20, 96, 21});
    E_Q = newEdit(GroupBox2, QStringLiteral("E_Q"), {145, 50, 96, 21});
    E_Smax = newEdit(GroupBox2, QStringLiteral("E_Smax"), {145, 80, 96, 21});

    GroupBox4 = newGroupBox(GroupBox3, QStringLiteral("GroupBox4"), texts::window::kFlowBarGroup, {10, 25, 256, 51});
    ScrollBar1 = newScrollBar(GroupBox4, QStringLiteral("ScrollBar1"), {15, 20, 231, 16}, kFlowMin, kFlowMax, kFlowMin);
    GroupBox5 = newGroupBox(GroupBox3, QStringLiteral("GroupBox5"), texts::window::kLossBarGroup, {15, 95, 251, 46});
    ScrollBar2 =
        newScrollBar(GroupBox5, QStringLiteral("ScrollBar2"), {15, 20, 226, 16}, kLossBarMin, kLossBarMax, kLossBarMax);

    // Result side
    Label2 = NewLabel(Panel2, QStringLiteral("Label2"), texts::window::kResultsHeading, {20, 10}, kGreen);
    Label2->setFont(headingFont());
    Label7 = NewLabel(Panel2, QStringLiteral("Label7"), texts::window::kDiametersLabel, {20, 55});
    Label8 = NewLabel(Panel2, QStringLiteral("Label8"), texts::window::kCatalogueNumberLabel, {20, 90});
    Label9 = NewLabel(Panel2, QStringLiteral("Label9"), texts::window::kUnitLossLabel, {20, 125});
    Label11 = NewLabel(Panel2, QStringLiteral("Label11"), texts::window::kTotalLossLabel, {20, 160});
    Label10 = NewLabel(Panel2, QStringLiteral("Label10"), texts::window::kVelocityLabel, {20, 195});
    Label12 = NewLabel(Panel2, QStringLiteral("Label12"), texts::window::kRoughnessLabel, {20, 230});
    Label13 = NewLabel(Panel2, QStringLiteral("Label13"), texts::window::kSectionNameLabel, {20, 265});
    E_Sred = newEdit(Panel2, QStringLiteral("E_Sred"), {190, 50, 91, 21});
    E_Nrkat = newEdit(Panel2, QStringLiteral("E_Nrkat"), {155, 85, 126, 21});
    E_sjedn = newEdit(Panel2, QStringLiteral("E_sjedn"), {195, 120, 86, 21});
    E_v = newEdit(Panel2, QStringLiteral("E_v"), {195, 190, 86, 21});
    E_scalk = newEdit(Panel2, QStringLiteral("E_scalk"), {195, 155, 86, 21});
    E_k = newEdit(Panel2, QStringLiteral("E_k"), {195, 225, 86, 21});
    E_nazod = newEdit(Panel2, QStringLiteral("E_nazod"), {195, 260, 86, 21});

    // Logo, stretched into the panel inside its bevels
    Image1 = new QLabel(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 4, 292, 86);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/logo.png")));

    // The buttons come after the panels in the tab order; creating them
    // last puts them there in the window's focus chain, whose start is where
    // Tab begins.
    Koniec = NewButton(ClientArea, QStringLiteral("Koniec"), texts::window::kKoniec, {507, 450, 135, 28},
                       QStringLiteral(":/glyph_koniec.png"));
    Oblicz = NewButton(ClientArea, QStringLiteral("Oblicz"), texts::window::kOblicz, {340, 450, 135, 28},
                       QStringLiteral(":/glyph_oblicz.png"));
    Zapis = NewButton(ClientArea, QStringLiteral("Zapis"), texts::window::kZapis, {507, 415, 135, 28},
                      QStringLiteral(":/glyph_zapis.png"));
    Podglad = NewButton(ClientArea, QStringLiteral("Podglad"), texts::window::kPodglad, {340, 415, 135, 28},
                        QStringLiteral(":/glyph_podglad.png"));

    // Screen readers name each field after the label beside it, and the
    // bars after their group.
    for (auto [label, field] : {std::pair<TLabel *, QWidget *>{Label_Typ, Combo_Typ},
                                {Label5, Combo_Sred},
                                {Label14, E_long},
                                {Label15, E_Q},
                                {Label16, E_Smax},
                                {Label7, E_Sred},
                                {Label8, E_Nrkat},
                                {Label9, E_sjedn},
                                {Label11, E_scalk},
                                {Label10, E_v},
                                {Label12, E_k},
                                {Label13, E_nazod}})
        label->setBuddy(field);
    ScrollBar1->setAccessibleName(GroupBox4->title());
    ScrollBar2->setAccessibleName(GroupBox5->title());

    buildMenus();

    // Tab order: per parent as laid out, the parents themselves in the
    // window's order (input side, result side, logo, then the buttons).
    SetTabChain({Combo_Typ, Combo_Sred, E_long, E_Q, E_Smax, ScrollBar1, ScrollBar2, E_Sred, E_Nrkat, E_sjedn, E_v,
                 E_scalk, E_k, E_nazod, Koniec, Oblicz, Zapis, Podglad});
}

void TForm1::buildMenus()
{
    namespace m = texts::menu;
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Always in the window, above the client area, whatever the desktop's
    // global menu would do with it.
    MainMenu->setNativeMenuBar(false);
    // The desktop's menu colours, every one of them, none of the window's navy.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask{});
    MainMenu->setPalette(desktop);
    MainMenu->setAutoFillBackground(true);
    // The desktop's menu font, as the menus dropped from the bar have it.
    MainMenu->setFont(QApplication::font());

    auto command = [this](QMenu *menu, const QString &name, const QString &text, const QKeySequence &keys) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            // The key works wherever the focus is in this window.
            addAction(a);
        }
        return a;
    };
    QMenu *file = MainMenu->addMenu(m::kFile);
    file->setObjectName(QStringLiteral("FileMenu"));
    OpenCatalogueAction = command(file, QStringLiteral("OpenCatalogueAction"), m::kOpenCatalogue, {});
    OpenTableAction = command(file, QStringLiteral("OpenTableAction"), m::kOpenTable, {});
    file->addSeparator();
    QuitAction = command(file, QStringLiteral("QuitAction"), m::kQuit, {});
    QMenu *tools = MainMenu->addMenu(m::kTools);
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    SeriesOverviewAction =
        command(tools, QStringLiteral("SeriesOverviewAction"), m::kSeriesOverview, QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu *help = MainMenu->addMenu(m::kHelp);
    help->setObjectName(QStringLiteral("HelpMenu"));
    ManualAction = command(help, QStringLiteral("ManualAction"), m::kManual, QKeySequence(Qt::Key_F1));
    AboutAction = command(help, QStringLiteral("AboutAction"), m::kAbout, {});

    const int bar = MainMenu->sizeHint().height();
    const QSize client = ClientArea->size();
    MainMenu->setGeometry(0, 0, client.width(), bar);
    ClientArea->move(0, bar);
    setFixedSize(client.width(), client.height() + bar);
    CentreOnScreen(*this);
}

}  // namespace korvena
