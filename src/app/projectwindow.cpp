// The installation project's window: building it, the editing commands as
// undo steps, the recalculation after each, and the project's files.
#include "app/projectwindow.h"

#include "app/cis2001.h"
#include "app/controls/accessiblecombobox.h"
#include "app/controls/windowsetup.h"
#include "app/projecttreemodel.h"
#include "app/seriesoverview.h"
#include "app/texts.h"
#include "chart/projectschematic.h"
#include "core/catalogue/catalogue.h"
#include "core/io/samefile.h"
#include "core/io/savefile.h"
#include "core/io/userfiles.h"
#include "core/notepad/notepad.h"
#include "core/notepad/tablefile.h"
#include "core/print/projectreport.h"
#include "core/project/edits.h"
#include "core/project/outlets.h"
#include "core/project/projectexport.h"
#include "core/project/projectfile.h"
#include "core/sizing/seriesindex.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/pdffile.h"
#include "platform/printerchooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QSpinBox>
#include <QSplitter>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace korvena {

using namespace project;

namespace {

namespace t = texts::projectwindow;
namespace lay = projectlayout;

/// The window's object name among the main window's children.
const QString kObjectName = QStringLiteral("ProjectWindow");
// Settings key under which the list of recent project paths is stored in the ini file.
const QString kRecentKey = QStringLiteral("recent");

// Green for a supply reserve; the red is shared by a shortfall and by the message label's errors.
const QColor kReserveText(0, 128, 0);
const QColor kShortText(200, 0, 0);

/// One edit of the project: the states before and after it, with the
/// section selected in each.
/// One undo step: what the edit changed, applied to the project on show.
class ProjectStep final : public QUndoCommand {
public:
    // The change is the one ChangeBetween computed from the project before and after the edit.
    // QUndoStack::push calls redo at once, so pushing a step is what applies the edit to the
    // window.
    ProjectStep(ProjectWindow &window, const QString &text, ProjectChange change, QString selectBefore,
                QString selectAfter)
        : QUndoCommand(text), m_window(window), m_change(std::move(change)), m_selectBefore(std::move(selectBefore)),
          m_selectAfter(std::move(selectAfter))
    {}

