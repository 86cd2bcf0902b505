// The main window: the menu bar, and below it pipe choice, design data,
// parametric adjustment, results.
#pragma once

#include "app/cis_extra.h"
#include "app/desktopservices.h"
#include "app/sharedstate.h"
#include "core/sizing/search.h"
#include "platform/messageboxes.h"

#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollBar;
class QTimer;

namespace korvena {

namespace test {
class WindowAccess;
}

class TBitBtn;
class TComboBox;
class TGroupBox;
class TLabel;
class TScrollBar;
class TForm2;
class ManualWindow;

/// The main window's controls, named as in its layout. Only the window
/// works on them (tests reach them through their access class).
struct Form1Controls {
    // The menu bar above the client area, and its commands
    QMenuBar *MainMenu = nullptr;
    QAction *OpenCatalogueAction = nullptr;
    QAction *OpenTableAction = nullptr;
    QAction *QuitAction = nullptr;
    QAction *NewProjectAction = nullptr;
    QAction *OpenProjectAction = nullptr;
    QMenu *RecentProjectsMenu = nullptr;
    QAction *SeriesOverviewAction = nullptr;
    QAction *ProjectWindowAction = nullptr;
    QAction *ManualAction = nullptr;
    QAction *AboutAction = nullptr;
    /// The client area below the menu bar (655 x 488): the parent of the
    /// panels and the buttons, whose places are given in it.
    QWidget *ClientArea = nullptr;

    // Controls, named as in the window's layout
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel3 = nullptr;
    TBitBtn *Koniec = nullptr;
    TBitBtn *Oblicz = nullptr;
    TBitBtn *Zapis = nullptr;
    TBitBtn *Podglad = nullptr;
    QTimer *Timer1 = nullptr;

    TLabel *Label1 = nullptr;
    TGroupBox *GroupBox1 = nullptr;
    TGroupBox *GroupBox2 = nullptr;
    TGroupBox *GroupBox3 = nullptr;

    TLabel *Label_Typ = nullptr;
    TLabel *Label5 = nullptr;
    TComboBox *Combo_Typ = nullptr;
    TComboBox *Combo_Sred = nullptr;

    TLabel *Label14 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    QLineEdit *E_long = nullptr;
    QLineEdit *E_Q = nullptr;
    QLineEdit *E_Smax = nullptr;

    TGroupBox *GroupBox4 = nullptr;
    TScrollBar *ScrollBar1 = nullptr;
    TGroupBox *GroupBox5 = nullptr;
    TScrollBar *ScrollBar2 = nullptr;

    TLabel *Label2 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    QLineEdit *E_Sred = nullptr;
    QLineEdit *E_Nrkat = nullptr;
    QLineEdit *E_sjedn = nullptr;
    QLineEdit *E_v = nullptr;
    QLineEdit *E_scalk = nullptr;
    QLineEdit *E_k = nullptr;
    QLineEdit *E_nazod = nullptr;
    /// The six result fields, in the order the calculation fills them.
    QList<QLineEdit *> resultFields() const { return {E_Sred, E_Nrkat, E_sjedn, E_scalk, E_v, E_k}; }

    QLabel *Image1 = nullptr;

    /// The field under validation; the blink handler toggles its colour.
    QLineEdit *ex = nullptr;
};

class TForm1 : public QWidget {
public:
    /// Builds the window and runs FormCreate. `shared` and `platform` outlive
    /// the window.
    TForm1(SharedState &shared, DesktopServices &platform, QWidget *parent = nullptr);
    ~TForm1() override;

    /// The notepad window; set by start-up once both windows exist.
    void setForm2(TForm2 *form2) { Form2 = form2; }

    // Handlers
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void Combo_TypChange(QObject *Sender);
    void Combo_SredChange(QObject *Sender);
    void ObliczClick(QObject *Sender);
    void ScrollBar1Change(QObject *Sender);
    void ScrollBar2Change(QObject *Sender);
    void ZapisClick(QObject *Sender);
    void PodgladClick(QObject *Sender);
    void KoniecClick(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    // The menus' commands
    /// Plik / Otwórz katalog rur…: another catalogue in place of the one in use.
    void openCatalogue();
    /// Plik / Otwórz zestawienie…: a saved results table back into the notepad.
    void openTable();
    /// Narzędzia / Przegląd serii… (Ctrl+R).
    void openSeriesOverview();
    /// Plik / Nowy projekt…, Otwórz projekt…, Ostatnie projekty and
    /// Narzędzia / Projekt instalacji… (Ctrl+J): the project window.
    void newProject();
    void openProject();
    void openRecentProject(const QString &path);
    void showProjectWindow();
    /// Pomoc / Instrukcja (F1): the manual in a window of its own.
    void showManual();
    /// Pomoc / O programie: version, licence and the catalogue in use.
    void showAbout();

    /// Full path of the catalogue file in use; empty before one is read.
    const QString &catalogueFile() const { return shared.catalogueFile; }
    /// The manual's window once it has been opened, else null.
    ManualWindow *manualWindow() const { return m_manual.get(); }

    /// True when the program must end at once (the catalogue is missing).
    bool endAtStart() const { return m_endAtStart; }

    /// The inputs as the main window holds them, for the series overview.
    struct Inputs {
        QStringList series;  ///< the series list's entries
        int selectedSeries = -1;
        QString length;
        QString flow;
        QString lossLimit;
    };
    Inputs inputs() const;
    /// Empties the notepad (Notatnik_init).
    void resetNotepad();
    /// Proposes the next entry's default name in the section name field.
    void proposeSectionName();

    SharedState &shared;
    DesktopServices &platform;
    TForm2 *Form2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class test::WindowAccess;
    /// The parts of the window the shared routines (cis_extra) work on.
    MainWindowParts parts();

    Form1Controls ui;

    void buildWindow();      // lays out the controls (cis2001_ui.cpp)
    void buildMenus();       // the menu bar and its commands (cis2001_ui.cpp)
    void connectHandlers();  // binds events to handlers
    /// The scroll bars' common handler: writes the position into `field`,
    /// recalculates, and steps the bar by `step` until a result is storable
    /// or the bar stands at `end`.
    void stepBar(QScrollBar *bar, QLineEdit *field, int step, int end);
    void showResults(const ResultTexts &results);
    void clearResults();
    /// The inputs as the user sees them: the two lists and L, Q, hm.
    QStringList inputTexts() const;
    /// The user changed an input: a result calculated from other inputs is
    /// withdrawn (no longer storable) and shown greyed.
    void inputEdited();
    void setResultsGreyed(bool greyed);
    /// True when ending may go on: nothing unsaved, or the user agrees to
    /// lose it.
    bool mayEnd();
    /// Asks the event loop to end, once.
    void endProgram();
    /// A box of the calculation, held back while a scroll bar steps.
    void message(BoxKind kind, const QString &text);
    /// inputTexts() when the shown results were calculated.
    QStringList m_resultInputs;
    bool m_endAtStart = false;
    bool m_ending = false;
    bool m_shown = false;
    std::unique_ptr<ManualWindow> m_manual;
};

}  // namespace korvena
