// The main window's handlers: start-up defaults, the series and diameter
// lists, the calculation, the scroll bars' stepping and the notepad store.
#include "app/cis2001.h"

#include "app/cis_extra.h"
#include "app/controls.h"
#include "app/manual.h"
#include "app/not95.h"
#include "app/projectwindow.h"
#include "app/seriesoverview.h"
#include "app/texts.h"
#include "core/io/userfiles.h"
#include "core/limits.h"
#include "core/notepad/tablefile.h"
#include "core/sizing/calculation.h"
#include "core/sizing/hydraulics.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "platform/application.h"
#include "platform/cp1250validator.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

namespace korvena {

namespace {

/// The text colour of results that no longer belong to the inputs shown.
const QColor kGreyedResult(128, 128, 128);

}  // namespace

TForm1::TForm1(SharedState &shared_, DesktopServices &platform_, QWidget *parent)
    : QWidget(parent), shared(shared_), platform(platform_)
{
    buildWindow();
    connectHandlers();
    // Every text typed here ends up in a Windows-1250 file or on paper.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setValidator(new Cp1250Validator(e));
    // A failure while the window is created is reported like any other; the
    // rest of FormCreate is skipped and the window is completed.
    try {
        FormCreate(this);
    } catch (...) {
        ShowFailure(platform.boxes, std::current_exception());
    }
}

TForm1::~TForm1() = default;

MainWindowParts TForm1::parts()
{
    return {.shared = shared,
            .boxes = platform.boxes,
            .window = *this,
            .Combo_Typ = *ui.Combo_Typ,
            .Combo_Sred = *ui.Combo_Sred,
            .E_long = *ui.E_long,
            .E_Q = *ui.E_Q,
            .E_Smax = *ui.E_Smax,
            .E_nazod = *ui.E_nazod,
            .Timer1 = *ui.Timer1,
            .ex = ui.ex};
}

TForm1::Inputs TForm1::inputs() const
{
    Inputs in;
    for (int i = 0; i < ui.Combo_Typ->count(); ++i)
        in.series << ui.Combo_Typ->itemText(i);
    in.selectedSeries = ui.Combo_Typ->ItemIndex();
    in.length = ui.E_long->text();
    in.flow = ui.E_Q->text();
    in.lossLimit = ui.E_Smax->text();
    return in;
}

void TForm1::resetNotepad()
{
    Notatnik_init(parts());
}

void TForm1::proposeSectionName()
{
    ProposeSectionName(parts());
}

void TForm1::connectHandlers()
{
    // Every handler is guarded where Qt calls it: a failure is shown in the
    // failure box and never unwinds through Qt.
    const auto guarded = [this](auto handler) { return GuardedSlot(platform.boxes, std::move(handler)); };
    // The lists' changes and the fields' edits made by the user, never the
    // program's own (filling the lists, the bars writing a position), may
    // leave a shown result beside inputs it was not calculated from.
    ui.Combo_Typ->onChange = guarded([this] {
        Combo_TypChange(ui.Combo_Typ);
        inputEdited();
    });
    ui.Combo_Sred->onChange = guarded([this] {
        Combo_SredChange(ui.Combo_Sred);
        inputEdited();
    });
    for (QLineEdit *e : {ui.E_long, ui.E_Q, ui.E_Smax})
        connect(e, &QLineEdit::textEdited, this, guarded([this] { inputEdited(); }));
    // An open series overview follows the series and L, Q, hm, whoever set them.
    for (QLineEdit *e : {ui.E_long, ui.E_Q, ui.E_Smax})
        connect(e, &QLineEdit::textChanged, this, guarded([this] { FollowMainWindow(*this); }));
    connect(ui.Combo_Typ, &QComboBox::currentIndexChanged, this, guarded([this] { FollowMainWindow(*this); }));
    connect(ui.Oblicz, &QAbstractButton::clicked, this, guarded([this] { ObliczClick(ui.Oblicz); }));
    connect(ui.Zapis, &QAbstractButton::clicked, this, guarded([this] { ZapisClick(ui.Zapis); }));
    connect(ui.Podglad, &QAbstractButton::clicked, this, guarded([this] { PodgladClick(ui.Podglad); }));
    connect(ui.Koniec, &QAbstractButton::clicked, this, guarded([this] { KoniecClick(ui.Koniec); }));
    connect(ui.ScrollBar1, &QAbstractSlider::valueChanged, this, guarded([this] { ScrollBar1Change(ui.ScrollBar1); }));
    connect(ui.ScrollBar2, &QAbstractSlider::valueChanged, this, guarded([this] { ScrollBar2Change(ui.ScrollBar2); }));
    connect(ui.Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(ui.Timer1); }));
    connect(ui.OpenCatalogueAction, &QAction::triggered, this, guarded([this] { openCatalogue(); }));
    connect(ui.OpenTableAction, &QAction::triggered, this, guarded([this] { openTable(); }));
    connect(ui.QuitAction, &QAction::triggered, this, guarded([this] { KoniecClick(ui.QuitAction); }));
    connect(ui.SeriesOverviewAction, &QAction::triggered, this, guarded([this] { openSeriesOverview(); }));
    connect(ui.NewProjectAction, &QAction::triggered, this, guarded([this] { newProject(); }));
    connect(ui.OpenProjectAction, &QAction::triggered, this, guarded([this] { openProject(); }));
    connect(ui.ProjectWindowAction, &QAction::triggered, this, guarded([this] { showProjectWindow(); }));
    // The recent projects as they are when the menu opens.
    connect(ui.RecentProjectsMenu, &QMenu::aboutToShow, this, [this] {
        FillRecentProjectsMenu(*ui.RecentProjectsMenu, platform.boxes,
                               [this](const QString &path) { openRecentProject(path); });
    });
    connect(ui.ManualAction, &QAction::triggered, this, guarded([this] { showManual(); }));
    connect(ui.AboutAction, &QAction::triggered, this, guarded([this] { showAbout(); }));
}