    // Starts from the window's current document, which the stack's order guarantees is the state
    // after this step, reverts the change and reselects what was selected before the edit.
    void undo() override
    {
        Project project = m_window.projectDocument();
        RevertChange(project, m_change);
        m_window.applyState(project, m_selectBefore);
    }
    // Runs on push as well as on redo, applying the change and selecting the section chosen for
    // after the edit.
    void redo() override
    {
        Project project = m_window.projectDocument();
        ApplyChange(project, m_change);
        m_window.applyState(project, m_selectAfter);
    }

private:
    // The window owns the undo stack that holds this step, and every undo or redo goes through its
    // applyState.
    ProjectWindow &m_window;
    ProjectChange m_change;
    QString m_selectBefore;
    QString m_selectAfter;
};

// Strips mnemonic ampersands so a screen reader hears "Name" rather than "&Name".
QString Spoken(const QString &caption)
{
    return QString(caption).remove(u'&');
}

/// Adds `field` to `form` under its label; the label's mnemonic moves the
/// focus into it and screen readers call it by the label.
void AddRow(QFormLayout *form, const QString &caption, QWidget *field)
{
    // The accessible name comes from the caption without its ampersand, while the label keeps it
    // for the mnemonic.
    field->setAccessibleName(Spoken(caption));
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    form->addRow(label, field);
}

/// A field with a check box or a list before it, on one row of `form`
/// under the label of the first (the second has a name of its own).
void AddPairRow(QFormLayout *form, const QString &caption, QWidget *first, QWidget *second)
{
    // Named first: a list's accessible interface is made (and kept) once it
    // is put into a layout.
    first->setAccessibleName(Spoken(caption));
    // A plain container holds both widgets, so the form treats the pair as a single field.
    auto *row = new QWidget(first->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    // Stretch factor 1 gives the second widget all the spare width, and the check box or list
    // keeps its natural size.
    layout->addWidget(second, 1);
    auto *label = new QLabel(caption, row);
    label->setBuddy(first);
    form->addRow(label, row);
}

/// A table of `columns` on rows of its own below its caption, the first
/// column taking the room; the caption's key moves into it, and screen
/// readers call it by the caption.
QTableWidget *FormTable(QFormLayout *form, const QString &caption, const QStringList &columns)
{
    // The table is created on the form's page, the widget that the scroll area scrolls.
    QWidget *page = form->parentWidget();
    auto *table = new QTableWidget(0, static_cast<int>(columns.size()), page);
    table->setAccessibleName(Spoken(caption));
    table->setHorizontalHeaderLabels(columns);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the first, which takes the remaining width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setMinimumHeight(90);
    auto *label = new QLabel(caption, page);
    label->setBuddy(table);
    // Caption and table each take a full row, so the table spans the form's whole width.
    form->addRow(label);
    form->addRow(table);
    return table;
}

/// Buttons side by side on a row of `form`, from the left.
void AddButtonRow(QFormLayout *form, std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    form->addRow(row);
}

/// A page of the editor: a form that scrolls when the window is low.
QFormLayout *ScrollingForm(QScrollArea *&scroll, QWidget *&page)
{
    // The caller fills the returned form and must then hand the page to scroll->setWidget; before
    // that the scroll area shows nothing.
    scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its fields take the keyboard, and it scrolls to the one that has it;
    // the page itself is no stop of its own, nameless to a screen reader.
    scroll->setFocusPolicy(Qt::NoFocus);
    page = new QWidget(scroll);
    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

// Both format with the user's decimal separator; Number uses the general form, so 2.0 reads "2",
// while Fixed always shows the given number of decimals.
QString Number(double value)
{
    return FormatGeneral(value, DecimalSeparator());
}

QString Fixed(double value, int decimals)
{
    return FormatFixed(value, 15, decimals, DecimalSeparator());
}

/// A new project: its root, the connection, in the catalogue's first series.
Project NewProject(const CatalogueLoad *catalogue)
{
    // A single section with id "1" and no parent. A null or empty catalogue leaves the root's
    // series empty.
    Project p;
    Section root;
    root.id = QStringLiteral("1");
    root.name = t::kRootName;
    if (catalogue && !catalogue->entries.isEmpty())
        root.series = SeriesNameFromEntry(catalogue->entries.front());
    p.sections.push_back(root);
    return p;
}

/// The state folder per the XDG base directories: $XDG_STATE_HOME, or
/// ~/.local/state when it is unset or not absolute.
QString XdgFolder(const char *variable, const QString &fallback)
{
    // A relative value is ignored just like an unset one; the fallback is taken relative to the
    // home folder.
    QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return set;
    return QDir::home().filePath(fallback);
}

}  // namespace

// ---------------------------------------------------------------- schematic

/// The schematic in the view: the window's layout painted in the scene's
/// coordinates, which are the layout's units, with the selected section's
/// box outlined.
class SchematicItem final : public QGraphicsItem {
public:
    // Holds a reference to the window's m_layout, so the window must call relayout after each
    // reassignment. The extended style option makes Qt fill exposedRect, which lets the painter
    // draw only the damaged part.
    explicit SchematicItem(const SchematicLayout &layout) : m_layout(layout) { setFlag(ItemUsesExtendedStyleOption); }

    QRectF boundingRect() const override { return m_bounds; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget * /*widget*/) override
    {
        PaintSchematicUnits(*painter, m_layout, option->exposedRect);
        // The selection is -1 when nothing is chosen, or may be stale after a new layout; either
        // way no outline is drawn.
        if (m_selected < 0 || m_selected >= static_cast<int>(m_layout.nodes.size()))
            return;
        QPen pen(QApplication::palette().color(QPalette::Highlight), kOutlineWidth);
        // A cosmetic pen stays kOutlineWidth pixels wide at every zoom, so the outline never
        // swells or vanishes.
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The outline sits a quarter of the slot gap outside the box on each side, so it does not
        // cover the box's own border.
        const double gap = kSchematicSlotGap / 4;
        painter->drawRect(m_layout.nodes[static_cast<size_t>(m_selected)].box.adjusted(-gap, -gap, gap, gap));
    }

    /// The layout has changed: its extent and its picture.
    void relayout(int selected)
    {
        // Qt needs prepareGeometryChange before the bounding rectangle changes, or the scene keeps
        // indexing and repainting the old extent.
        prepareGeometryChange();
        m_bounds = m_layout.nodes.empty() ? QRectF() : SchematicExtent(m_layout);
        m_selected = selected;
        update();
    }

    // A repaint is requested only when the selected node actually changes.
    void select(int node)
    {
        if (node == m_selected)
            return;
        m_selected = node;
        update();
    }

private:
    /// The outline's width [pixels, at any zoom].
    static constexpr int kOutlineWidth = 3;

    const SchematicLayout &m_layout;
    QRectF m_bounds;
    int m_selected = -1;
};

// ---------------------------------------------------------------- places

ProjectPlaces ProjectPlaces::fromEnvironment()
{
    // Settings go under the config folder and the autosave under the state folder, so with
    // XDG_CONFIG_HOME unset the list lives in ~/.config/korvena/projects.ini.
    const QString config = XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    const QString state = XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    return {QDir(config).filePath(QStringLiteral("korvena/projects.ini")),
            QDir(state).filePath(QStringLiteral("korvena"))};
}

QString ProjectPlaces::autosaveFile() const
{
    return QDir(stateFolder).filePath(QStringLiteral("autosave.kvproj"));
}

QString ProjectPlaces::autosaveOriginFile() const
{
    return QDir(stateFolder).filePath(QStringLiteral("autosave.origin"));
}

// Empty entries are dropped and the list is cut to kRecentProjectsMax.
QStringList RecentProjects(const ProjectPlaces &places)
{
    const QSettings settings(places.settingsFile, QSettings::IniFormat);
    QStringList list = settings.value(kRecentKey).toStringList();
    list.removeAll(QString());
    return list.mid(0, lay::kRecentProjectsMax);
}

void FillRecentProjectsMenu(QMenu &menu, MessageBoxes &boxes, const std::function<void(const QString &)> &open)
{
    menu.clear();
    // Re-read from the settings file on every fill, so a save made through another path shows up
    // the next time the menu opens.
    const QStringList recent = RecentProjects(ProjectPlaces::fromEnvironment());
    if (recent.isEmpty())
        menu.addAction(t::kNoRecent)->setEnabled(false);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString &path = recent[i];
        // Entries are numbered from 1 as mnemonics, each path shown with native separators; each
        // action keeps its own copy of the path.
        QAction *a = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        QObject::connect(a, &QAction::triggered, &menu, GuardedSlot(boxes, [open, path] { open(path); }));
    }
}

// The absolute path moves to the front with no duplicate, so [a, b] after opening b becomes [b,
// a]; anything past the maximum falls off the end.
void AddRecentProject(const ProjectPlaces &places, const QString &path)
{
    QStringList list = RecentProjects(places);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings settings(places.settingsFile, QSettings::IniFormat);
    settings.setValue(kRecentKey, list.mid(0, lay::kRecentProjectsMax));
}

// ---------------------------------------------------------------- building

ProjectWindow::ProjectWindow(SharedState &shared, DesktopServices &platform, QWidget *parent)
    : QMainWindow(parent, Qt::Window), shared(shared), platform(platform), m_places(ProjectPlaces::fromEnvironment())
{
    // The stack and model exist before the widgets are built, because the tree takes the model and
    // the edit menu's commands use the stack.
    setObjectName(kObjectName);
    m_undo = new QUndoStack(this);
    m_model = new ProjectTreeModel(this);
    buildWindow();
    buildMenus();
    connectEditor();
    connectSettings();

    QString cataloguePath;
    QString error;
    // An empty project has no catalogue of its own, so the shared catalogue file is tried. If it
    // cannot be read, an empty catalogue stands in and the error appears in the message line.
    std::unique_ptr<CatalogueLoad> catalogue = catalogueFor(Project{}, {}, cataloguePath, error);
    if (!catalogue)
        catalogue = std::make_unique<CatalogueLoad>();
    useCatalogue(std::move(catalogue), cataloguePath);
    takeProject(NewProject(m_catalogue.get()), {}, false);
    showMessage(error);

    // Connected only after the first project is taken, which updates the title and actions itself.
    connect(m_undo, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { updateActions(); });
    ui.autosaveTimer = new QTimer(this);
    ui.autosaveTimer->setInterval(lay::kAutosaveInterval);
    // The timer fires autosave at a fixed interval; autosave itself skips saving when nothing is
    // unsaved.
    connect(ui.autosaveTimer, &QTimer::timeout, this, GuardedSlot(platform.boxes, [this] { autosave(); }));
    ui.autosaveTimer->start();
}

ProjectWindow::~ProjectWindow()
{
    // The stack empties itself as it goes, and the fields being taken down
    // lose the focus: the window is past showing or taking either.
    m_filling = true;
    // Without the disconnect, the stack's signals during teardown would reach updateTitle and
    // updateActions on half-destroyed widgets.
    disconnect(m_undo, nullptr, this, nullptr);
    // Their events while they are taken down are none of the window's.
    m_schematicViewport->removeEventFilter(this);
    ui.notesField->removeEventFilter(this);
    // The widgets are deleted here, while the members their handlers use still exist, rather than
    // later with the QObject children.
    delete centralWidget();
    // The schematic's item paints the window's layout: gone before it.
    delete m_scene;
}

void ProjectWindow::buildWindow()
{
    // The main window's navy and its classic font are not passed on.
    setPalette(QApplication::palette());
    setFont(QApplication::font());
    InstallAccessibleComboBoxes();

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(lay::kMargin, lay::kMargin, lay::kMargin, lay::kMargin);

    ui.tree = new QTreeView(central);
    // The model is owned by the window, not by the view.
    ui.tree->setModel(m_model);
    ui.tree->setAccessibleName(t::kTreeName);
    ui.tree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.tree->setUniformRowHeights(true);
    ui.tree->setAllColumnsShowFocus(true);
    ui.tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column sizes to its contents, so wide figures add a horizontal scroll bar instead of
    // squeezing the last column.
    ui.tree->header()->setStretchLastSection(false);
    ui.tree->setMinimumWidth(320);

    ui.tabs = new QTabWidget(central);
    ui.tabs->addTab(buildSectionEditor(), t::kSectionTab);
    ui.tabs->addTab(buildSettingsEditor(), t::kSettingsTab);

    // The scene is a child of the window, not of the central widget, so the destructor has to
    // delete it on its own.
    m_scene = new QGraphicsScene(this);
    // The item draws from m_layout by reference, and rebuildSchematic refreshes it after every
    // recalculation.
    m_schematicItem = new SchematicItem(m_layout);
    m_scene->addItem(m_schematicItem);
    ui.schematicView = new QGraphicsView(m_scene, central);
    ui.schematicView->setAccessibleName(t::kSchematicName);
    // The schematic's colours are those of paper.
    ui.schematicView->setBackgroundBrush(Qt::white);
    ui.schematicView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Zooming keeps the scene point under the mouse cursor in place.
    ui.schematicView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    ui.schematicView->setMinimumHeight(120);
    m_schematicViewport = ui.schematicView->viewport();
    // The filter picks up clicks to select, Ctrl+wheel to zoom, and resizes to refit the
    // schematic.
    m_schematicViewport->installEventFilter(this);

    ui.leftSplitter = new QSplitter(Qt::Vertical, central);
    ui.leftSplitter->addWidget(ui.tree);
    ui.leftSplitter->addWidget(ui.schematicView);
    // Tree and schematic share extra height evenly, while the outer splitter gives all extra width
    // to the left side and none to the editor tabs.
    ui.leftSplitter->setStretchFactor(0, 1);
    ui.leftSplitter->setStretchFactor(1, 1);
    ui.leftSplitter->setChildrenCollapsible(false);

    ui.splitter = new QSplitter(Qt::Horizontal, central);
    ui.splitter->addWidget(ui.leftSplitter);
    ui.splitter->addWidget(ui.tabs);
    ui.splitter->setStretchFactor(0, 1);
    ui.splitter->setStretchFactor(1, 0);
    ui.splitter->setChildrenCollapsible(false);
    outer->addWidget(ui.splitter, 1);
    outer->addWidget(buildStatusLine());
    setCentralWidget(central);

    // The chain names widgets created by both editor pages, so it has to follow the calls that
    // build them.
    SetTabChain({ui.tree,
                 ui.schematicView,
                 ui.tabs,
                 ui.nameField,
                 ui.seriesBox,
                 ui.diameterBox,
                 ui.lengthField,
                 ui.riseField,
                 ui.localKindBox,
                 ui.localField,
                 ui.extraFlowField,
                 ui.fixedFlowCheck,
                 ui.fixedFlowField,
                 ui.outletTable,
                 ui.outletTypeBox,
                 ui.outletCountBox,
                 ui.outletSetButton,
                 ui.outletRemoveButton,
                 ui.projectNameField,
                 ui.authorField,
                 ui.notesField,
                 ui.buildingBox,
                 ui.waterBox,
                 ui.temperatureField,
                 ui.velocityField,
                 ui.supplyCheck,
                 ui.supplyField,
                 ui.meterField,
                 ui.outletTypesTable,
                 ui.outletTypeAddButton,
                 ui.outletTypeRemoveButton});
}

QWidget *ProjectWindow::buildSectionEditor()
{
    QScrollArea *scroll = nullptr;
    QWidget *page = nullptr;
    QFormLayout *form = ScrollingForm(scroll, page);

    ui.nameField = new QLineEdit(page);
    ui.seriesBox = new QComboBox(page);
    // A floor of 20 characters, with sizing to the minimum, keeps long series names from widening
    // the editor.
    ui.seriesBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui.seriesBox->setMinimumContentsLength(20);
    ui.diameterBox = new QComboBox(page);
    ui.lengthField = new QLineEdit(page);
    ui.riseField = new QLineEdit(page);
    ui.localKindBox = new QComboBox(page);
    // Lists are named before they are filled: the first item makes the
    // accessible interface, which keeps the name it finds then.
    ui.localKindBox->setAccessibleName(Spoken(t::kLocalLabel));
    ui.localKindBox->addItems({t::kLocalZeta, t::kLocalPercent});
    ui.localField = new QLineEdit(page);
    // The value field sits on the same row as the kind list, so it gets its own name instead of
    // the row's caption.
    ui.localField->setAccessibleName(t::kLocalValueName);
    ui.extraFlowField = new QLineEdit(page);
    ui.fixedFlowCheck = new QCheckBox(page);
    ui.fixedFlowField = new QLineEdit(page);
    ui.fixedFlowField->setAccessibleName(t::kFixedFlowValueName);

    AddRow(form, t::kNameLabel, ui.nameField);
    AddRow(form, t::kSeriesLabel, ui.seriesBox);
    AddRow(form, t::kDiameterLabel, ui.diameterBox);
    AddRow(form, t::kLengthLabel, ui.lengthField);
    AddRow(form, t::kRiseLabel, ui.riseField);
    AddPairRow(form, t::kLocalLabel, ui.localKindBox, ui.localField);
    AddRow(form, t::kExtraFlowLabel, ui.extraFlowField);
    AddPairRow(form, t::kFixedFlowLabel, ui.fixedFlowCheck, ui.fixedFlowField);

    // The general caption names the label; the table's own accessible name replaces it, and the
    // rows are for choosing, not typing.
    ui.outletTable = FormTable(form, t::kOutletsLabel, {t::kOutletColumns[0], t::kOutletColumns[1]});
    ui.outletTable->setAccessibleName(t::kOutletTableName);
    ui.outletTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.outletTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.outletTypeBox = new QComboBox(page);
    ui.outletTypeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui.outletTypeBox->setMinimumContentsLength(20);
    ui.outletCountBox = new QSpinBox(page);
    // A count of 0 is allowed: applied with the Set button, it removes that outlet type from the
    // section.
    ui.outletCountBox->setRange(0, 9999);
    ui.outletCountBox->setValue(1);
    AddRow(form, t::kOutletTypeLabel, ui.outletTypeBox);
    AddRow(form, t::kOutletCountLabel, ui.outletCountBox);
    ui.outletSetButton = new QPushButton(t::kOutletSet, page);
    ui.outletRemoveButton = new QPushButton(t::kOutletRemove, page);
    AddButtonRow(form, {ui.outletSetButton, ui.outletRemoveButton});
    scroll->setWidget(page);
    return scroll;
}

QWidget *ProjectWindow::buildSettingsEditor()
{
    QScrollArea *scroll = nullptr;
    QWidget *page = nullptr;
    QFormLayout *form = ScrollingForm(scroll, page);

    ui.projectNameField = new QLineEdit(page);
    ui.authorField = new QLineEdit(page);
    ui.notesField = new QPlainTextEdit(page);
    // Tab leaves the notes instead of typing a tab, and the height is capped at five lines of the
    // current font.
    ui.notesField->setTabChangesFocus(true);
    ui.notesField->setMaximumHeight(ui.notesField->fontMetrics().lineSpacing() * 5);
    // The notes are committed through the event filter when focus leaves, not on every keystroke.
    ui.notesField->installEventFilter(this);
    ui.buildingBox = new QComboBox(page);
    ui.buildingBox->setAccessibleName(Spoken(t::kBuildingLabel));
    for (const DesignFlowRule &rule : DesignFlowRules())
        ui.buildingBox->addItem(rule.name, rule.kind);
    ui.waterBox = new QComboBox(page);
    ui.waterBox->setAccessibleName(Spoken(t::kWaterLabel));
    // Index 0 is cold and 1 is hot, matching both the handler and fillSettings.
    ui.waterBox->addItems({texts::project::kWaterCold, texts::project::kWaterHot});
    ui.temperatureField = new QLineEdit(page);
    ui.velocityField = new QLineEdit(page);
    ui.supplyCheck = new QCheckBox(page);
    ui.supplyField = new QLineEdit(page);
    ui.supplyField->setAccessibleName(t::kSupplyValueName);
    ui.meterField = new QLineEdit(page);
    ui.catalogueLabel = new QLabel(page);
    ui.catalogueLabel->setWordWrap(true);
    ui.catalogueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    AddRow(form, t::kProjectNameLabel, ui.projectNameField);
    AddRow(form, t::kAuthorLabel, ui.authorField);
    AddRow(form, t::kNotesLabel, ui.notesField);
    AddRow(form, t::kBuildingLabel, ui.buildingBox);
    AddRow(form, t::kWaterLabel, ui.waterBox);
    AddRow(form, t::kTemperatureLabel, ui.temperatureField);
    AddRow(form, t::kVelocityLabel, ui.velocityField);
    AddPairRow(form, t::kSupplyLabel, ui.supplyCheck, ui.supplyField);
    AddRow(form, t::kMeterLabel, ui.meterField);

    ui.outletTypesTable =
        FormTable(form, t::kOwnTypesLabel, QStringList(std::begin(t::kOwnTypeColumns), std::end(t::kOwnTypeColumns)));
    // Unlike the outlet table, these cells are edited in place; each change arrives through
    // itemChanged.
    ui.outletTypesTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    ui.outletTypeAddButton = new QPushButton(t::kOwnTypeAdd, page);
    ui.outletTypeRemoveButton = new QPushButton(t::kOwnTypeRemove, page);
    AddButtonRow(form, {ui.outletTypeAddButton, ui.outletTypeRemoveButton});
    form->addRow(ui.catalogueLabel);
    scroll->setWidget(page);
    return scroll;
}

QWidget *ProjectWindow::buildStatusLine()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    ui.requiredLabel = new QLabel(box);
    ui.requiredLabel->setAccessibleName(t::kStatusName);
    ui.requiredLabel->setWordWrap(true);
    ui.requiredLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = ui.requiredLabel->font();
    bold.setBold(true);
    ui.requiredLabel->setFont(bold);
    ui.supplyLabel = new QLabel(box);
    ui.supplyLabel->setAccessibleName(t::kSupplyStatusName);
    ui.supplyLabel->setFont(bold);
    ui.messageLabel = new QLabel(box);
    ui.messageLabel->setAccessibleName(t::kMessageName);
    ui.messageLabel->setWordWrap(true);
    QPalette red = ui.messageLabel->palette();
    // The message line always shows in red, since it reports refused input and failed operations.
    red.setColor(QPalette::WindowText, kShortText);
    ui.messageLabel->setPalette(red);
    auto *last = new QHBoxLayout;
    last->addWidget(ui.supplyLabel, 1);
    // Without a window manager's frame the corner still resizes the window.
    last->addWidget(new QSizeGrip(box), 0, Qt::AlignBottom | Qt::AlignRight);
    column->addWidget(ui.requiredLabel);
    column->addLayout(last);
    column->addWidget(ui.messageLabel);
    return box;
}

