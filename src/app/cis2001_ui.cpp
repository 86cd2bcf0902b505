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
    ui.ClientArea = new QWidget(this);
    ui.ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ui.ClientArea->setGeometry(QRect(QPoint(0, 0), kClientSize));

    auto panel = [](QWidget *parent, const QString &name, const QRect &geometry) {
        auto *p = new TPanel(parent);
        p->setObjectName(name);
        p->setGeometry(geometry);
        return p;
    };
    ui.Panel1 = panel(ui.ClientArea, QStringLiteral("Panel1"), {15, 10, 306, 469});
    ui.Panel2 = panel(ui.ClientArea, QStringLiteral("Panel2"), {340, 110, 302, 296});
    ui.Panel3 = panel(ui.ClientArea, QStringLiteral("Panel3"), {340, 10, 300, 94});
    // Runs only while a field in error blinks.
    ui.Timer1 = new QTimer(this);
    ui.Timer1->setObjectName(QStringLiteral("Timer1"));
    ui.Timer1->setInterval(500);

    // Input side
    ui.Label1 = NewLabel(ui.Panel1, QStringLiteral("Label1"), texts::window::kInputsHeading, {15, 10}, kYellow);
    ui.Label1->setFont(headingFont());
    ui.GroupBox1 =
        newGroupBox(ui.Panel1, QStringLiteral("GroupBox1"), texts::window::kPipeChoiceGroup, {15, 40, 276, 91});
    ui.GroupBox2 =
        newGroupBox(ui.Panel1, QStringLiteral("GroupBox2"), texts::window::kInputDataGroup, {15, 145, 276, 116});
    ui.GroupBox3 =
        newGroupBox(ui.Panel1, QStringLiteral("GroupBox3"), texts::window::kParametricGroup, {15, 285, 276, 156});

    ui.Label_Typ = NewLabel(ui.GroupBox1, QStringLiteral("Label_Typ"), texts::window::kLabelTyp, {15, 25});
    ui.Label5 = NewLabel(ui.GroupBox1, QStringLiteral("Label5"), texts::window::kDiameterLabel, {15, 60});
    ui.Combo_Typ = newCombo(ui.GroupBox1, QStringLiteral("Combo_Typ"), {105, 20, 161, 21});
    ui.Combo_Sred = newCombo(ui.GroupBox1, QStringLiteral("Combo_Sred"), {145, 55, 121, 21});
    // Replaced by the catalogue's diameters once it is loaded.
    ui.Combo_Sred->addItems(
        {texts::kAnyDiameter, QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("50")});

    ui.Label14 = NewLabel(ui.GroupBox2, QStringLiteral("Label14"), texts::window::kLengthLabel, {10, 25});
    ui.Label15 = NewLabel(ui.GroupBox2, QStringLiteral("Label15"), texts::window::kFlowLabel, {10, 55});
    ui.Label16 = NewLabel(ui.GroupBox2, QStringLiteral("Label16"), texts::window::kLossLimitLabel, {10, 85});
    ui.E_long = newEdit(ui.GroupBox2, QStringLiteral("E_long"), {145, 20, 96, 21});
    ui.E_Q = newEdit(ui.GroupBox2, QStringLiteral("E_Q"), {145, 50, 96, 21});
    ui.E_Smax = newEdit(ui.GroupBox2, QStringLiteral("E_Smax"), {145, 80, 96, 21});

    ui.GroupBox4 =
        newGroupBox(ui.GroupBox3, QStringLiteral("GroupBox4"), texts::window::kFlowBarGroup, {10, 25, 256, 51});
    ui.ScrollBar1 =
        newScrollBar(ui.GroupBox4, QStringLiteral("ScrollBar1"), {15, 20, 231, 16}, kFlowMin, kFlowMax, kFlowMin);
    ui.GroupBox5 =
        newGroupBox(ui.GroupBox3, QStringLiteral("GroupBox5"), texts::window::kLossBarGroup, {15, 95, 251, 46});
    ui.ScrollBar2 = newScrollBar(ui.GroupBox5, QStringLiteral("ScrollBar2"), {15, 20, 226, 16}, kLossBarMin,
                                 kLossBarMax, kLossBarMax);

    // Result side
    ui.Label2 = NewLabel(ui.Panel2, QStringLiteral("Label2"), texts::window::kResultsHeading, {20, 10}, kGreen);
    ui.Label2->setFont(headingFont());
    ui.Label7 = NewLabel(ui.Panel2, QStringLiteral("Label7"), texts::window::kDiametersLabel, {20, 55});
    ui.Label8 = NewLabel(ui.Panel2, QStringLiteral("Label8"), texts::window::kCatalogueNumberLabel, {20, 90});
    ui.Label9 = NewLabel(ui.Panel2, QStringLiteral("Label9"), texts::window::kUnitLossLabel, {20, 125});
    ui.Label11 = NewLabel(ui.Panel2, QStringLiteral("Label11"), texts::window::kTotalLossLabel, {20, 160});
    ui.Label10 = NewLabel(ui.Panel2, QStringLiteral("Label10"), texts::window::kVelocityLabel, {20, 195});
    ui.Label12 = NewLabel(ui.Panel2, QStringLiteral("Label12"), texts::window::kRoughnessLabel, {20, 230});
    ui.Label13 = NewLabel(ui.Panel2, QStringLiteral("Label13"), texts::window::kSectionNameLabel, {20, 265});
    ui.E_Sred = newEdit(ui.Panel2, QStringLiteral("E_Sred"), {190, 50, 91, 21});
    ui.E_Nrkat = newEdit(ui.Panel2, QStringLiteral("E_Nrkat"), {155, 85, 126, 21});
    ui.E_sjedn = newEdit(ui.Panel2, QStringLiteral("E_sjedn"), {195, 120, 86, 21});
    ui.E_v = newEdit(ui.Panel2, QStringLiteral("E_v"), {195, 190, 86, 21});
    ui.E_scalk = newEdit(ui.Panel2, QStringLiteral("E_scalk"), {195, 155, 86, 21});
    ui.E_k = newEdit(ui.Panel2, QStringLiteral("E_k"), {195, 225, 86, 21});
    ui.E_nazod = newEdit(ui.Panel2, QStringLiteral("E_nazod"), {195, 260, 86, 21});

    // Logo, stretched into the panel inside its bevels
    ui.Image1 = new QLabel(ui.Panel3);
    ui.Image1->setObjectName(QStringLiteral("Image1"));
    ui.Image1->setGeometry(4, 4, 292, 86);
    ui.Image1->setScaledContents(true);
    ui.Image1->setPixmap(QPixmap(QStringLiteral(":/logo.png")));

    // The buttons come after the panels in the tab order; creating them
    // last puts them there in the window's focus chain, whose start is where
    // Tab begins.
    ui.Koniec = NewButton(ui.ClientArea, QStringLiteral("Koniec"), texts::window::kKoniec, {507, 450, 135, 28},
                          QStringLiteral(":/glyph_koniec.png"));
    ui.Oblicz = NewButton(ui.ClientArea, QStringLiteral("Oblicz"), texts::window::kOblicz, {340, 450, 135, 28},
                          QStringLiteral(":/glyph_oblicz.png"));
    ui.Zapis = NewButton(ui.ClientArea, QStringLiteral("Zapis"), texts::window::kZapis, {507, 415, 135, 28},
                         QStringLiteral(":/glyph_zapis.png"));
    ui.Podglad = NewButton(ui.ClientArea, QStringLiteral("Podglad"), texts::window::kPodglad, {340, 415, 135, 28},
                           QStringLiteral(":/glyph_podglad.png"));

    // Screen readers name each field after the label beside it, and the
    // bars after their group.
    for (auto [label, field] : {std::pair<TLabel *, QWidget *>{ui.Label_Typ, ui.Combo_Typ},
                                {ui.Label5, ui.Combo_Sred},
                                {ui.Label14, ui.E_long},
                                {ui.Label15, ui.E_Q},
                                {ui.Label16, ui.E_Smax},
                                {ui.Label7, ui.E_Sred},
                                {ui.Label8, ui.E_Nrkat},
                                {ui.Label9, ui.E_sjedn},
                                {ui.Label11, ui.E_scalk},
                                {ui.Label10, ui.E_v},
                                {ui.Label12, ui.E_k},
                                {ui.Label13, ui.E_nazod}})
        label->setBuddy(field);
    ui.ScrollBar1->setAccessibleName(ui.GroupBox4->title());
    ui.ScrollBar2->setAccessibleName(ui.GroupBox5->title());

    buildMenus();

    // Tab order: per parent as laid out, the parents themselves in the
    // window's order (input side, result side, logo, then the buttons).
    SetTabChain({ui.Combo_Typ, ui.Combo_Sred, ui.E_long, ui.E_Q, ui.E_Smax, ui.ScrollBar1, ui.ScrollBar2, ui.E_Sred,
                 ui.E_Nrkat, ui.E_sjedn, ui.E_v, ui.E_scalk, ui.E_k, ui.E_nazod, ui.Koniec, ui.Oblicz, ui.Zapis,
                 ui.Podglad});
}

