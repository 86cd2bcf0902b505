// The installation project's window: the tree of sections with their
// figures, the editor of the selected section and of the project's
// settings, the required pressure below, the project's files, undo and redo.
#pragma once

#include "app/desktopservices.h"
#include "app/sharedstate.h"
#include "core/project/project.h"
#include "core/project/projectcalc.h"
#include "core/project/schematiclayout.h"
#include "core/result.h"

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QAction;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QTreeView;
class QUndoStack;
QT_END_NAMESPACE

namespace korvena {

namespace test {
class WindowAccess;
}

class TForm1;
class ProjectTreeModel;
class SeriesIndex;
class MessageBoxes;
class SchematicItem;
struct CatalogueLoad;
struct ProjectReportInfo;

/// Where the project window keeps what outlives a run: the recent files'
/// list and the autosave of an unsaved project. Taken from the XDG
/// variables each time, so that a test can point them elsewhere.
struct ProjectPlaces {
    /// $XDG_CONFIG_HOME/korvena/projects.ini (~/.config when unset).
    QString settingsFile;
    /// $XDG_STATE_HOME/korvena (~/.local/state when unset).
    QString stateFolder;

    static ProjectPlaces fromEnvironment();
    QString autosaveFile() const;
    /// The path of the project file the autosave was made for (UTF-8), if any.
    QString autosaveOriginFile() const;
};

/// The recent project files, the last opened or saved first.
QStringList RecentProjects(const ProjectPlaces &places);
/// Fills `menu` with the recent project files, each opened by `open`.
void FillRecentProjectsMenu(QMenu &menu, MessageBoxes &boxes, const std::function<void(const QString &)> &open);
/// Puts `path` first in the recent files, keeping kRecentProjectsMax.
void AddRecentProject(const ProjectPlaces &places, const QString &path);

namespace projectlayout {
inline constexpr int kMargin = 8;
/// The size the window asks for where the screen has room; a smaller
/// screen's available area bounds it.
inline constexpr QSize kPreferred{1280, 760};
/// How often an unsaved project is written to the autosave [ms].
inline constexpr int kAutosaveInterval = 3 * 60 * 1000;
/// How many recent files the menus offer.
inline constexpr int kRecentProjectsMax = 6;
/// How much one step of zoom (a key, a notch of the wheel) enlarges the
/// schematic, and the bounds of its scale [pixels a unit].
inline constexpr double kZoomStep = 1.25;
inline constexpr double kZoomLeast = 0.02;
inline constexpr double kZoomMost = 8;
}  // namespace projectlayout

/// The window's controls. Only the window works on them (tests reach them
/// through their access class).
struct ProjectWindowControls {
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QMenu *recentMenu = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *importAction = nullptr;
    QAction *exportSchematicAction = nullptr;
    QAction *reportPdfAction = nullptr;
    QAction *exportCsvAction = nullptr;
    QAction *exportJsonAction = nullptr;
    QAction *printReportAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *addBelowAction = nullptr;
    QAction *addBesideAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *overviewAction = nullptr;
    QAction *goTreeAction = nullptr;
    QAction *goSectionAction = nullptr;
    QAction *goSettingsAction = nullptr;
    QAction *goSchematicAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *zoomFitAction = nullptr;

    /// The tree and the schematic below it on the left, the editors right.
    QSplitter *splitter = nullptr;
    QSplitter *leftSplitter = nullptr;
    QTreeView *tree = nullptr;
    QGraphicsView *schematicView = nullptr;
    QTabWidget *tabs = nullptr;

    // The selected section
    QLineEdit *nameField = nullptr;
    QComboBox *seriesBox = nullptr;
    QComboBox *diameterBox = nullptr;
    QLineEdit *lengthField = nullptr;
    QLineEdit *riseField = nullptr;
    QComboBox *localKindBox = nullptr;
    QLineEdit *localField = nullptr;
    QLineEdit *extraFlowField = nullptr;
    QCheckBox *fixedFlowCheck = nullptr;
    QLineEdit *fixedFlowField = nullptr;
    QTableWidget *outletTable = nullptr;
    QComboBox *outletTypeBox = nullptr;
    QSpinBox *outletCountBox = nullptr;
    QPushButton *outletSetButton = nullptr;
    QPushButton *outletRemoveButton = nullptr;