void ProjectWindow::buildMenus()
{
    MessageBoxes &boxes = platform.boxes;
    // With a scope, the shortcut fires only while focus is in that widget or its children, and the
    // action is added to it. Without one, the shortcut is added to the whole window at the end.
    const auto command = [this, &boxes](QMenu *menu, const QString &text, const QKeySequence &keys,
                                        std::function<void()> handler, QWidget *scope = nullptr) {
        QAction *a = menu->addAction(text);
        a->setShortcut(keys);
        if (scope) {
            // A key that means something else in a text field works only
            // where the focus is in the tree.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            scope->addAction(a);
        }
        connect(a, &QAction::triggered, this, GuardedSlot(boxes, std::move(handler)));
        return a;
    };
    QMenu *file = menuBar()->addMenu(t::kFileMenu);
    ui.newAction = command(file, t::kNew, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newProject(); });
    ui.openAction = command(file, t::kOpen, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openProject(); });
    ui.recentMenu = file->addMenu(t::kRecent);
    connect(ui.recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    // Filled once now and again each time the submenu is about to open.
    fillRecentMenu();
    ui.saveAction = command(file, t::kSave, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    ui.saveAsAction = command(file, t::kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    file->addSeparator();
    ui.importAction = command(file, t::kImport, QKeySequence(Qt::CTRL | Qt::Key_I), [this] { importTable(); });
    file->addSeparator();
    ui.exportSchematicAction = command(file, t::kExportSchematic, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                                       [this] { exportSchematic(); });
    ui.reportPdfAction =
        command(file, t::kReportPdf, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { saveReportPdf(); });
    ui.exportCsvAction = command(file, t::kExportCsv, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportCsv(); });
    ui.exportJsonAction =
        command(file, t::kExportJson, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { exportJson(); });
    ui.printReportAction =
        command(file, t::kPrintReport, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printReport(); });
    file->addSeparator();
    ui.closeAction = command(file, t::kClose, QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });

    QMenu *edit = menuBar()->addMenu(t::kEditMenu);
    ui.undoAction = command(edit, t::kUndo, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_undo->undo(); });
    ui.redoAction = command(edit, t::kRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { m_undo->redo(); });
    edit->addSeparator();
    // Insert, Delete, Ctrl+X and Ctrl+V edit text in the fields, so as tree commands they are
    // scoped to the tree.
    ui.addBelowAction = command(
        edit, t::kAddBelow, QKeySequence(Qt::Key_Insert), [this] { addBelow(); }, ui.tree);
    ui.addBesideAction = command(
        edit, t::kAddBeside, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { addBeside(); }, ui.tree);
    ui.deleteAction = command(
        edit, t::kDelete, QKeySequence(Qt::Key_Delete), [this] { deleteSelected(); }, ui.tree);
    ui.cutAction = command(
        edit, t::kCut, QKeySequence(Qt::CTRL | Qt::Key_X), [this] { cutSelected(); }, ui.tree);
    ui.pasteAction = command(
        edit, t::kPaste, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteUnderSelected(); }, ui.tree);

    QMenu *view = menuBar()->addMenu(t::kViewMenu);
    ui.goTreeAction = command(view, t::kGoTree, QKeySequence(Qt::ALT | Qt::Key_1), [this] { ui.tree->setFocus(); });
    ui.goSectionAction = command(view, t::kGoSection, QKeySequence(Qt::ALT | Qt::Key_2), [this] {
        ui.tabs->setCurrentIndex(0);
        ui.nameField->setFocus();
    });
    ui.goSettingsAction = command(view, t::kGoSettings, QKeySequence(Qt::ALT | Qt::Key_3), [this] {
        ui.tabs->setCurrentIndex(1);
        ui.projectNameField->setFocus();
    });
    ui.goSchematicAction =
        command(view, t::kGoSchematic, QKeySequence(Qt::ALT | Qt::Key_4), [this] { ui.schematicView->setFocus(); });
    view->addSeparator();
    // Zoom in multiplies the scale by kZoomStep, and zoom out by its reciprocal, so one of each
    // returns to the same scale.
    ui.zoomInAction =
        command(view, t::kZoomIn, QKeySequence(QKeySequence::ZoomIn), [this] { zoomSchematic(lay::kZoomStep); });
    // Ctrl+= too: the key that carries '+' without Shift.
    ui.zoomInAction->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ui.zoomOutAction =
        command(view, t::kZoomOut, QKeySequence(QKeySequence::ZoomOut), [this] { zoomSchematic(1 / lay::kZoomStep); });
    ui.zoomFitAction = command(view, t::kZoomFit, QKeySequence(Qt::CTRL | Qt::Key_0), [this] { fitSchematic(); });
    view->addSeparator();
    ui.overviewAction =
        command(view, t::kShowOverview, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { showInOverview(); });
    // Every key works wherever the focus is in the window (but those kept
    // for the tree).
    for (QAction *a : {ui.newAction,         ui.openAction,        ui.saveAction,
                       ui.saveAsAction,      ui.importAction,      ui.exportSchematicAction,
                       ui.reportPdfAction,   ui.exportCsvAction,   ui.exportJsonAction,
                       ui.printReportAction, ui.closeAction,       ui.undoAction,
                       ui.redoAction,        ui.goTreeAction,      ui.goSectionAction,
                       ui.goSettingsAction,  ui.goSchematicAction, ui.zoomInAction,
                       ui.zoomOutAction,     ui.zoomFitAction,     ui.overviewAction})
        addAction(a);
}