void TForm1::buildMenus()
{
    namespace m = texts::menu;
    ui.MainMenu = new QMenuBar(this);
    ui.MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Always in the window, above the client area, whatever the desktop's
    // global menu would do with it.
    ui.MainMenu->setNativeMenuBar(false);
    // The desktop's menu colours, every one of them, none of the window's navy.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask{});
    ui.MainMenu->setPalette(desktop);
    ui.MainMenu->setAutoFillBackground(true);
    // The desktop's menu font, as the menus dropped from the bar have it.
    ui.MainMenu->setFont(QApplication::font());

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
    QMenu *file = ui.MainMenu->addMenu(m::kFile);
    file->setObjectName(QStringLiteral("FileMenu"));
    ui.OpenCatalogueAction = command(file, QStringLiteral("OpenCatalogueAction"), m::kOpenCatalogue, {});
    ui.OpenTableAction = command(file, QStringLiteral("OpenTableAction"), m::kOpenTable, {});
    file->addSeparator();
    ui.NewProjectAction = command(file, QStringLiteral("NewProjectAction"), m::kNewProject, {});
    ui.OpenProjectAction = command(file, QStringLiteral("OpenProjectAction"), m::kOpenProject, {});
    ui.RecentProjectsMenu = file->addMenu(m::kRecentProjects);
    ui.RecentProjectsMenu->setObjectName(QStringLiteral("RecentProjectsMenu"));
    file->addSeparator();
    ui.QuitAction = command(file, QStringLiteral("QuitAction"), m::kQuit, {});
    QMenu *tools = ui.MainMenu->addMenu(m::kTools);
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    ui.SeriesOverviewAction =
        command(tools, QStringLiteral("SeriesOverviewAction"), m::kSeriesOverview, QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.ProjectWindowAction =
        command(tools, QStringLiteral("ProjectWindowAction"), m::kProjectWindow, QKeySequence(Qt::CTRL | Qt::Key_J));
    QMenu *help = ui.MainMenu->addMenu(m::kHelp);
    help->setObjectName(QStringLiteral("HelpMenu"));
    ui.ManualAction = command(help, QStringLiteral("ManualAction"), m::kManual, QKeySequence(Qt::Key_F1));
    ui.AboutAction = command(help, QStringLiteral("AboutAction"), m::kAbout, {});

    const int bar = ui.MainMenu->sizeHint().height();
    const QSize client = ui.ClientArea->size();
    ui.MainMenu->setGeometry(0, 0, client.width(), bar);
    ui.ClientArea->move(0, bar);
    setFixedSize(client.width(), client.height() + bar);
    CentreOnScreen(*this);
}

}  // namespace korvena