void TForm1::FormCreate(QObject *)
{
    ui.Combo_Typ->setItemIndex(0);
    ui.Combo_Sred->setItemIndex(0);
    ui.Label_Typ->setCaption(texts::kTypeCaptionPE);
    if (!DataLoad(parts()))
        m_endAtStart = true;
    for (QLineEdit *e : {ui.E_Q, ui.E_Smax, ui.E_Sred, ui.E_Nrkat, ui.E_sjedn, ui.E_scalk, ui.E_v, ui.E_k})
        e->clear();
    ui.E_long->setText(QStringLiteral("1000"));
    shared.petla = 0;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is shown once, when the event loop starts.
    if (!m_shown) {
        m_shown = true;
        FormShow(this);
    }
}

void TForm1::FormShow(QObject *)
{
    Notatnik_init(parts());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Ending closes the windows: the question has been answered then.
    if (!m_ending && !mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void TForm1::KoniecClick(QObject *)
{
    if (mayEnd())
        endProgram();
}

void TForm1::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    QCoreApplication::quit();
    // Still here: something kept the program from ending.
    m_ending = false;
}

bool TForm1::mayEnd()
{
    // An unsaved project is asked about first; cancelling keeps the program.
    if (!ProjectWindowMayClose(*this))
        return false;
    if (!shared.unsaved.any())
        return true;
    // A slip of the keyboard must not lose the sections: Enter keeps them.
    return platform.boxes.show(
               {BoxKind::Confirmation, texts::kConfirmEnd.arg(shared.unsaved.count()), {}, BoxAnswer::No}) ==
        BoxAnswer::Yes;
}

void TForm1::Combo_TypChange(QObject *)
{
    SredLoad(parts());
    ui.Label_Typ->setCaption(ui.Combo_Typ->selectedText().contains(QLatin1String("SDR")) ? texts::kTypeCaptionPE
                                                                                         : texts::kTypeCaptionPVC);
}

void TForm1::Combo_SredChange(QObject *)
{
    // A definite diameter (or a typed one) makes the loss limit meaningless.
    if (ui.Combo_Sred->ItemIndex() != 0)
        ui.E_Smax->clear();
}

void TForm1::message(BoxKind kind, const QString &text)
{
    if (shared.petla == 0)
        platform.boxes.show({kind, text, {}});
}

QStringList TForm1::inputTexts() const
{
    return {ui.Combo_Typ->currentText(), ui.Combo_Sred->currentText(), ui.E_long->text(), ui.E_Q->text(),
            ui.E_Smax->text()};
}

void TForm1::inputEdited()
{
    if (inputTexts() == m_resultInputs)
        return;
    shared.obliczone = 0;
    setResultsGreyed(true);
}

void TForm1::setResultsGreyed(bool greyed)
{
    for (QLineEdit *e : ui.resultFields()) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, greyed ? kGreyedResult : QApplication::palette(e).color(QPalette::Text));
        e->setPalette(p);
    }
}