void ProjectWindow::connectEditor()
{
    MessageBoxes &boxes = platform.boxes;
    // Moving through the tree refills the editor from the newly current section.
    connect(ui.tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            GuardedSlot(boxes, [this] { fillEditor(); }));

    // A typed number is one undo step when the field is left or Enter pressed.
    const auto numberField = [this, &boxes](QLineEdit *field, const std::function<void(Section &, double)> &set) {
        // Refilling the editor can end an edit; while m_filling is set, that must not become an
        // undo step.
        connect(field, &QLineEdit::editingFinished, this, GuardedSlot(boxes, [this, field, set] {
                    if (m_filling)
                        return;
                    // Text that does not parse sets the error and returns false, so editSection
                    // shows the message and puts the section's stored value back in the field.
                    editSection([this, field, set](Section &s, QString &error) {
                        const std::optional<double> v = numberIn(field, error);
                        if (v)
                            set(s, *v);
                        return v.has_value();
                    });
                }));
    };
    // editSection checks m_filling itself, so the name field needs no check of its own.
    connect(ui.nameField, &QLineEdit::editingFinished, this, GuardedSlot(boxes, [this] {
                editSection([this](Section &s, QString &) {
                    s.name = ui.nameField->text();
                    return true;
                });
            }));
    numberField(ui.lengthField, [](Section &s, double v) { s.length = v; });
    numberField(ui.riseField, [](Section &s, double v) { s.rise = v; });
    numberField(ui.localField, [](Section &s, double v) { s.local.value = v; });
    numberField(ui.extraFlowField, [](Section &s, double v) { s.extraFlow = v; });
    numberField(ui.fixedFlowField, [](Section &s, double v) { s.fixedFlow = v; });
    // activated is emitted only for a user's choice, not when fillEditor sets the index, so these
    // handlers need no filling check.
    connect(ui.seriesBox, &QComboBox::activated, this, GuardedSlot(boxes, [this] {
                editSection([this](Section &s, QString &) {
                    s.series = SeriesNameFromEntry(ui.seriesBox->currentText());
                    // A chosen Dz belongs to the series it was chosen in.
                    s.diameter.reset();
                    return true;
                });
            }));
    connect(ui.diameterBox, &QComboBox::activated, this, GuardedSlot(boxes, [this] {
                editSection([this](Section &s, QString &) {
                    const QVariant dz = ui.diameterBox->currentData();
                    // The first item, automatic, carries no data, so choosing it clears the fixed
                    // diameter.
                    s.diameter = dz.isValid() ? std::optional(dz.toDouble()) : std::nullopt;
                    return true;
                });
            }));
    connect(ui.localKindBox, &QComboBox::activated, this, GuardedSlot(boxes, [this] {
                editSection([this](Section &s, QString &) {
                    // Index 1 is the percent entry, in the order localKindBox was filled.
                    s.local.kind = ui.localKindBox->currentIndex() == 1 ? LocalLossKind::Percent : LocalLossKind::Zeta;
                    return true;
                });
            }));
    // The section is the selected one, so FindSection on its id finds a valid result index for the
    // current flow.
    connect(ui.fixedFlowCheck, &QCheckBox::clicked, this, GuardedSlot(boxes, [this] {
                const bool on = ui.fixedFlowCheck->isChecked();
                editSection([this, on](Section &s, QString &) {
                    const int i = FindSection(m_project, s.id);
                    // Fixed at the flow it has now, to be typed over.
                    s.fixedFlow = on ? std::optional(m_result.sections[static_cast<size_t>(i)].flow) : std::nullopt;
                    return true;
                });
            }));
    // Sets the count of the chosen type: a new type with count 0 adds nothing, and an existing one
    // with count 0 is erased. When nothing changes, commit records no step.
    connect(ui.outletSetButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] {
                editSection([this](Section &s, QString &) {
                    const QString type = ui.outletTypeBox->currentText();
                    const int count = ui.outletCountBox->value();
                    auto it = std::find_if(s.outlets.begin(), s.outlets.end(),
                                           [&](const OutletCount &o) { return o.type == type; });
                    if (it == s.outlets.end()) {
                        if (count > 0)
                            s.outlets.push_back({type, count});
                    } else if (count > 0) {
                        it->count = count;
                    } else {
                        s.outlets.erase(it);
                    }
                    return true;
                });
            }));
    // With no current row (-1) the section is left unchanged and commit records nothing.
    connect(ui.outletRemoveButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] {
                const int row = ui.outletTable->currentRow();
                editSection([row](Section &s, QString &) {
                    if (row >= 0 && row < static_cast<int>(s.outlets.size()))
                        s.outlets.erase(s.outlets.begin() + row);
                    return true;
                });
            }));
    // Choosing a row copies its type and count into the controls below, ready for Set or Remove.
    connect(ui.outletTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        const Section *s = selectedSection();
        if (m_filling || !s || row < 0 || row >= static_cast<int>(s->outlets.size()))
            return;
        const OutletCount &o = s->outlets[static_cast<size_t>(row)];
        ui.outletTypeBox->setCurrentIndex(ui.outletTypeBox->findText(o.type));
        ui.outletCountBox->setValue(o.count);
    });
}

void ProjectWindow::connectSettings()
{
    MessageBoxes &boxes = platform.boxes;
    // The project's settings
    const auto settingsNumber = [this, &boxes](QLineEdit *field, const std::function<void(Project &, double)> &set) {
        connect(field, &QLineEdit::editingFinished, this, GuardedSlot(boxes, [this, field, set] {
                    if (m_filling)
                        return;
                    editSettings([this, field, set](Project &p, QString &error) {
                        const std::optional<double> v = numberIn(field, error);
                        if (v)
                            set(p, *v);
                        return v.has_value();
                    });
                }));
    };
    // A pointer to member lets one helper serve both plain text settings.
    const auto settingsText = [this, &boxes](QLineEdit *field, QString Project::*member) {
        connect(field, &QLineEdit::editingFinished, this, GuardedSlot(boxes, [this, field, member] {
                    editSettings([field, member](Project &p, QString &) {
                        p.*member = field->text();
                        return true;
                    });
                }));
    };
    settingsText(ui.projectNameField, &Project::name);
    settingsText(ui.authorField, &Project::author);
    settingsNumber(ui.temperatureField, [](Project &p, double v) { p.temperature = v; });
    settingsNumber(ui.velocityField, [](Project &p, double v) { p.velocityMax = v; });
    settingsNumber(ui.supplyField, [](Project &p, double v) { p.supplyPressure = v; });
    settingsNumber(ui.meterField, [](Project &p, double v) { p.meterLoss = v; });
    connect(ui.buildingBox, &QComboBox::activated, this, GuardedSlot(boxes, [this] {
                editSettings([this](Project &p, QString &) {
                    p.building = ui.buildingBox->currentData().toString();
                    return true;
                });
            }));
    connect(ui.waterBox, &QComboBox::activated, this, GuardedSlot(boxes, [this] {
                editSettings([this](Project &p, QString &) {
                    p.water = ui.waterBox->currentIndex() == 1 ? Water::Hot : Water::Cold;
                    return true;
                });
            }));
    // Turning the supply on takes the field's value, or 0 when it does not parse. The error is
    // cleared so the 0 goes through without a message.
    connect(ui.supplyCheck, &QCheckBox::clicked, this, GuardedSlot(boxes, [this] {
                const bool on = ui.supplyCheck->isChecked();
                editSettings([this, on](Project &p, QString &error) {
                    if (!on) {
                        p.supplyPressure.reset();
                        return true;
                    }
                    const std::optional<double> v = numberIn(ui.supplyField, error);
                    p.supplyPressure = v.value_or(0);
                    error.clear();
                    return true;
                });
            }));
    // A cell typed over is taken once the table is done with it: the edit
    // fills the table anew.
    connect(ui.outletTypesTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The row, column and text are copied now, because the queued edit runs after the table
        // may have dropped the item.
        if (m_filling)
            return;
        const int row = item->row();
        const int column = item->column();
        const QString text = item->text();
        QMetaObject::invokeMethod(
            this, GuardedSlot(platform.boxes, [this, row, column, text] { editOwnType(row, column, text); }),
            Qt::QueuedConnection);
    });
    connect(ui.outletTypeAddButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { addOwnType(); }));
    connect(ui.outletTypeRemoveButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { removeOwnType(); }));
}

bool ProjectWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the schematic's viewport and the notes field install this filter.
    if (watched == m_schematicViewport) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            // The lambda runs at once, within this event, so the pointer to the press is still
            // valid.
            if (press->button() == Qt::LeftButton)
                GuardedSlot(platform.boxes, [this, press] { schematicClicked(press->position().toPoint()); })();
        } else if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            // Ctrl+wheel zooms and consumes the event; a plain wheel goes on to the view and
            // scrolls.
            if (wheel->modifiers() & Qt::ControlModifier) {
                const int steps = wheel->angleDelta().y();
                if (steps != 0)
                    zoomSchematic(steps > 0 ? lay::kZoomStep : 1 / lay::kZoomStep);
                return true;
            }
        } else if (event->type() == QEvent::Resize && m_fitSchematic) {
            // While in fit mode, every resize scales the drawing to the new viewport.
            fitSchematic();
        }
    }
    // The notes are a text of several lines: taken when the field is left.
    if (watched == ui.notesField && event->type() == QEvent::FocusOut && !m_filling) {
        GuardedSlot(platform.boxes, [this] {
            editSettings([this](Project &p, QString &) {
                p.notes = ui.notesField->toPlainText();
                return true;
            });
        })();
    }
    // No event is eaten except Ctrl+wheel, so the watched widgets still act on their own events.
    return QMainWindow::eventFilter(watched, event);
}