    // The project's settings
    QLineEdit *projectNameField = nullptr;
    QLineEdit *authorField = nullptr;
    QPlainTextEdit *notesField = nullptr;
    QComboBox *buildingBox = nullptr;
    QComboBox *waterBox = nullptr;
    QLineEdit *temperatureField = nullptr;
    QLineEdit *velocityField = nullptr;
    QCheckBox *supplyCheck = nullptr;
    QLineEdit *supplyField = nullptr;
    QLineEdit *meterField = nullptr;
    /// The project's own outlet types, edited in their cells.
    QTableWidget *outletTypesTable = nullptr;
    QPushButton *outletTypeAddButton = nullptr;
    QPushButton *outletTypeRemoveButton = nullptr;
    QLabel *catalogueLabel = nullptr;

    /// The required pressure, always shown; the balance against the
    /// available pressure beside it; a fault of a field below them.
    QLabel *requiredLabel = nullptr;
    QLabel *supplyLabel = nullptr;
    QLabel *messageLabel = nullptr;

    QTimer *autosaveTimer = nullptr;
};

class ProjectWindow final : public QMainWindow {
public:
    /// `shared` (the main window's catalogue) and `platform` outlive the
    /// window. Starts with a new project over the main window's catalogue.
    ProjectWindow(SharedState &shared, DesktopServices &platform, QWidget *parent = nullptr);
    ~ProjectWindow() override;

    // The commands
    /// A new project (asking first about unsaved changes).
    void newProject();
    /// Asks for a file and opens it (asking first about unsaved changes).
    void openProject();
    /// Opens `path` after asking about unsaved changes; false when the user
    /// cancelled or the file was refused (the open project stays then, and
    /// a box says why).
    bool openFile(const QString &path);
    /// Saves to the project's file (asking for one when it has none); false
    /// when not saved.
    bool save();
    bool saveAs();
    /// Asks for a notepad table (.csv) and adds its rows as a chain of
    /// sections below the selected one.
    void importTable();
    /// Adds the rows of the table `path` below the selected section; false
    /// (with a box) when the table is refused.
    bool importTableFile(const QString &path);
    void addBelow();
    void addBeside();
    /// Deletes the selected section with its subtree, asking first.
    void deleteSelected();
    /// Takes the selected section to be moved; pasteUnderSelected moves it.
    void cutSelected();
    void pasteUnderSelected();
    /// Opens the series overview at the selected section's series, flow,
    /// length and the project's temperature.
    void showInOverview();
    /// Asks for a file and writes the schematic there as PNG, SVG or PDF
    /// (by the name's suffix).
    void exportSchematic();
    /// Prints the project's report on the printer the user chooses.
    void printReport();
    /// Asks for a file and writes the report there as PDF.
    void saveReportPdf();
    /// Ask for a file and write the section table (csv) or the results (JSON).
    void exportCsv();
    void exportJson();
    /// Scales the schematic by `factor` within the zoom's bounds.
    void zoomSchematic(double factor);
    /// Shows the whole schematic, at most one pixel a unit; it stays fitted
    /// to the view until zoomed.
    void fitSchematic();

    /// Writes the autosave of an unsaved project (nothing when saved).
    void autosave();
    /// Takes back the autosave found at start; it stays unsaved.
    bool restoreAutosave();

    /// Whether the window may close: nothing unsaved, or the user saved or
    /// discarded it. Asks (Zapisz / Odrzuć / Anuluj).
    bool mayClose();

    // What the window shows, for its tests
    const project::Project &projectDocument() const { return m_project; }
    const project::ProjectResult &result() const { return m_result; }
    const QString &filePath() const { return m_path; }
    bool isUnsaved() const;
    ProjectTreeModel &model() const { return *m_model; }
    const project::SchematicLayout &schematic() const { return m_layout; }
    QUndoStack &undoStack() const { return *m_undo; }
    /// The selected section's id; empty when none.
    QString selectedId() const;
    void selectSection(const QString &id);
    /// The main window the overview is opened from; may stay unset.
    void setMainWindow(TForm1 *form) { m_form = form; }

    /// Sizes the window within its screen's available area and centres it.
    void fitToScreen();

    /// Puts a state of the project on show: the undo steps' work.
    void applyState(const project::Project &project, const QString &selectId);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class test::WindowAccess;

    void buildWindow();
    void buildMenus();
    QWidget *buildSectionEditor();
    QWidget *buildSettingsEditor();
    QWidget *buildStatusLine();
    void connectEditor();
    void connectSettings();