void TForm1::showResults(const ResultTexts &w)
{
    ui.E_Sred->setText(w.E_Sred);
    ui.E_Nrkat->setText(w.E_Nrkat);
    ui.E_sjedn->setText(w.E_sjedn);
    ui.E_scalk->setText(w.E_scalk);
    ui.E_v->setText(w.E_v);
    ui.E_k->setText(w.E_k);
    m_resultInputs = inputTexts();
    setResultsGreyed(false);
}

void TForm1::clearResults()
{
    for (QLineEdit *e : ui.resultFields())
        e->clear();
    m_resultInputs = inputTexts();
    setResultsGreyed(false);
}

void TForm1::ObliczClick(QObject *)
{
    shared.obliczone = 0;
    shared.iter = 0;
    if (!Kontrola_Pol(parts()))
        return;

    const CalculationInputs inputs{shared.L, shared.Q, shared.iter == 1 ? std::optional(shared.hmax) : std::nullopt};
    // The series' plan saves a search the pipes it provably passes over.
    const CalculationAids aids{PlanFits(shared.plan, shared.rtab, shared.diameterRecords) ? &shared.plan : nullptr, {}};
    const Calculation result = CalculateSection(shared.rtab, shared.diameterRecords, ui.Combo_Sred->ItemIndex(), inputs,
                                                shared.petla == 1, DecimalSeparator(), aids);
    shared.Q = result.Q;
    if (result.results)
        showResults(*result.results);
    else
        clearResults();
    // A shown result counts as computed until a 300 per mille warning, shown
    // after it, withdraws it.
    shared.obliczone = result.results ? 1 : 0;
    for (const Message &k : result.messages)
        message(k.kind == MessageKind::Information ? BoxKind::Information : BoxKind::Error, k.text);
    shared.obliczone = result.obliczone ? 1 : 0;
}

void TForm1::stepBar(QScrollBar *bar, QLineEdit *field, int step, int end)
{
    if (!Kontrola_Pol(parts()))
        return;
    field->setText(QString::number(bar->value()));
    // The calculation and the nested runs are handlers Qt calls; a failure
    // of theirs ends this run too (see GuardedSlot).
    ui.Oblicz->click();
    RethrowNestedFailure();
    if (shared.obliczone == 1)
        return;
    shared.petla = 1;
    // Cleared however the loop is left, so that a failure does not keep the
    // calculation's boxes held back.
    const auto clearLoopFlag = qScopeGuard([this] { shared.petla = 0; });
    while (shared.obliczone == 0) {
        // Moving the bar runs this handler again, nested, for the new position.
        bar->setValue(bar->value() + step);
        RethrowNestedFailure();
        if (bar->value() == end)
            break;
        ui.Oblicz->click();
        RethrowNestedFailure();
    }
}

void TForm1::ScrollBar1Change(QObject *)
{
    stepBar(ui.ScrollBar1, ui.E_Q, -1, kFlowMin);
}

void TForm1::ScrollBar2Change(QObject *)
{
    stepBar(ui.ScrollBar2, ui.E_Smax, +1, kLossBarMax);
}