void ProjectWindow::fitToScreen()
{
    // Without a screen, the preferred size stands in for the available area.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), lay::kPreferred);
    // A window manager's frame is not known before the first showing.
    const QSize frame(16, 40);
    // The room never shrinks below the window's minimum size hint, even on a small screen.
    const QSize room = (area.size() - frame).expandedTo(minimumSizeHint());
    resize(lay::kPreferred.expandedTo(minimumSizeHint()).boundedTo(room));
    // The editor gets two fifths of the width or its minimum, whichever is larger; at 1000 pixels
    // wide that is 400, leaving 600 for the tree and schematic.
    const int editor = std::max(ui.tabs->minimumSizeHint().width(), width() * 2 / 5);
    ui.splitter->setSizes({width() - editor, editor});
    // The schematic takes the larger part below the tree: a drawing needs
    // the room more than the rows do.
    const int left = ui.leftSplitter->height();
    // At 500 pixels of height the tree gets 200 and the schematic 300.
    ui.leftSplitter->setSizes({left * 2 / 5, left - left * 2 / 5});
    CentreOnScreen(*this);
    // After centring, the top-left corner is kept inside the available area.
    move(std::max(x(), area.left()), std::max(y(), area.top()));
}

// ---------------------------------------------------------------- state

bool ProjectWindow::isUnsaved() const
{
    // The undo stack cannot tell that a restored autosave was never saved, so a separate flag
    // covers that case.
    return m_unsavedBesideUndo || !m_undo->isClean();
}

QString ProjectWindow::selectedId() const
{
    // An invalid or out-of-range index yields an empty id, which FindSection treats as no section.
    const int i = ProjectTreeModel::sectionOf(ui.tree->currentIndex());
    return i >= 0 && i < static_cast<int>(m_project.sections.size()) ? m_project.sections[static_cast<size_t>(i)].id
                                                                     : QString();
}

const Section *ProjectWindow::selectedSection() const
{
    const int i = FindSection(m_project, selectedId());
    // The pointer points into m_project.sections and is invalidated by any change to m_project.
    return i < 0 ? nullptr : &m_project.sections[static_cast<size_t>(i)];
}

void ProjectWindow::selectSection(const QString &id)
{
    int i = FindSection(m_project, id);
    QModelIndex index = m_model->indexOfSection(i);
    // An id that is missing, or a section left out of the tree, falls back to the root.
    if (!index.isValid())
        index = m_model->indexOfSection(m_result.tree.root);
    ui.tree->setCurrentIndex(index);
    ui.tree->scrollTo(index);
    fillEditor();
}

void ProjectWindow::applyState(const Project &project, const QString &selectId)
{
    // The order matters: the model must hold the new result before selectSection looks up indexes,
    // and updateActions reads the new layout and selection.
    m_project = project;
    recalculate();
    selectSection(selectId);
    fillSettings();
    updateTitle();
    updateActions();
}

void ProjectWindow::takeProject(const Project &project, const QString &path, bool unsaved)
{
    m_path = path;
    // True only for a restored autosave, which stays unsaved while the undo stack is clean.
    m_unsavedBesideUndo = unsaved;
    m_cutId.clear();
    // Every step refers to the previous document, so the history is dropped; a pending cut is
    // dropped too, since its id may not exist in the new project.
    m_undo->clear();
    m_undo->setClean();
    applyState(project, project.sections.empty() ? QString() : project.sections.front().id);
}

void ProjectWindow::recalculate()
{
    // m_index is always set by useCatalogue before the first project is taken.
    m_result = CalculateProject(m_project, *m_index);
    // Branches are expanded only after a reset, so the user's collapsed branches survive edits
    // that keep the shape.
    if (m_model->show(m_project, m_result))
        ui.tree->expandAll();
    rebuildSchematic();
    showStatus();
}

void ProjectWindow::rebuildSchematic()
{
    // The item holds m_layout by reference, so relayout has to follow this assignment.
    m_layout = LayoutSchematic(m_project, m_result, DecimalSeparator());
    m_schematicItem->relayout(m_layout.nodeOfSection(FindSection(m_project, selectedId())));
    // The scene rectangle follows the drawing's extent, so scrolling and fitting use its bounds.
    m_scene->setSceneRect(m_schematicItem->boundingRect());
    if (m_fitSchematic)
        fitSchematic();
}

void ProjectWindow::showSchematicSelection()
{
    const Section *s = selectedSection();
    const int node = s ? m_layout.nodeOfSection(FindSection(m_project, s->id)) : -1;
    m_schematicItem->select(node);
    // In fit mode the whole drawing is already visible, so no scrolling is needed.
    if (node >= 0 && !m_fitSchematic)
        ui.schematicView->ensureVisible(m_layout.nodes[static_cast<size_t>(node)].box);
    // The view's accessible description gives the node count, the critical path as section names
    // with its outlet, and the selected section.
    QString critical = t::kSchematicNoCritical;
    if (m_result.critical) {
        QStringList names;
        for (int i : m_result.critical->path)
            names << m_project.sections[static_cast<size_t>(i)].name;
        critical = t::kSchematicCritical.arg(names.join(t::kSchematicPathJoint), m_result.critical->outlet);
    }
    ui.schematicView->setAccessibleDescription(
        t::kSchematicDescription.arg(m_layout.nodes.size()).arg(critical, s ? s->name : t::kSchematicNoCritical));
}

void ProjectWindow::schematicClicked(QPoint viewPoint)
{
    // A click outside every node leaves the selection as it is.
    const int node = m_layout.nodeAt(ui.schematicView->mapToScene(viewPoint));
    if (node < 0)
        return;
    const int section = m_layout.nodes[static_cast<size_t>(node)].section;
    selectSection(m_project.sections[static_cast<size_t>(section)].id);
}

void ProjectWindow::zoomSchematic(double factor)
{
    // m11 is the horizontal scale; the view only ever gets uniform scales, so it stands for the
    // zoom.
    const double now = ui.schematicView->transform().m11();
    // A zoom that would pass kZoomLeast or kZoomMost stops at the limit. Any manual zoom also ends
    // fit mode.
    const double next = std::clamp(now * factor, lay::kZoomLeast, lay::kZoomMost);
    m_fitSchematic = false;
    ui.schematicView->setTransform(QTransform::fromScale(next, next));
}

void ProjectWindow::fitSchematic()
{
    m_fitSchematic = true;
    const QRectF extent = m_scene->sceneRect();
    const QSize room = ui.schematicView->viewport()->size();
    if (extent.isEmpty() || room.isEmpty())
        return;
    // A fitted drawing is never enlarged past 1: an extent of 2000×500 in a 500×400 viewport gives
    // min(0.25, 0.8, 1) = 0.25, before clamping to the zoom limits.
    const double scale = std::clamp(std::min({room.width() / extent.width(), room.height() / extent.height(), 1.0}),
                                    lay::kZoomLeast, lay::kZoomMost);
    ui.schematicView->setTransform(QTransform::fromScale(scale, scale));
    ui.schematicView->centerOn(extent.center());
}

void ProjectWindow::showStatus()
{
    const QString none;
    // Without a critical outlet there is no required pressure to state.
    if (!m_result.critical) {
        ui.requiredLabel->setText(t::kNoCritical);
    } else {
        const CriticalOutlet &c = *m_result.critical;
        ui.requiredLabel->setText(t::kRequired.arg(Fixed(c.headM, 2), Fixed(c.kPa, 1), Fixed(c.MPa, 3), c.outlet,
                                                   m_project.sections[static_cast<size_t>(c.section)].name));
    }
    QPalette p = ui.supplyLabel->palette();
    if (m_result.supply) {
        const SupplyBalance &s = *m_result.supply;
        const QString available = Number(s.availableMPa);
        // reserveM is negative when the supply falls short and is shown as a positive amount, so
        // -1.5 reads as a shortfall of "1.50".
        ui.supplyLabel->setText(s.sufficient ? t::kReserve.arg(available, Fixed(s.reserveM, 2))
                                             : t::kShortfall.arg(available, Fixed(-s.reserveM, 2)));
        p.setColor(QPalette::WindowText, s.sufficient ? kReserveText : kShortText);
    } else {
        // When no balance was computed, the line stays empty if a supply pressure is set and shows
        // kNoSupply only when none is.
        ui.supplyLabel->setText(m_project.supplyPressure ? none : t::kNoSupply);
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    }
    ui.supplyLabel->setPalette(p);
    // A screen reader hears the figures under the labels' names.
    ui.requiredLabel->setAccessibleDescription(ui.requiredLabel->text());
    ui.supplyLabel->setAccessibleDescription(ui.supplyLabel->text());
}

void ProjectWindow::showMessage(const QString &text)
{
    ui.messageLabel->setText(text);
    // The message line takes room only while it has something to say.
    ui.messageLabel->setVisible(!text.isEmpty());
}

void ProjectWindow::updateTitle()
{
    // The name comes from the file's name, or kUntitled before the first save, and the mark is
    // added while anything is unsaved.
    const QString name = m_path.isEmpty() ? t::kUntitled : QFileInfo(m_path).fileName();
    setWindowTitle(t::kTitleWithFile.arg(name, isUnsaved() ? t::kUnsavedMark : QString()));
}

void ProjectWindow::updateActions()
{
    ui.undoAction->setEnabled(m_undo->canUndo());
    ui.redoAction->setEnabled(m_undo->canRedo());
    const Section *s = selectedSection();
    // The root is the only section without a parent; it cannot get a sibling, be deleted or be
    // cut.
    const bool notRoot = s && s->parent.has_value();
    ui.addBesideAction->setEnabled(notRoot);
    ui.deleteAction->setEnabled(notRoot);
    ui.cutAction->setEnabled(notRoot);
    // Paste needs both a cut section and a target; the overview needs the main form.
    ui.pasteAction->setEnabled(!m_cutId.isEmpty() && s);
    ui.overviewAction->setEnabled(m_form != nullptr && s);
    // Nothing to draw, report or export without the tree's root.
    for (QAction *a :
         {ui.exportSchematicAction, ui.reportPdfAction, ui.exportCsvAction, ui.exportJsonAction, ui.printReportAction})
        a->setEnabled(!m_layout.nodes.empty());
    updateTitle();
}