    /// Makes `after` the project as one undo step named `step`, selecting
    /// `selectAfter`; nothing when it equals the project.
    void commit(const QString &step, const project::Project &after, const QString &selectAfter);
    /// Changes the selected section's fields by `change` (false: the field
    /// could not be read, `error` says why) as one undo step.
    void editSection(const std::function<bool(project::Section &, QString &)> &change);
    /// The same for the settings; `step` names the undo step (the settings'
    /// own name when empty).
    void editSettings(const std::function<bool(project::Project &, QString &)> &change, const QString &step = {});
    /// A number typed into `field`; none (with a message) when it is none.
    std::optional<double> numberIn(QLineEdit *field, QString &error) const;

    void recalculate();
    void fillEditor();
    void fillSettings();
    void fillOutletTable(const project::Section &section);
    void fillOwnTypes();
    /// The cell (row, column) of the own types' table typed over with `text`:
    /// a new name, or a number.
    void editOwnType(int row, int column, const QString &text);
    void addOwnType();
    void removeOwnType();
    void fillDiameters(const project::Section &section);
    void showStatus();
    /// Lays the schematic out anew from the result.
    void rebuildSchematic();
    /// Outlines the selected section's box and tells screen readers.
    void showSchematicSelection();
    /// A section's box clicked at `viewPoint` of the view: selected.
    void schematicClicked(QPoint viewPoint);
    /// Whether `path` is a file the project is read from (its own file when
    /// `projectFileToo`, the catalogue in use); a box says so then.
    bool refusedAsInput(const QString &path, bool projectFileToo = true);
    /// The export's path asked for with `title`; none when cancelled or
    /// refused as an input.
    std::optional<QString> askExportPath(const QString &title, const QString &suffix);
    ProjectReportInfo reportInfo() const;
    /// Shows a failed save in a box; whether it succeeded.
    bool reportSaved(const Status &saved);
    void showMessage(const QString &text);
    void updateTitle();
    void updateActions();
    void fillRecentMenu();
    void takeProject(const project::Project &project, const QString &path, bool unsaved);
    /// Reads the catalogue the project asks for (or the main window's);
    /// none with the reason in `error`.
    std::unique_ptr<CatalogueLoad> catalogueFor(const project::Project &project, const QString &projectPath,
                                                QString &cataloguePath, QString &error) const;
    /// Makes `catalogue` the one the project is sized with.
    void useCatalogue(std::unique_ptr<CatalogueLoad> catalogue, const QString &path);
    void removeAutosave();
    const project::Section *selectedSection() const;
    project::Section newSectionLike(const project::Section *model) const;
    /// Adds a new section by `add` next to the selected one, as one step.
    void addSection(const QString &step,
                    Result<QString> (*add)(project::Project &, const QString &, project::Section section));

    SharedState &shared;
    DesktopServices &platform;
    TForm1 *m_form = nullptr;
    ProjectWindowControls ui;
    ProjectPlaces m_places;

    project::Project m_project;
    project::ProjectResult m_result;
    QString m_path;
    QString m_lastPath;
    /// The last export's path, offered again (with the export's suffix).
    QString m_exportPath;
    std::unique_ptr<CatalogueLoad> m_catalogue;
    std::unique_ptr<SeriesIndex> m_index;
    QString m_cataloguePath;
    QUndoStack *m_undo = nullptr;
    ProjectTreeModel *m_model = nullptr;
    /// Unsaved without an undo step to show it: a restored autosave.
    bool m_unsavedBesideUndo = false;
    /// The section cut to be moved.
    QString m_cutId;
    /// The schematic view's viewport, whose clicks and wheel the window
    /// watches.
    QWidget *m_schematicViewport = nullptr;
    bool m_filling = false;
    project::SchematicLayout m_layout;
    QGraphicsScene *m_scene = nullptr;
    SchematicItem *m_schematicItem = nullptr;
    /// The schematic follows the view's size until the user zooms.
    bool m_fitSchematic = true;
};

/// Opens the project window of `form` (or raises the one already open).
ProjectWindow &ShowProjectWindow(TForm1 &form);
/// The project window `form` has opened, or nullptr.
ProjectWindow *FindProjectWindow(TForm1 &form);
/// Whether the program may end as far as the project window goes.
bool ProjectWindowMayClose(TForm1 &form);
/// At start: offers back an autosave left by a run that did not end well.
void OfferProjectRestore(TForm1 &form);

}  // namespace korvena