void TForm1::ZapisClick(QObject *)
{
    if (shared.twind > kTcSize) {
        platform.boxes.show({BoxKind::Error, texts::kNotepadFull, {}});
        return;
    }
    if (shared.obliczone == 0) {
        platform.boxes.show({BoxKind::Error, texts::kNoNewCalculation, {}});
        return;
    }
    const Fcis entry = NewEntry({ui.E_nazod->text(), ui.Combo_Typ->selectedText(), ui.Combo_Sred->selectedText(),
                                 ui.E_long->text(), ui.E_Q->text(), ui.E_Smax->text()},
                                {.E_Sred = ui.E_Sred->text(),
                                 .E_Nrkat = ui.E_Nrkat->text(),
                                 .E_sjedn = ui.E_sjedn->text(),
                                 .E_scalk = ui.E_scalk->text(),
                                 .E_v = ui.E_v->text(),
                                 .E_k = ui.E_k->text()});
    shared.notepad.store(entry, ui.Combo_Sred->ItemIndex() == 0, !ui.E_Smax->text().isEmpty());
    shared.unsaved.added();
    shared.obliczone = 0;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::PodgladClick(QObject *)
{
    if (shared.twind == 1) {
        platform.boxes.show({BoxKind::Error, texts::kNotepadEmpty, {}});
        return;
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Timer1Timer(QObject *)
{
    SetRed(ui.ex, !IsRed(ui.ex));
}

namespace {

/// The folder of a file the program used, for an open dialog to start in;
/// empty (the working directory) when there is none.
QString folderOf(const QString &file)
{
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

}  // namespace

void TForm1::openCatalogue()
{
    const auto path = platform.files.getOpenFileName(
        {texts::menu::kOpenCatalogueTitle, texts::menu::kOpenCatalogueFilter, folderOf(shared.catalogueFile)}, this);
    if (path && OpenCatalogue(parts(), *path, [this] { Combo_TypChange(ui.Combo_Typ); }))
        RefreshSeriesOverview(*this);
}

void TForm1::openTable()
{
    const auto path = platform.files.getOpenFileName(
        {texts::menu::kOpenTableTitle, texts::menu::kOpenTableFilter, folderOf(Form2->SaveDialog1Path)}, this);
    if (!path)
        return;
    const Result<QByteArray> read = ReadUserFile(*path, kTableFileMax);
    if (!read) {
        platform.boxes.show({BoxKind::Error, read.error(), {}});
        return;
    }
    const TableRead table = ParseTable(*read);
    if (!table) {
        platform.boxes.show({BoxKind::Error,
                             texts::kTableRefused.arg(*path, QString::number(table.failure().line), table.error()),
                             {}});
        return;
    }
    if (shared.twind > 1 &&
        platform.boxes.show(
            {BoxKind::Confirmation, texts::kConfirmReplaceNotepad.arg(QString::number(shared.twind - 1), *path), {}}) !=
            BoxAnswer::Yes)
        return;
    RestoreNotepad(parts(), *table);
    // Shown like after a store (a table read back is never empty).
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::openSeriesOverview()
{
    ShowSeriesOverview(*this);
}

void TForm1::newProject()
{
    ProjectWindow *open = FindProjectWindow(*this);
    ProjectWindow &window = ShowProjectWindow(*this);
    // A window opened just now holds a new project already.
    if (open)
        window.newProject();
}

void TForm1::openProject()
{
    ShowProjectWindow(*this).openProject();
}

void TForm1::openRecentProject(const QString &path)
{
    ShowProjectWindow(*this).openFile(path);
}

void TForm1::showProjectWindow()
{
    ShowProjectWindow(*this);
}

void TForm1::showManual()
{
    if (!m_manual)
        m_manual = std::make_unique<ManualWindow>();
    m_manual->show();
    m_manual->raise();
    m_manual->activateWindow();
}

void TForm1::showAbout()
{
    platform.boxes.show({BoxKind::Information, texts::kAbout.arg(QLatin1String(kVersion), shared.catalogueFile), {}});
}

}  // namespace korvena