void ProjectWindow::fillEditor()
{
    const Section *s = selectedSection();
    // m_filling keeps the fields' signals from becoming edits while they are set from the section.
    m_filling = true;
    ui.tabs->widget(0)->setEnabled(s != nullptr);
    if (s) {
        const int i = FindSection(m_project, s->id);
        ui.nameField->setText(s->name);
        // A series missing from the index yields -1, which leaves the list with no current entry.
        ui.seriesBox->setCurrentIndex(m_index->findEntry(s->series));
        fillDiameters(*s);
        ui.lengthField->setText(Number(s->length));
        ui.riseField->setText(Number(s->rise));
        ui.localKindBox->setCurrentIndex(s->local.kind == LocalLossKind::Percent ? 1 : 0);
        ui.localField->setText(Number(s->local.value));
        ui.extraFlowField->setText(Number(s->extraFlow));
        ui.fixedFlowCheck->setChecked(s->fixedFlow.has_value());
        ui.fixedFlowField->setEnabled(s->fixedFlow.has_value());
        // Unfixed, the field shows the design flow as the tree does.
        ui.fixedFlowField->setText(s->fixedFlow ? Number(*s->fixedFlow)
                                                : Fixed(m_result.sections[static_cast<size_t>(i)].flow, 3));
        fillOutletTable(*s);
    }
    m_filling = false;
    showSchematicSelection();
    updateActions();
}

void ProjectWindow::fillDiameters(const Section &section)
{
    // The list is rebuilt for each section because the diameters depend on its series.
    ui.diameterBox->clear();
    ui.diameterBox->addItem(t::kAutomatic);
    const int entry = m_index->findEntry(section.series);
    if (entry >= 0) {
        for (int record : m_index->series(entry).records.records) {
            const double dz = m_catalogue->rtab[static_cast<size_t>(record)].Dz;
            // Records of a series can repeat a diameter, so each Dz is listed once.
            if (ui.diameterBox->findData(dz) < 0)
                ui.diameterBox->addItem(Number(dz), dz);
        }
    }
    if (section.diameter) {
        int at = ui.diameterBox->findData(*section.diameter);
        // A stored diameter may not belong to the current catalogue's series.
        if (at < 0) {
            // Not in the series: shown as it is, so that it can be chosen away.
            ui.diameterBox->addItem(Number(*section.diameter), *section.diameter);
            at = ui.diameterBox->count() - 1;
        }
        ui.diameterBox->setCurrentIndex(at);
    } else {
        ui.diameterBox->setCurrentIndex(0);
    }
}

void ProjectWindow::fillOutletTable(const Section &section)
{
    // The current row survives a refill only while the row still exists.
    const int keep = ui.outletTable->currentRow();
    ui.outletTable->setRowCount(static_cast<int>(section.outlets.size()));
    for (size_t r = 0; r < section.outlets.size(); ++r) {
        const OutletCount &o = section.outlets[r];
        auto *count = new QTableWidgetItem(QString::number(o.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui.outletTable->setItem(static_cast<int>(r), 0, new QTableWidgetItem(o.type));
        ui.outletTable->setItem(static_cast<int>(r), 1, count);
    }
    if (keep >= 0 && keep < ui.outletTable->rowCount())
        ui.outletTable->setCurrentCell(keep, 0);
}

void ProjectWindow::fillOwnTypes()
{
    // The blocker keeps these programmatic cell changes from reaching the itemChanged handler as
    // edits.
    const QSignalBlocker quiet(ui.outletTypesTable);
    const std::vector<OutletType> &types = m_project.outletTypes;
    ui.outletTypesTable->setRowCount(static_cast<int>(types.size()));
    for (size_t r = 0; r < types.size(); ++r) {
        const OutletType &type = types[r];
        const QString cells[] = {type.name, Number(type.qCold), Number(type.qHot), Number(type.pMin)};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui.outletTypesTable->setItem(static_cast<int>(r), c, item);
        }
    }
    ui.outletTypeRemoveButton->setEnabled(!types.empty());
}

void ProjectWindow::fillSettings()
{
    m_filling = true;
    const Project &p = m_project;
    ui.projectNameField->setText(p.name);
    ui.authorField->setText(p.author);
    // Setting only differing text keeps the cursor in place when the notes already match.
    if (ui.notesField->toPlainText() != p.notes)
        ui.notesField->setPlainText(p.notes);
    ui.buildingBox->setCurrentIndex(ui.buildingBox->findData(p.building));
    ui.waterBox->setCurrentIndex(p.water == Water::Hot ? 1 : 0);
    ui.temperatureField->setText(Number(p.temperature));
    ui.velocityField->setText(Number(p.velocityMax));
    ui.supplyCheck->setChecked(p.supplyPressure.has_value());
    ui.supplyField->setEnabled(p.supplyPressure.has_value());
    ui.supplyField->setText(p.supplyPressure ? Number(*p.supplyPressure) : QString());
    ui.meterField->setText(Number(p.meterLoss));
    fillOwnTypes();
    // The outlet-type list is rebuilt from the project's effective types, keeping the chosen type
    // by name, or the first when it is gone.
    const QString outlet = ui.outletTypeBox->currentText();
    ui.outletTypeBox->clear();
    for (const OutletType &type : EffectiveOutletTypes(p))
        ui.outletTypeBox->addItem(type.name);
    ui.outletTypeBox->setCurrentIndex(std::max(0, ui.outletTypeBox->findText(outlet)));
    m_filling = false;
}

// ---------------------------------------------------------------- edits

std::optional<double> ProjectWindow::numberIn(QLineEdit *field, QString &error) const
{
    // On failure the error quotes an excerpt of the typed text.
    const std::optional<double> v = ParseInput(field->text());
    if (!v)
        error = t::kNotANumber.arg(Excerpt(field->text()));
    return v;
}

void ProjectWindow::commit(const QString &step, const Project &after, const QString &selectAfter)
{
    // An edit that changes nothing, such as retyping the same number, adds no undo step.
    if (after == m_project)
        return;
    // push calls the step's redo, which sets m_project through applyState; the selection at this
    // moment is the one an undo restores.
    m_undo->push(new ProjectStep(*this, step, ChangeBetween(m_project, after), selectedId(), selectAfter));
}

void ProjectWindow::editSection(const std::function<bool(Section &, QString &)> &change)
{
    const Section *s = selectedSection();
    // Ignored while fields are being filled and when no section is selected.
    if (m_filling || !s)
        return;
    const QString id = s->id;
    // The change edits a copy of the section; SetSectionFields then validates it and applies it to
    // a copy of the project.
    Section fields = *s;
    QString error;
    Project after = m_project;
    if (!change(fields, error)) {
        showMessage(error);
        fillEditor();
        return;
    }
    // On failure the editor is refilled, so the fields show the section's stored values rather
    // than the refused input.
    if (const Status done = SetSectionFields(after, id, fields); !done) {
        showMessage(done.error());
        fillEditor();
        return;
    }
    showMessage({});
    commit(t::kStepSection, after, id);
}

void ProjectWindow::editSettings(const std::function<bool(Project &, QString &)> &change, const QString &step)
{
    if (m_filling)
        return;
    // The settings are changed on one copy and applied to another through SetProjectSettings,
    // which can refuse them.
    Project settings = m_project;
    QString error;
    Project after = m_project;
    if (!change(settings, error)) {
        showMessage(error);
        fillSettings();
        return;
    }
    if (const Status done = SetProjectSettings(after, settings); !done) {
        showMessage(done.error());
        fillSettings();
        return;
    }
    showMessage({});
    commit(step.isEmpty() ? t::kStepSettings : step, after, selectedId());
}

void ProjectWindow::editOwnType(int row, int column, const QString &text)
{
    // The queued edit may arrive after the types have changed, so the row is checked again.
    if (row < 0 || row >= static_cast<int>(m_project.outletTypes.size()))
        return;
    const size_t r = static_cast<size_t>(row);
    // A name edit goes through RenameOutletType with the type's old name.
    if (column == 0) {
        Project after = m_project;
        // On refusal only the types table is refilled, which puts the old name back in the cell.
        if (const Status done = RenameOutletType(after, m_project.outletTypes[r].name, text.trimmed()); !done) {
            showMessage(done.error());
            fillOwnTypes();
            return;
        }
        showMessage({});
        commit(t::kStepOwnTypes, after, selectedId());
        return;
    }
    // The number columns go through editSettings: column 1 is the cold flow, 2 the hot flow, and
    // any later column the minimum pressure.
    editSettings(
        [&](Project &p, QString &error) {
            const std::optional<double> v = ParseInput(text);
            if (!v) {
                error = t::kNotANumber.arg(Excerpt(text));
                return false;
            }
            OutletType &type = p.outletTypes[r];
            (column == 1 ? type.qCold : column == 2 ? type.qHot : type.pMin) = *v;
            return true;
        },
        t::kStepOwnTypes);
}

void ProjectWindow::addOwnType()
{
    const std::vector<OutletType> known = EffectiveOutletTypes(m_project);
    QString name;
    // Tries n = 1, 2, … until the name clashes with no effective type, built-in ones included.
    for (int n = 1; name.isEmpty(); ++n) {
        name = t::kNewOwnTypeName.arg(n);
        if (std::ranges::find(known, name, &OutletType::name) != known.end())
            name.clear();
    }
    // A fitting of the most common kind, to be typed over.
    editSettings(
        [&](Project &p, QString &) {
            // Cold flow 0.1, hot flow 0 and minimum pressure 0.1 are defaults to be typed over.
            p.outletTypes.push_back({name, 0.1, 0, 0.1});
            return true;
        },
        t::kStepOwnTypes);
    const int last = ui.outletTypesTable->rowCount() - 1;
    // Editing starts on the new name only when the step was taken and the table was refilled with
    // the new type last.
    if (last >= 0 && m_project.outletTypes.back().name == name) {
        ui.outletTypesTable->setCurrentCell(last, 0);
        ui.outletTypesTable->editItem(ui.outletTypesTable->item(last, 0));
    }
}

void ProjectWindow::removeOwnType()
{
    const int row = ui.outletTypesTable->currentRow();
    // Nothing happens without a current row in range.
    if (row < 0 || row >= static_cast<int>(m_project.outletTypes.size()))
        return;
    editSettings(
        [row](Project &p, QString &) {
            p.outletTypes.erase(p.outletTypes.begin() + row);
            return true;
        },
        t::kStepOwnTypes);
}

Section ProjectWindow::newSectionLike(const Section *model) const
{
    Section s;
    // The name follows the id NewSectionId would assign next; the series and the kind of local
    // loss are copied from the selected section.
    s.name = t::kNewSectionName.arg(NewSectionId(m_project));
    if (model) {
        s.series = model->series;
        s.local.kind = model->local.kind;
    }
    return s;
}

void ProjectWindow::addSection(const QString &step, Result<QString> (*add)(Project &, const QString &, Section section))
{
    const Section *s = selectedSection();
    if (!s)
        return;
    Project after = m_project;
    // The insert runs on a copy, and the new section's id becomes the selection after the step.
    const Result<QString> added = add(after, s->id, newSectionLike(s));
    if (!added) {
        showMessage(added.error());
        return;
    }
    commit(step, after, *added);
}

void ProjectWindow::addBelow()
{
    addSection(t::kStepAddBelow, &AddSectionBelow);
}

void ProjectWindow::addBeside()
{
    addSection(t::kStepAddBeside, &AddSectionBeside);
}

void ProjectWindow::deleteSelected()
{
    const Section *s = selectedSection();
    if (!s)
        return;
    const QString id = s->id;
    Project after = m_project;
    // The parent is looked up before the delete so it can be selected afterwards; the count covers
    // the whole subtree.
    const int parent = FindSection(m_project, s->parent.value_or(QString()));
    const size_t count = Subtree(m_project, id).size();
    // The delete is tried on a copy first, so a refusal is shown before the user is asked to
    // confirm.
    if (const Status done = DeleteSection(after, id); !done) {
        showMessage(done.error());
        return;
    }
    // The confirmation defaults to No; any other answer than Yes leaves the project as it is.
    if (platform.boxes.show(
            {BoxKind::Confirmation, t::kAskDelete.arg(Excerpt(s->name)).arg(count), {}, BoxAnswer::No}) !=
        BoxAnswer::Yes)
        return;
    // After the step the deleted section's parent is selected.
    commit(t::kStepDelete, after, m_project.sections[static_cast<size_t>(parent)].id);
}

void ProjectWindow::cutSelected()
{
    const Section *s = selectedSection();
    if (!s || !s->parent)
        return;
    // A cut only records the id; nothing moves until the paste.
    m_cutId = s->id;
    updateActions();
}

void ProjectWindow::pasteUnderSelected()
{
    const Section *target = selectedSection();
    if (m_cutId.isEmpty() || !target)
        return;
    Project after = m_project;
    // MoveSection can refuse a target; the cut then stays pending so another target can be tried.
    if (const Status done = MoveSection(after, m_cutId, target->id); !done) {
        showMessage(done.error());
        return;
    }
    const QString moved = m_cutId;
    // The id is cleared only after a successful move.
    m_cutId.clear();
    showMessage({});
    commit(t::kStepMove, after, moved);
}

// ---------------------------------------------------------------- files

std::unique_ptr<CatalogueLoad> ProjectWindow::catalogueFor(const Project &project, const QString &projectPath,
                                                           QString &cataloguePath, QString &error) const
{
    // A catalogue named by the project takes priority; otherwise the shared catalogue file is
    // used.
    cataloguePath = ProjectCataloguePath(project, projectPath);
    if (cataloguePath.isEmpty())
        cataloguePath = shared.catalogueFile;
    // With no catalogue anywhere, an empty one is returned rather than null, so only read or parse
    // failures give null with an error.
    if (cataloguePath.isEmpty())
        return std::make_unique<CatalogueLoad>();
    const Result<QByteArray> read = ReadUserFile(cataloguePath, kCatalogueFileMax);
    if (!read) {
        error = read.error();
        return nullptr;
    }
    auto load = std::make_unique<CatalogueLoad>(ParseCatalogue(*read));
    if (load->error) {
        error = load->userMessage(cataloguePath);
        return nullptr;
    }
    return load;
}

void ProjectWindow::useCatalogue(std::unique_ptr<CatalogueLoad> catalogue, const QString &path)
{
    // The old index is dropped before the catalogue it was built from is replaced.
    m_index.reset();
    m_catalogue = std::move(catalogue);
    m_index = std::make_unique<SeriesIndex>(*m_catalogue, DecimalSeparator());
    m_cataloguePath = path;
    // Refilling the series list sets its current item; m_filling keeps that from counting as an
    // edit.
    m_filling = true;
    ui.seriesBox->clear();
    ui.seriesBox->addItems(m_catalogue->entries);
    m_filling = false;
    ui.catalogueLabel->setText(t::kCatalogueLabel.arg(QDir::toNativeSeparators(path)));
}

void ProjectWindow::newProject()
{
    // Declining to save or cancelling leaves the current project open.
    if (!mayClose())
        return;
    removeAutosave();
    takeProject(NewProject(m_catalogue.get()), {}, false);
}

void ProjectWindow::openProject()
{
    if (!mayClose())
        return;
    // The dialog starts in the current file's folder, or in the dialog's default for an untitled
    // project.
    const std::optional<QString> path = platform.files.getOpenFileName(
        {t::kOpenTitle, t::kOpenFilter, m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath()}, this);
    if (path)
        openFile(*path);
}

bool ProjectWindow::openFile(const QString &path)
{
    // openFile is also called from the recent menu, so it asks about unsaved work itself.
    if (!mayClose())
        return false;
    const Result<Project> read = ReadProjectFile(path);
    if (!read) {
        platform.boxes.show({BoxKind::Error, read.error(), {}});
        return false;
    }
    QString cataloguePath;
    QString error;
    std::unique_ptr<CatalogueLoad> catalogue = catalogueFor(*read, path, cataloguePath, error);
    if (!catalogue) {
        platform.boxes.show({BoxKind::Error, t::kCatalogueRefused.arg(path, error), {}});
        return false;
    }
    {
        // The project is checked against a temporary index of the new catalogue, and the window
        // changes only once the file, the catalogue and the check have all passed.
        const SeriesIndex index(*catalogue, DecimalSeparator());
        if (const Status fits = CheckProjectAgainstCatalogue(*read, index); !fits) {
            platform.boxes.show({BoxKind::Error, t::kProjectDoesNotFit.arg(path, cataloguePath, fits.error()), {}});
            return false;
        }
    }
    // Only now is the window's state replaced; every failure above leaves the open project as it
    // was.
    removeAutosave();
    useCatalogue(std::move(catalogue), cataloguePath);
    takeProject(*read, QFileInfo(path).absoluteFilePath(), false);
    showMessage({});
    AddRecentProject(m_places, path);
    return true;
}

bool ProjectWindow::save()
{
    // saveAs sets the path and calls back into save.
    if (m_path.isEmpty())
        return saveAs();
    if (const Status saved = SaveProjectFile(m_path, m_project); !saved) {
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
        return false;
    }
    // A successful save clears both kinds of unsaved state and deletes the autosave, which is no
    // longer needed.
    m_unsavedBesideUndo = false;
    m_undo->setClean();
    removeAutosave();
    AddRecentProject(m_places, m_path);
    updateTitle();
    return true;
}

bool ProjectWindow::saveAs()
{
    // The dialog is offered the last path chosen, starting from the project's own path.
    if (m_lastPath.isEmpty())
        m_lastPath = m_path;
    const std::optional<QString> path =
        AskForSavePath(platform.files, m_lastPath, t::kSaveTitle, QStringLiteral("kvproj"), this);
    // Saving over the open project file is allowed here; only the catalogue is refused.
    if (!path || refusedAsInput(*path, false))
        return false;
    const QString previous = m_path;
    m_path = QFileInfo(*path).absoluteFilePath();
    // If the save fails, the previous path is restored so the title and later saves still point at
    // the old file.
    if (!save()) {
        m_path = previous;
        updateTitle();
        return false;
    }
    return true;
}

bool ProjectWindow::mayClose()
{
    if (!isUnsaved())
        return true;
    const QString name =
        m_path.isEmpty() ? (m_project.name.isEmpty() ? t::kUntitled : m_project.name) : QFileInfo(m_path).fileName();
    // Yes succeeds only if the save does; No discards the autosave and lets the caller proceed.
    switch (platform.boxes.show({BoxKind::UnsavedChanges, t::kAskSave.arg(name), {}})) {
    case BoxAnswer::Yes:
        return save();
    case BoxAnswer::No:
        removeAutosave();
        return true;
    // Cancel, or any other answer, keeps the project open.
    default:
        return false;
    }
}

void ProjectWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // The window is hidden, not destroyed: it stays a child of the main form, and
    // ShowProjectWindow brings the same window back.
    event->accept();
    // Opened again, the window starts with a new project.
    if (isUnsaved())
        takeProject(NewProject(m_catalogue.get()), {}, false);
}

void ProjectWindow::fillRecentMenu()
{
    FillRecentProjectsMenu(*ui.recentMenu, platform.boxes, [this](const QString &path) { openFile(path); });
}

void ProjectWindow::autosave()
{
    if (!isUnsaved())
        return;
    // When the state folder cannot be made, the autosave waits for the next turn.
    if (!QDir().mkpath(m_places.stateFolder))
        return;
    // A failed autosave is no fault of the user's work, which stays open:
    // it is tried again at the next turn.
    if (SaveProjectFile(m_places.autosaveFile(), m_project))
        (void)WriteUserFile(m_places.autosaveOriginFile(), m_path.toUtf8());
}

void ProjectWindow::removeAutosave()
{
    QFile::remove(m_places.autosaveFile());
    QFile::remove(m_places.autosaveOriginFile());
}

bool ProjectWindow::restoreAutosave()
{
    const Result<Project> read = ReadProjectFile(m_places.autosaveFile());
    if (!read) {
        platform.boxes.show({BoxKind::Error, read.error(), {}});
        return false;
    }
    // The origin file holds the project's path, empty for an untitled one; it is read with a cap
    // of 1 << 16 = 65536 bytes.
    const Result<QByteArray> origin = ReadUserFile(m_places.autosaveOriginFile(), 1 << 16);
    const QString path = origin ? QString::fromUtf8(*origin) : QString();
    QString cataloguePath;
    QString error;
    std::unique_ptr<CatalogueLoad> catalogue = catalogueFor(*read, path, cataloguePath, error);
    if (!catalogue) {
        platform.boxes.show({BoxKind::Error, error, {}});
        return false;
    }
    useCatalogue(std::move(catalogue), cataloguePath);
    // Taken as unsaved, so the title shows the mark and closing asks to save, even though the undo
    // stack is clean.
    takeProject(*read, path, true);
    return true;
}

// ---------------------------------------------------------------- import

void ProjectWindow::importTable()
{
    // An import needs a selected section, under which the rows are added.
    const std::optional<QString> path =
        platform.files.getOpenFileName({texts::menu::kOpenTableTitle, texts::menu::kOpenTableFilter, {}}, this);
    if (path)
        importTableFile(*path);
}

bool ProjectWindow::importTableFile(const QString &path)
{
    // With no selected section the import does nothing and reports failure.
    const Section *below = selectedSection();
    if (!below)
        return false;
    const Result<QByteArray> read = ReadUserFile(path, kTableFileMax);
    if (!read) {
        platform.boxes.show({BoxKind::Error, read.error(), {}});
        return false;
    }
    const TableRead table = ParseTable(*read);
    if (!table) {
        platform.boxes.show({BoxKind::Error,
                             texts::kTableRefused.arg(path).arg(table.failure().line).arg(table.failure().message),
                             {}});
        return false;
    }
    if (table->empty()) {
        platform.boxes.show({BoxKind::Error, t::kNothingToImport.arg(path), {}});
        return false;
    }
    Project after = m_project;
    QString parent = below->id;
    QString first;
    // Each row is added below the previous one, so the table becomes a chain under the selected
    // section; the whole import is a single undo step.
    for (size_t row = 0; row < table->size(); ++row) {
        const Fcis &entry = (*table)[row];
        Section s;
        s.name = entry.odcinek.str().trimmed();
        s.series = SeriesNameFromEntry(entry.typ_rury.str());
        const std::optional<double> length = ParseInput(entry.dlugosc.str());
        const std::optional<double> flow = ParseInput(entry.przeplyw.str());
        // The pipe the notepad's calculation chose: the Dz of "Dz / Dw".
        const std::optional<double> dz = ParseInput(entry.srednice.str().section(u'/', 0, 0).trimmed());
        const auto bad = [&](const QString &field) {
            platform.boxes.show({BoxKind::Error, t::kImportBadNumber.arg(path).arg(row + 2).arg(Excerpt(field)), {}});
            return false;
        };
        if (!length)
            return bad(entry.dlugosc.str());
        if (!flow)
            return bad(entry.przeplyw.str());
        s.length = *length;
        s.fixedFlow = *flow;
        if (dz)
            s.diameter = *dz;
        // A row that cannot be added ends the import before anything is committed.
        const Result<QString> added = AddSectionBelow(after, parent, s);
        if (!added)
            return false;
        if (first.isEmpty())
            first = *added;
        parent = *added;
    }
    // The first imported section is selected after the step.
    commit(t::kStepImport, after, first);
    return true;
}

// ---------------------------------------------------------------- exports and the report

bool ProjectWindow::refusedAsInput(const QString &path, bool projectFileToo)
{
    QString role;
    // Writing over the open project file is refused only when asked, and writing over the
    // catalogue always is.
    if (projectFileToo && WritesOver(path, m_path))
        role = t::kInputProject;
    else if (WritesOver(path, m_cataloguePath))
        role = t::kInputCatalogue;
    if (role.isEmpty())
        return false;
    platform.boxes.show({BoxKind::Error, t::kOverInput.arg(QDir::toNativeSeparators(path), role), {}});
    return true;
}

std::optional<QString> ProjectWindow::askExportPath(const QString &title, const QString &suffix)
{
    // Export dialogs share m_exportPath, so each one starts where the last export went.
    std::optional<QString> path = AskForSavePath(platform.files, m_exportPath, title, suffix, this);
    if (!path || refusedAsInput(*path))
        return std::nullopt;
    return path;
}

bool ProjectWindow::reportSaved(const Status &saved)
{
    if (!saved)
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
    return static_cast<bool>(saved);
}

ProjectReportInfo ProjectWindow::reportInfo() const
{
    // The report gets the catalogue's path and today's date in ISO form.
    return {QDir::toNativeSeparators(m_cataloguePath), QDate::currentDate().toString(Qt::ISODate)};
}

void ProjectWindow::exportSchematic()
{
    if (m_layout.nodes.empty())
        return;
    // The suffix follows the last export when its format is known, and is png otherwise.
    const QString suffix = m_exportPath.isEmpty() || !SchematicFormatOf(m_exportPath)
        ? QStringLiteral("png")
        : QFileInfo(m_exportPath).suffix().toLower();
    const std::optional<QString> chosen = platform.files.getSaveFileName(
        {t::kSchematicTitle, suffix, suffix, OfferedSavePath(m_exportPath, suffix), t::kSchematicFilters}, this);
    if (!chosen)
        return;
    const QString path = WithDefaultSuffix(*chosen, suffix);
    // The chosen path is remembered even if it is then refused, so the next dialog offers it
    // again.
    m_exportPath = path;
    if (refusedAsInput(path))
        return;
    const std::optional<SchematicFormat> format = SchematicFormatOf(path);
    if (!format) {
        platform.boxes.show({BoxKind::Error, t::kSchematicUnknownFormat.arg(QDir::toNativeSeparators(path)), {}});
        return;
    }
    // The picture is titled with the project's name, or with kTitle when the project has none.
    reportSaved(SaveProjectSchematic(path, *format, m_layout, m_project.name.isEmpty() ? t::kTitle : m_project.name));
}

void ProjectWindow::printReport()
{
    if (m_layout.nodes.empty())
        return;
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    // The report is built from the current project, result and catalogue on the chosen device.
    PrintProjectReport(*device, m_project, m_result, *m_catalogue, reportInfo(), DecimalSeparator());
}

void ProjectWindow::saveReportPdf()
{
    if (m_layout.nodes.empty())
        return;
    // The PDF path goes through the same input checks as the other exports.
    if (const std::optional<QString> path = askExportPath(t::kReportPdfTitle, QStringLiteral("pdf")))
        reportSaved(SaveProjectReportPdf(*path, m_project, m_result, *m_catalogue, reportInfo(), DecimalSeparator()));
}

void ProjectWindow::exportCsv()
{
    if (m_layout.nodes.empty())
        return;
    if (const std::optional<QString> path = askExportPath(t::kCsvTitle, QStringLiteral("csv")))
        reportSaved(SaveProjectCsv(*path, m_project, m_result, *m_catalogue, DecimalSeparator()));
}

void ProjectWindow::exportJson()
{
    if (m_layout.nodes.empty())
        return;
    if (const std::optional<QString> path = askExportPath(t::kJsonTitle, QStringLiteral("json")))
        reportSaved(SaveProjectJson(*path, m_project, m_result, *m_catalogue));
}

// ---------------------------------------------------------------- overview

void ProjectWindow::showInOverview()
{
    const Section *s = selectedSection();
    if (!m_form || !s)
        return;
    // The selected section's series, calculated flow and length, with the project's temperature,
    // are handed to the main form's overview.
    const int i = FindSection(m_project, s->id);
    ShowSeriesOverviewFor(*m_form, s->series, m_result.sections[static_cast<size_t>(i)].flow, s->length,
                          m_project.temperature);
}

// ---------------------------------------------------------------- the main window's side

ProjectWindow *FindProjectWindow(TForm1 &form)
{
    // The class has no meta-object of its own: found by name, told by type.
    return dynamic_cast<ProjectWindow *>(form.findChild<QWidget *>(kObjectName, Qt::FindDirectChildrenOnly));
}

ProjectWindow &ShowProjectWindow(TForm1 &form)
{
    // The main form holds at most one project window; later calls find it and show it with its
    // state intact.
    ProjectWindow *window = FindProjectWindow(form);
    const bool first = window == nullptr;
    if (first) {
        window = new ProjectWindow(form.shared, form.platform, &form);
        window->setMainWindow(&form);
        // The window is fitted to the screen only on creation, so later showings keep the user's
        // size.
        window->fitToScreen();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

bool ProjectWindowMayClose(TForm1 &form)
{
    ProjectWindow *window = FindProjectWindow(form);
    // With no window open there is nothing unsaved to ask about.
    return !window || window->mayClose();
}

void OfferProjectRestore(TForm1 &form)
{
    const ProjectPlaces places = ProjectPlaces::fromEnvironment();
    const QFileInfo autosave(places.autosaveFile());
    if (!autosave.isFile())
        return;
    const Result<QByteArray> origin = ReadUserFile(places.autosaveOriginFile(), 1 << 16);
    // A missing or empty origin is shown as the untitled name.
    const QString path = origin && !origin->isEmpty() ? QString::fromUtf8(*origin) : t::kUntitled;
    const QString when = QLocale().toString(autosave.lastModified(), QLocale::ShortFormat);
    // Declining deletes both autosave files, so the offer is not repeated at the next start.
    if (form.platform.boxes.show({BoxKind::Confirmation, t::kAskRestore.arg(when, path), {}}) != BoxAnswer::Yes) {
        QFile::remove(places.autosaveFile());
        QFile::remove(places.autosaveOriginFile());
        return;
    }
    // Opens the window, creating it if needed, and loads the autosave into it.
    ShowProjectWindow(form).restoreAutosave();
}

}  // namespace korvena
