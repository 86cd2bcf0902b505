// The installation project's window driven as the user drives it: the tree's
// figures against the calculation, every kind of edit undone and redone,
// refused files, closing with unsaved changes, a failed save, the autosave,
// the recent files, the notepad's table and the series overview; the
// schematic clicked and zoomed, the exports, the report printed and saved,
// and outputs refused where they would land on an input.
#include "app/projecttreemodel.h"
#include "app/projectwindow.h"
#include "app/seriesoverview.h"
#include "app/texts.h"
#include "appwindows.h"
#include "chart/projectschematic.h"
#include "core/catalogue/catalogue.h"
#include "core/notepad/notepad.h"
#include "core/project/edits.h"
#include "core/project/projectfile.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "platform/print_helpers.h"
#include "support/forwardingdevice.h"
#include "support/fulldisk.h"
#include "support/recordingprinterdevice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace korvena::test {
namespace {

using namespace project;
namespace t = texts::projectwindow;

/// A small building in the sample catalogue's series: the connection, a
/// riser and two flats, one with a chosen Dz too small for its flow.
const QByteArray kProjectFile = R"({ "format": "korvena-project", "version": 1,
  "name": "Dom", "supply_pressure_mpa": 0.3, "meter_loss_m": 1.5,
  "sections": [
    { "id": "1", "parent": null, "name": "Przyłącze", "series": "PE 100 SDR 11", "length_m": 12, "rise_m": 1,
      "zeta": 3 },
    { "id": "2", "parent": "1", "name": "Pion", "series": "PE 100 SDR 11", "length_m": 6, "rise_m": 6,
      "local_percent": 20 },
    { "id": "3", "parent": "2", "name": "Mieszkanie 1", "series": "PE 100 SDR 11", "length_m": 4,
      "outlets": [ { "type": "Bateria umywalkowa DN15", "count": 2 }, { "type": "Płuczka zbiornikowa DN15", "count": 1 } ] },
    { "id": "4", "parent": "2", "name": "Mieszkanie 2", "series": "PE 100 SDR 11", "length_m": 9, "diameter": 20,
      "outlets": [ { "type": "Zawór czerpalny bez perlatora DN25", "count": 1 } ] }
  ] })";

/// The user types `text` over a field's text and leaves it with Enter.
void Type(QLineEdit *field, const QString &text)
{
    // Focus comes first so the key clicks reach this field, and selectAll makes the typed text
    // replace the old value instead of adding to it. The closing Return is what commits the edit:
    // the typing test shows that keys alone leave the document and the undo stack untouched.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Picks entry `i` as a user would. setCurrentIndex alone does not emit activated, because Qt emits
// that signal only for a user's choice, so it is emitted here by hand with the same index.
void Choose(QComboBox *box, int i)
{
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// Each test gets its own temporary folder for the configuration and state places, a fresh set of
// application windows, and the project window shown from the main form. `w` points at that window
// for the whole test.
class ProjectWindowTest : public ::testing::Test {
protected:
    ProjectWindowTest()
    {
        // The recent files and the autosave in this test's own folders.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        // The old values are kept so the destructor can put the environment back as it found it. A
        // variable that was not set comes back as an empty array.
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", m_places.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_STATE_HOME", m_places.filePath(QStringLiteral("state")).toUtf8());
        // The application windows are created only after both variables point into m_places, so
        // anything they read from the environment while being built already sees this test's
        // folders.
        o = std::make_unique<AppWindows>();
        o->show();
        // Only a pointer is kept. The window is reached through o->Form1, so `w` must not be used
        // once `o` is reset.
        w = &ShowProjectWindow(*o->Form1);
    }
    ~ProjectWindowTest() override
    {
        // The windows go before the environment is restored, so anything they write while being
        // torn down still lands in the test's folders. m_places is destroyed after this body runs.
        o.reset();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_STATE_HOME", m_oldState);
    }

    /// Writes `bytes` into the working folder as `name`; its full path.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        // The file is opened WriteOnly, which truncates an existing file, so the same name can be
        // rewritten within a test. EXPECT rather than ASSERT is used here because gtest's ASSERT
        // macros work only in functions that return void. The path is returned even when the open
        // failed.
        QFile f(o->path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return o->path(name);
    }

    void openSample()
    {
        // The sample is written as dom.kvproj in the working folder. Later tests rely on that name
        // for the file path, the close prompt text and the refused-output targets.
        ASSERT_TRUE(w->openFile(write(QStringLiteral("dom.kvproj"), kProjectFile)));
        // No box after opening means the file was accepted against the catalogue without
        // complaint. Any texts that were shown are printed to explain a failure.
        ASSERT_TRUE(o->boxes.shown.empty()) << o->boxes.texts().join(u'\n').toStdString();
    }

    const Section &section(const char *id) const
    {
        // The section is looked up by its id in the current document, not by its position. Callers
        // ask again after every edit instead of keeping the returned reference, because an edit
        // may change the sections.
        const int i = FindSection(w->projectDocument(), QString::fromUtf8(id));
        EXPECT_GE(i, 0) << id;
        return w->projectDocument().sections[static_cast<size_t>(i)];
    }

    // Declared first, so it is built before the constructor body uses it and destroyed last, after
    // `o`.
    QTemporaryDir m_places;
    QByteArray m_oldConfig;
    QByteArray m_oldState;
    std::unique_ptr<AppWindows> o;
    ProjectWindow *w = nullptr;
};

TEST_F(ProjectWindowTest, ShowsEveryFigureOfTheCalculationInItsColumn)
{
    openSample();
    // The expected figures are computed again, straight from the same file bytes and the sample
    // catalogue. The test therefore checks what the tree shows and how it formats it, not the
    // calculation itself.
    const CatalogueLoad catalogue = ParseCatalogue(kSampleCatalogue);
    const Project project = *ParseProject(kProjectFile);
    const ProjectResult expected = CalculateProject(project, catalogue);
    ASSERT_TRUE(expected.critical);
    const ProjectTreeModel &m = w->model();
    const QChar sep = DecimalSeparator();
    // tree.order lists section indices in tree order. The same index `i` addresses
    // project.sections, expected.sections and the model's rows.
    for (int i : expected.tree.order) {
        const SectionResult &r = expected.sections[static_cast<size_t>(i)];
        SCOPED_TRACE(project.sections[static_cast<size_t>(i)].name.toStdString());
        const auto cell = [&](int column) { return m.indexOfSection(i, column).data().toString(); };
        EXPECT_EQ(cell(ProjectTreeModel::Name), project.sections[static_cast<size_t>(i)].name);
        EXPECT_EQ(cell(ProjectTreeModel::SumQn), FormatFixed(r.sumQn, 15, 3, sep));
        EXPECT_EQ(cell(ProjectTreeModel::Flow), FormatFixed(r.flow, 15, 3, sep));
        // The pipe column joins the outer and inner diameters with a slash, each written in
        // general form.
        EXPECT_EQ(cell(ProjectTreeModel::Pipe), FormatGeneral(r.dz, sep) + u'/' + FormatGeneral(r.dw, sep));
        EXPECT_EQ(cell(ProjectTreeModel::Velocity), FormatFixed(r.velocity, 15, 2, sep));
        EXPECT_EQ(cell(ProjectTreeModel::UnitLoss), FormatFixed(r.unitLoss, 15, 2, sep));
        EXPECT_EQ(cell(ProjectTreeModel::Loss), FormatFixed(r.dh, 15, 3, sep));
        EXPECT_EQ(cell(ProjectTreeModel::Head), FormatFixed(r.head, 15, 2, sep));
        // The critical path in bold; a section with remarks marked, with them as its tip.
        const bool critical = std::ranges::count(expected.critical->path, i) > 0;
        EXPECT_EQ(m.indexOfSection(i).data(Qt::FontRole).value<QFont>().bold(), critical);
        const QString tip = m.indexOfSection(i).data(Qt::ToolTipRole).toString();
        EXPECT_EQ(tip.contains(SectionFlagText(SectionFlag::OverVelocity)), r.flags.has(SectionFlag::OverVelocity));
        // Any flag at all gives the row a foreground colour, and no flag leaves that role empty.
        EXPECT_EQ(m.indexOfSection(i).data(Qt::ForegroundRole).isValid(), !r.flags.empty());
    }
    // The flat with the too small pipe is over the limit.
    EXPECT_TRUE(expected.sections[3].flags.has(SectionFlag::OverVelocity));
    // Dw keeps its decimals.
    EXPECT_EQ(m.indexOfSection(3, ProjectTreeModel::Pipe).data().toString(), QStringLiteral("20/16.2"));

    // The status line: the required pressure in m, kPa and MPa, the outlet,
    // and the balance in colour.
    const CriticalOutlet &c = *expected.critical;
    // The required pressure must appear in all three units, each formatted as the calculation
    // gives it, together with the name of the critical outlet.
    const QString required = ui(*w).requiredLabel->text();
    for (const QString &part :
         {FormatFixed(c.headM, 15, 2, sep), FormatFixed(c.kPa, 15, 1, sep), FormatFixed(c.MPa, 15, 3, sep), c.outlet})
        EXPECT_TRUE(required.contains(part)) << required.toStdString() << " / " << part.toStdString();
    ASSERT_TRUE(expected.supply);
    const QString supply = ui(*w).supplyLabel->text();
    // The label shows the size of the balance without its sign. Whether the balance is a shortfall
    // or a reserve is told by the wording and the colour instead.
    EXPECT_TRUE(supply.contains(FormatFixed(std::abs(expected.supply->reserveM), 15, 2, sep))) << supply.toStdString();
    const QColor colour = ui(*w).supplyLabel->palette().color(QPalette::WindowText);
    // Exact colours: green (0, 128, 0) when the supply is sufficient and red (200, 0, 0) when it
    // falls short.
    EXPECT_EQ(colour, expected.supply->sufficient ? QColor(0, 128, 0) : QColor(200, 0, 0));
}

TEST_F(ProjectWindowTest, SupplyShortfallInRedReserveInGreen)
{
    openSample();
    // Tab index 1 holds the project settings, where the supply field lives.
    ui(*w).tabs->setCurrentIndex(1);
    // 0.05 MPa is far below the sample's required pressure, so the balance turns into a shortfall.
    // The second value, 2, makes it a reserve.
    Type(ui(*w).supplyField, QStringLiteral("0.05"));
    ASSERT_TRUE(w->result().supply);
    EXPECT_FALSE(w->result().supply->sufficient);
    // section('%', 0, 0) keeps the text up to the first placeholder, which is the message's fixed
    // opening, so the number that follows it need not be matched.
    EXPECT_TRUE(ui(*w).supplyLabel->text().startsWith(t::kShortfall.section(u'%', 0, 0)));
    EXPECT_EQ(ui(*w).supplyLabel->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    Type(ui(*w).supplyField, QStringLiteral("2"));
    EXPECT_TRUE(w->result().supply->sufficient);
    EXPECT_EQ(ui(*w).supplyLabel->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // Without an available pressure there is no balance.
    ui(*w).supplyCheck->click();
    EXPECT_FALSE(w->projectDocument().supplyPressure);
    EXPECT_EQ(ui(*w).supplyLabel->text(), t::kNoSupply);
}

// One row of the undo table. `name` becomes the test's name, so it may hold only letters, digits
// and underscores.
struct EditCase {
    const char *name;
    /// Selected before the edit.
    const char *select;
    // Receives the boxes as well, so a case that asks a question can set its answer before it
    // acts.
    std::function<void(ProjectWindow &, FakeBoxes &)> edit;
};

// Every user edit the window offers, each expected to change the document in exactly one undo
// step. Most start on section 3. DeleteWithSubtree starts on section 2, which takes 3 and 4 with
// it, and MoveUnderAnotherParent cuts 4 and pastes it under 1. A negative rise is accepted, unlike
// the negative length that another test refuses. Notes is committed by moving focus away, not by
// Return, which would only add a line break to the text.
const EditCase kEdits[] = {
    {"AddBelow", "3", [](ProjectWindow &w, FakeBoxes &) { ui(w).addBelowAction->trigger(); }},
    {"AddBeside", "3", [](ProjectWindow &w, FakeBoxes &) { ui(w).addBesideAction->trigger(); }},
    {"DeleteWithSubtree", "2",
     [](ProjectWindow &w, FakeBoxes &boxes) {
         boxes.answers = {BoxAnswer::Yes};
         ui(w).deleteAction->trigger();
     }},
    {"MoveUnderAnotherParent", "4",
     [](ProjectWindow &w, FakeBoxes &) {
         ui(w).cutAction->trigger();
         w.selectSection(QStringLiteral("1"));
         ui(w).pasteAction->trigger();
     }},
    {"Name", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).nameField, QStringLiteral("Kuchnia")); }},
    {"Length", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).lengthField, QStringLiteral("7,5")); }},
    {"Rise", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).riseField, QStringLiteral("-2")); }},
    {"Series", "3", [](ProjectWindow &w, FakeBoxes &) { Choose(ui(w).seriesBox, 1); }},
    {"Diameter", "3", [](ProjectWindow &w, FakeBoxes &) { Choose(ui(w).diameterBox, 4); }},
    {"LocalLossKind", "3", [](ProjectWindow &w, FakeBoxes &) { Choose(ui(w).localKindBox, 1); }},
    {"LocalLoss", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).localField, QStringLiteral("4.5")); }},
    {"ExtraFlow", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).extraFlowField, QStringLiteral("0.2")); }},
    {"FixedFlow", "3", [](ProjectWindow &w, FakeBoxes &) { ui(w).fixedFlowCheck->click(); }},
    {"OutletAdded", "3",
     [](ProjectWindow &w, FakeBoxes &) {
         ui(w).outletTypeBox->setCurrentIndex(
             ui(w).outletTypeBox->findText(QStringLiteral("Pralka automatyczna DN15")));
         ui(w).outletCountBox->setValue(1);
         ui(w).outletSetButton->click();
     }},
    {"OutletCountChanged", "3",
     [](ProjectWindow &w, FakeBoxes &) {
         ui(w).outletTable->setCurrentCell(0, 0);
         ui(w).outletCountBox->setValue(5);
         ui(w).outletSetButton->click();
     }},
    {"OutletRemoved", "3",
     [](ProjectWindow &w, FakeBoxes &) {
         ui(w).outletTable->setCurrentCell(1, 0);
         ui(w).outletRemoveButton->click();
     }},
    {"ProjectName", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).projectNameField, QStringLiteral("Blok")); }},
    {"Building", "3", [](ProjectWindow &w, FakeBoxes &) { Choose(ui(w).buildingBox, 1); }},
    {"Water", "3", [](ProjectWindow &w, FakeBoxes &) { Choose(ui(w).waterBox, 1); }},
    {"Temperature", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).temperatureField, QStringLiteral("55")); }},
    {"VelocityLimit", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).velocityField, QStringLiteral("1")); }},
    {"NoSupplyPressure", "3", [](ProjectWindow &w, FakeBoxes &) { ui(w).supplyCheck->click(); }},
    {"MeterLoss", "3", [](ProjectWindow &w, FakeBoxes &) { Type(ui(w).meterField, QStringLiteral("3")); }},
    {"Notes", "3",
     [](ProjectWindow &w, FakeBoxes &) {
         ui(w).notesField->setFocus();
         QTest::keyClicks(ui(w).notesField, QStringLiteral("uwaga"));
         ui(w).nameField->setFocus();
     }},
};

// Adds the table's parameter to the common fixture.
class EveryEdit : public ProjectWindowTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryEdit, IsOneStepUndoneAndRedone)
{
    openSample();
    // The window is shown and made active, because Qt sends focus events only to the active
    // window, and the Notes case depends on losing focus.
    w->show();
    QApplication::setActiveWindow(w);
    w->selectSection(QString::fromUtf8(GetParam().select));
    const Project before = w->projectDocument();
    EXPECT_FALSE(w->isUnsaved());
    GetParam().edit(*w, o->boxes);
    const Project after = w->projectDocument();
    // The message label is printed to explain a refused edit.
    ASSERT_NE(after, before) << ui(*w).messageLabel->text().toStdString();
    // Exactly one step. Cutting and then pasting must count as a single move, and deleting a
    // subtree as a single delete.
    EXPECT_EQ(w->undoStack().count(), 1);
    EXPECT_TRUE(w->isUnsaved());
    EXPECT_TRUE(w->windowTitle().endsWith(t::kUnsavedMark)) << w->windowTitle().toStdString();
    // The figures follow every state.
    EXPECT_EQ(w->result().sections.size(), after.sections.size());

    ui(*w).undoAction->trigger();
    EXPECT_EQ(w->projectDocument(), before);
    // Undoing back to the state as opened must also clear the unsaved mark, both in the window's
    // state and in its title.
    EXPECT_FALSE(w->isUnsaved());
    EXPECT_FALSE(w->windowTitle().endsWith(t::kUnsavedMark));
    // After the undo, the root (index 0) again has one child row, the riser. This shows the tree
    // model is rebuilt even after a delete or a move.
    EXPECT_EQ(w->model().rowCount(w->model().indexOfSection(0)), 1);
    ui(*w).redoAction->trigger();
    EXPECT_EQ(w->projectDocument(), after);
    EXPECT_EQ(w->result().sections.size(), after.sections.size());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryEdit, ::testing::ValuesIn(kEdits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectWindowTest, TypingIsOneStepWhenTheFieldIsLeftNotPerKey)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    QLineEdit *field = ui(*w).lengthField;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("125"));
    // Three key clicks without Enter: no undo step yet, and the section still has its old length
    // of 4.
    EXPECT_EQ(w->undoStack().count(), 0);
    EXPECT_EQ(section("3").length, 4);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(w->undoStack().count(), 1);
    EXPECT_EQ(section("3").length, 125);
    // Leaving the field after Enter adds nothing.
    emit field->editingFinished();
    EXPECT_EQ(w->undoStack().count(), 1);
}

TEST_F(ProjectWindowTest, AFixedFlowStartsAtTheFlowAndIsTypedOver)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    // sections[2] is section 3. The computed flow is kept so the check can test that fixing the
    // flow starts from it and that unfixing the flow returns to it.
    const double flow = w->result().sections[2].flow;
    EXPECT_FALSE(ui(*w).fixedFlowField->isEnabled());
    ui(*w).fixedFlowCheck->click();
    EXPECT_EQ(section("3").fixedFlow, flow);
    EXPECT_TRUE(ui(*w).fixedFlowField->isEnabled());
    Type(ui(*w).fixedFlowField, QStringLiteral("1.1"));
    EXPECT_EQ(section("3").fixedFlow, 1.1);
    EXPECT_EQ(w->result().sections[2].flow, 1.1);
    // Two steps, one for switching the fixed flow on and one for typing 1.1.
    EXPECT_EQ(w->undoStack().count(), 2);
    ui(*w).fixedFlowCheck->click();
    EXPECT_FALSE(section("3").fixedFlow);
    EXPECT_EQ(w->result().sections[2].flow, flow);
}

TEST_F(ProjectWindowTest, AFieldThatIsNoNumberOrOutOfRangeChangesNothing)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    // "abc" is no number and "-4" is a negative length. Both must be refused: no step, the length
    // still 4, the field showing "4" again, and a message telling why.
    for (const char *text : {"abc", "-4"}) {
        SCOPED_TRACE(text);
        Type(ui(*w).lengthField, QString::fromUtf8(text));
        EXPECT_EQ(w->undoStack().count(), 0);
        EXPECT_EQ(section("3").length, 4);
        EXPECT_EQ(ui(*w).lengthField->text(), QStringLiteral("4"));
        EXPECT_FALSE(ui(*w).messageLabel->text().isEmpty());
    }
}

TEST_F(ProjectWindowTest, DeleteAsksFirstAndNoKeepsTheSection)
{
    openSample();
    w->selectSection(QStringLiteral("2"));
    // The answer is No, so the delete must be dropped after the question is asked.
    o->boxes.answers = {BoxAnswer::No};
    ui(*w).deleteAction->trigger();
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    // The count 3 is the riser itself plus the two flats beneath it, all of which a Yes would
    // remove.
    EXPECT_EQ(o->boxes.shown[0].text, t::kAskDelete.arg(QStringLiteral("Pion")).arg(3));
    // No is the default answer, so pressing Enter at the question keeps the sections.
    EXPECT_EQ(o->boxes.shown[0].defaultAnswer, BoxAnswer::No);
    EXPECT_EQ(w->projectDocument().sections.size(), 4u);
    EXPECT_EQ(w->undoStack().count(), 0);
}

// One file the window must refuse to open, with the text that shows why.
struct RefusedFile {
    const char *name;
    QByteArray bytes;
    /// A part of the box's text.
    QString says;
};

// The texts with a '(' are cut just before it, so only their fixed opening is matched. The first
// case is cut-off JSON, the second a version above 1, then a series absent from the sample
// catalogue, a diameter absent from its series, and a catalogue named by a file the window cannot
// load.
const RefusedFile kRefused[] = {
    {"NotJson", "{ \"format\": ", texts::project::kNotJson.section(u'(', 0, 0)},
    {"NewerVersion", R"({ "format": "korvena-project", "version": 9, "sections": [] })",
     texts::project::kNewerVersion.section(u'(', 0, 0)},
    {"SeriesNotInTheCatalogue",
     R"({ "format": "korvena-project", "version": 1, "sections": [ { "id": "1", "series": "PE 80" } ] })",
     texts::project::kSeriesNotInCatalogue.arg(QStringLiteral("PE 80"))},
    {"DiameterNotInTheSeries",
     R"({ "format": "korvena-project", "version": 1,
          "sections": [ { "id": "1", "series": "PE 100 SDR 11", "diameter": 63 } ] })",
     QStringLiteral("63")},
    {"CatalogueMissing",
     R"({ "format": "korvena-project", "version": 1, "catalogue": "brak.dat",
          "sections": [ { "id": "1", "series": "PE 100 SDR 11" } ] })",
     QStringLiteral("brak.dat")},
};

class Refused : public ProjectWindowTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(Refused, LeavesTheOpenProjectAsItWasAndSaysWhy)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    // An unsaved change first, so opening another file asks about it before anything else happens.
    Type(ui(*w).lengthField, QStringLiteral("5"));
    const Project before = w->projectDocument();
    const QString title = w->windowTitle();
    // The unsaved change is discarded first, as the user answers.
    o->boxes.answers = {BoxAnswer::No};
    EXPECT_FALSE(w->openFile(write(QStringLiteral("zly.kvproj"), GetParam().bytes)));
    // Two boxes are shown: the question about the unsaved change first, then the error about the
    // file.
    ASSERT_EQ(o->boxes.shown.size(), 2u);
    EXPECT_EQ(o->boxes.shown[1].kind, BoxKind::Error);
    EXPECT_TRUE(o->boxes.shown[1].text.contains(GetParam().says)) << o->boxes.shown[1].text.toStdString();
    EXPECT_TRUE(o->boxes.shown[1].text.contains(QStringLiteral("zly.kvproj")));
    // `before` was taken after the length became 5. Even the change the user agreed to discard is
    // kept, because the refused file replaces nothing.
    EXPECT_EQ(w->projectDocument(), before);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_TRUE(w->filePath().endsWith(QStringLiteral("dom.kvproj")));
    // The one step from typing the length is still there.
    EXPECT_EQ(w->undoStack().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectWindowTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    Type(ui(*w).lengthField, QStringLiteral("5"));
    const QString path = w->filePath();

    o->boxes.answers = {BoxAnswer::Cancel};
    // Cancel keeps the window open and keeps the edit.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(o->boxes.shown.back().kind, BoxKind::UnsavedChanges);
    // The question names the file by its base name only.
    EXPECT_EQ(o->boxes.shown.back().text, t::kAskSave.arg(QStringLiteral("dom.kvproj")));
    EXPECT_EQ(section("3").length, 5);

    // Ending the program asks too; cancelled, it goes on.
    o->boxes.answers = {BoxAnswer::Cancel};
    // Ending the whole program goes through the same question. A Cancel answer returns false, so
    // the program keeps running.
    EXPECT_FALSE(ProjectWindowMayClose(*o->Form1));

    o->boxes.answers = {BoxAnswer::Yes};
    EXPECT_TRUE(w->close());
    // Yes saves before closing. The file read back has the new length of 5 in its third section.
    EXPECT_EQ(ReadProjectFile(path)->sections[2].length, 5);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ProjectWindowTest, DiscardingOnCloseKeepsTheFile)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    Type(ui(*w).lengthField, QStringLiteral("5"));
    o->boxes.answers = {BoxAnswer::No};
    EXPECT_TRUE(w->close());
    // No closes without writing, so the file keeps its length of 4.
    EXPECT_EQ(ReadProjectFile(o->path(QStringLiteral("dom.kvproj")))->sections[2].length, 4);
    // Opened again, the window starts afresh.
    ShowProjectWindow(*o->Form1);
    EXPECT_FALSE(w->isUnsaved());
    EXPECT_EQ(w->projectDocument().sections.size(), 1u);
}

TEST_F(ProjectWindowTest, ANewProjectIsSavedWhereTheUserSays)
{
    // A new project has no path, so the save that follows must ask where to put it.
    ui(*w).addBelowAction->trigger();
    // The answer has no suffix, and the saved path gains .kvproj.
    o->files.answers = {o->path(QStringLiteral("nowy"))};
    EXPECT_TRUE(w->save());
    const QString path = o->path(QStringLiteral("nowy.kvproj"));
    EXPECT_EQ(w->filePath(), path);
    EXPECT_EQ(*ReadProjectFile(path), w->projectDocument());
    // The title's second argument is empty, so the title carries no unsaved mark after the save.
    EXPECT_EQ(w->windowTitle(), t::kTitleWithFile.arg(QStringLiteral("nowy.kvproj"), QString()));
    // Cancelling the dialog saves nothing and keeps the mark.
    ui(*w).addBelowAction->trigger();
    // nullopt is the answer for a cancelled file dialog.
    o->files.answers = {std::nullopt};
    EXPECT_FALSE(w->saveAs());
    EXPECT_TRUE(w->isUnsaved());
    EXPECT_EQ(w->filePath(), path);
}

TEST_F(ProjectWindowTest, AFailedSaveSaysSoKeepsTheMarkAndTheOldFile)
{
    // FullDisk provides an existing file whose rewriting fails, together with the reason that
    // failure gives. The project is opened from that file.
    const FullDisk disk(kProjectFile, QStringLiteral("dom.kvproj"));
    ASSERT_TRUE(w->openFile(disk.oldFile()));
    w->selectSection(QStringLiteral("3"));
    Type(ui(*w).lengthField, QStringLiteral("5"));
    EXPECT_FALSE(w->save());
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    EXPECT_EQ(o->boxes.shown[0].kind, BoxKind::Error);
    // The error box must carry the system's reason.
    EXPECT_TRUE(o->boxes.shown[0].text.contains(disk.reason())) << o->boxes.shown[0].text.toStdString();
    EXPECT_TRUE(w->isUnsaved());
    EXPECT_TRUE(w->windowTitle().endsWith(t::kUnsavedMark));
    // The failed write leaves the old bytes exactly as they were.
    EXPECT_EQ(disk.oldFileNow(), kProjectFile);
    // Closing still asks; a second failed save keeps the window open.
    o->boxes.answers = {BoxAnswer::Yes};
    // Closing asks again, and the Yes answer tries to save. That save fails too, so the close is
    // refused.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProjectWindowTest, AnUnsavedProjectIsAutosavedAndOfferedBackAtTheNextStart)
{
    openSample();
    const ProjectPlaces places = ProjectPlaces::fromEnvironment();
    // The places come from the same environment the fixture set, so the autosave lands inside this
    // test's folder.
    EXPECT_TRUE(places.stateFolder.startsWith(m_places.path()));
    w->autosave();
    // Autosave writes nothing while there are no unsaved changes.
    EXPECT_FALSE(QFile::exists(places.autosaveFile())) << "nothing unsaved, nothing written";
    w->selectSection(QStringLiteral("3"));
    Type(ui(*w).lengthField, QStringLiteral("5"));
    w->autosave();
    ASSERT_TRUE(QFile::exists(places.autosaveFile()));
    const Project edited = w->projectDocument();
    const QString path = w->filePath();

    // The program ends without a word (a crash); the next start offers it.
    AppWindows next;
    next.show();
    next.boxes.answers = {BoxAnswer::Yes};
    OfferProjectRestore(*next.Form1);
    ASSERT_EQ(next.boxes.shown.size(), 1u);
    EXPECT_EQ(next.boxes.shown[0].kind, BoxKind::Confirmation);
    EXPECT_TRUE(next.boxes.shown[0].text.contains(path));
    ProjectWindow *restored = FindProjectWindow(*next.Form1);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->projectDocument(), edited);
    // The restored project keeps the path it had, yet counts as unsaved, so the user must still
    // save it.
    EXPECT_EQ(restored->filePath(), path);
    EXPECT_TRUE(restored->isUnsaved());
    EXPECT_TRUE(restored->windowTitle().endsWith(t::kUnsavedMark));
    // Saved, the autosave is gone.
    EXPECT_TRUE(restored->save());
    // A successful save removes the autosave file.
    EXPECT_FALSE(QFile::exists(places.autosaveFile()));
    EXPECT_EQ(ReadProjectFile(path)->sections[2].length, 5);
}

TEST_F(ProjectWindowTest, ARefusedRestoreIsForgotten)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    Type(ui(*w).lengthField, QStringLiteral("5"));
    w->autosave();
    const ProjectPlaces places = ProjectPlaces::fromEnvironment();
    AppWindows next;
    // Answering No both skips the restore and deletes the autosave, so a later start has nothing
    // to offer.
    next.boxes.answers = {BoxAnswer::No};
    OfferProjectRestore(*next.Form1);
    EXPECT_EQ(next.boxes.shown.size(), 1u);
    EXPECT_EQ(FindProjectWindow(*next.Form1), nullptr);
    EXPECT_FALSE(QFile::exists(places.autosaveFile()));
    // Nothing left: the start after it asks nothing.
    OfferProjectRestore(*next.Form1);
    // Still only one box: the second offer found no autosave and asked nothing.
    EXPECT_EQ(next.boxes.shown.size(), 1u);
}

TEST_F(ProjectWindowTest, RecentFilesNewestFirstInBothMenus)
{
    openSample();
    o->files.answers = {o->path(QStringLiteral("drugi.kvproj"))};
    // Saving under a new name puts drugi first, with dom second.
    ASSERT_TRUE(w->saveAs());
    const ProjectPlaces places = ProjectPlaces::fromEnvironment();
    EXPECT_EQ(RecentProjects(places),
              QStringList({o->path(QStringLiteral("drugi.kvproj")), o->path(QStringLiteral("dom.kvproj"))}));
    ASSERT_TRUE(w->openFile(o->path(QStringLiteral("dom.kvproj"))));
    // Reopening dom moves it to the front without adding a duplicate, so the list stays at two
    // entries.
    EXPECT_EQ(RecentProjects(places).front(), o->path(QStringLiteral("dom.kvproj")));
    EXPECT_EQ(RecentProjects(places).size(), 2);
    // Ten more paths are added. The list is capped at kRecentProjectsMax, keeping the newest ones,
    // with p9 first.
    for (int i = 0; i < 10; ++i)
        AddRecentProject(places, o->path(QStringLiteral("p%1.kvproj").arg(i)));
    EXPECT_EQ(RecentProjects(places).size(), projectlayout::kRecentProjectsMax);
    EXPECT_EQ(RecentProjects(places).front(), o->path(QStringLiteral("p9.kvproj")));

    // The main window's menu offers them and opens the one chosen.
    QMenu *menu = ui(*o->Form1).RecentProjectsMenu;
    // The menu is filled from the list each time it is about to show. The action texts end with
    // the path.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), projectlayout::kRecentProjectsMax);
    EXPECT_TRUE(menu->actions().front()->text().endsWith(o->path(QStringLiteral("p9.kvproj"))));
    // drugi is added again, so after the menu is refilled it is the first action. Triggering that
    // action opens drugi in the same window.
    AddRecentProject(places, o->path(QStringLiteral("drugi.kvproj")));
    emit menu->aboutToShow();
    menu->actions().front()->trigger();
    EXPECT_EQ(w->filePath(), o->path(QStringLiteral("drugi.kvproj")));
}

TEST_F(ProjectWindowTest, MainWindowCommandsOpenTheWindow)
{
    // The window is closed first, so the action must show it again. FindProjectWindow must still
    // return that same window.
    w->close();
    ui(*o->Form1).ProjectWindowAction->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(FindProjectWindow(*o->Form1), w);
    // Open uses openAnswers, a queue kept apart from the answers of save dialogs.
    o->files.openAnswers = {write(QStringLiteral("dom.kvproj"), kProjectFile)};
    ui(*o->Form1).OpenProjectAction->trigger();
    EXPECT_EQ(w->projectDocument().sections.size(), 4u);
    // New leaves one section and no path.
    ui(*o->Form1).NewProjectAction->trigger();
    EXPECT_EQ(w->projectDocument().sections.size(), 1u);
    EXPECT_TRUE(w->filePath().isEmpty());
}

TEST_F(ProjectWindowTest, TheNotepadsTableBecomesAChainOfSections)
{
    // Two rows of the notepad's table, written out as a file by TableBytes. The numbers use
    // decimal commas and the diameter field holds "Dz / Dw", as the notepad writes them.
    Fcis a;
    a.odcinek = QStringLiteral("Odcinek 1");
    a.typ_rury = SeriesEntryText(QStringLiteral("PE 100 SDR 11"));
    a.srednica = texts::kAnyDiameter;
    a.dlugosc = QStringLiteral("10");
    a.przeplyw = QStringLiteral("1,5");
    a.srednice = QStringLiteral("40 / 32,6");
    Fcis b = a;
    b.odcinek = QStringLiteral("Odcinek 2");
    b.dlugosc = QStringLiteral("2,5");
    b.przeplyw = QStringLiteral("0,3");
    b.srednice = QStringLiteral("25 / 20,4");
    const std::vector<Fcis> rows{a, b};
    const QString table = write(QStringLiteral("tabela.csv"), TableBytes(rows));
    ASSERT_TRUE(w->importTableFile(table)) << o->boxes.texts().join(u'\n').toStdString();
    const Project &p = w->projectDocument();
    // The window starts with a new project that holds only its root. The two rows become a chain
    // hanging beneath it: row 1 under the root, and row 2 under row 1.
    ASSERT_EQ(p.sections.size(), 3u);
    EXPECT_EQ(p.sections[1].parent, p.sections[0].id);
    EXPECT_EQ(p.sections[2].parent, p.sections[1].id);
    EXPECT_EQ(p.sections[1].name, QStringLiteral("Odcinek 1"));
    EXPECT_EQ(p.sections[1].series, QStringLiteral("PE 100 SDR 11"));
    // A row's flow becomes a fixed flow, with "1,5" read as 1.5. The diameter is the number before
    // the slash, so "40 / 32,6" gives 40.
    EXPECT_EQ(p.sections[1].fixedFlow, 1.5);
    EXPECT_EQ(p.sections[1].length, 10);
    EXPECT_EQ(p.sections[1].diameter, 40);
    EXPECT_EQ(p.sections[2].fixedFlow, 0.3);
    EXPECT_EQ(p.sections[2].length, 2.5);
    EXPECT_EQ(p.sections[2].diameter, 25);
    EXPECT_EQ(w->result().sections[2].flow, 0.3);
    // One step.
    ui(*w).undoAction->trigger();
    EXPECT_EQ(w->projectDocument().sections.size(), 1u);
    // A file that is no table changes nothing.
    EXPECT_FALSE(w->importTableFile(write(QStringLiteral("zla.csv"), "nie;tabela\r\n")));
    EXPECT_EQ(w->projectDocument().sections.size(), 1u);
    // One box in all, because the successful import before it showed none.
    EXPECT_EQ(o->boxes.shown.size(), 1u);
}

TEST_F(ProjectWindowTest, ShowsTheSelectedSectionInTheSeriesOverview)
{
    openSample();
    w->selectSection(QStringLiteral("2"));
    // Section 2 is the riser. The overview receives its series, its length of 6 and its computed
    // flow.
    ui(*w).overviewAction->trigger();
    SeriesOverviewWindow *overview = FindSeriesOverview(*o->Form1);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_EQ(SeriesNameFromEntry(overview->seriesBox->currentText()), QStringLiteral("PE 100 SDR 11"));
    EXPECT_EQ(overview->lengthField->text(), QStringLiteral("6"));
    EXPECT_EQ(overview->flowField->text(), FormatGeneral(w->result().sections[1].flow, DecimalSeparator()));
    // The sample file names no temperature, so the 10 shown is the one the project holds when none
    // is given.
    EXPECT_EQ(overview->temperatureField->text(), QStringLiteral("10"));
}

TEST_F(ProjectWindowTest, EveryControlHasAnAccessibleNameAndEveryActionAKey)
{
    // Every listed control must have an accessible name, and every listed action a shortcut. A few
    // shortcuts are pinned to exact keys.
    const ProjectWindowControls &c = ui(*w);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             c.tree,          c.nameField,        c.seriesBox,        c.diameterBox,    c.lengthField,    c.riseField,
             c.localKindBox,  c.localField,       c.extraFlowField,   c.fixedFlowCheck, c.fixedFlowField, c.outletTable,
             c.outletTypeBox, c.outletCountBox,   c.projectNameField, c.authorField,    c.notesField,     c.buildingBox,
             c.waterBox,      c.temperatureField, c.velocityField,    c.supplyCheck,    c.supplyField,    c.meterField,
             c.requiredLabel, c.supplyLabel,      c.schematicView})
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
    for (QAction *a : {c.newAction,         c.openAction,        c.saveAction,
                       c.saveAsAction,      c.importAction,      c.closeAction,
                       c.undoAction,        c.redoAction,        c.addBelowAction,
                       c.addBesideAction,   c.deleteAction,      c.cutAction,
                       c.pasteAction,       c.overviewAction,    c.goTreeAction,
                       c.goSectionAction,   c.goSettingsAction,  c.exportSchematicAction,
                       c.reportPdfAction,   c.exportCsvAction,   c.exportJsonAction,
                       c.printReportAction, c.goSchematicAction, c.zoomInAction,
                       c.zoomOutAction,     c.zoomFitAction})
        EXPECT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_EQ(c.undoAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(c.redoAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(c.addBelowAction->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(c.addBesideAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(c.deleteAction->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(c.printReportAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(c.zoomInAction->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(c.zoomOutAction->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(c.zoomFitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
}

// ---------------------------------------------------------------- the schematic

/// Where the user clicks in the schematic's view to hit `box` [units].
QPoint InView(const QGraphicsView *view, const QRectF &box)
{
    // mapFromScene rounds the scene point to a whole viewport pixel.
    return view->mapFromScene(box.center());
}

TEST_F(ProjectWindowTest, AClickOnASectionsBoxSelectsItInTheTreeAndOutlinesIt)
{
    openSample();
    QGraphicsView *view = ui(*w).schematicView;
    // The view needs its real size before scene points can be mapped to pixels it has actually
    // drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const SchematicLayout &l = w->schematic();
    ASSERT_EQ(l.nodes.size(), 4u);
    // Every box in turn, the last first so that each click changes the selection.
    for (size_t n = l.nodes.size(); n-- > 0;) {
        const SchematicNode &node = l.nodes[n];
        const Section &s = w->projectDocument().sections[static_cast<size_t>(node.section)];
        SCOPED_TRACE(s.name.toStdString());
        // Clicking at the box's centre must select its section, fill the section fields, and name
        // the section in the view's accessible description.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, InView(view, node.box));
        EXPECT_EQ(w->selectedId(), s.id);
        EXPECT_EQ(ui(*w).nameField->text(), s.name);
        EXPECT_TRUE(view->accessibleDescription().contains(s.name)) << view->accessibleDescription().toStdString();
    }
    // Between the boxes a click keeps the selection.
    const QRectF first = l.nodes.front().box;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(first.bottomLeft() + QPointF(-kSchematicSlotGap / 2, kSchematicDepthGap / 2)));
    EXPECT_EQ(w->selectedId(), QStringLiteral("1"));
    // The selection made in the tree shows in the view: its box outlined.
    w->selectSection(QStringLiteral("4"));
    const QImage picture = view->viewport()->grab().toImage();
    const QColor outline = QApplication::palette().color(QPalette::Highlight);
    // Section index 3 is section "4", the one selected just above.
    const QRectF box = l.nodes[static_cast<size_t>(l.nodeOfSection(3))].box;
    const QPoint above = view->mapFromScene(QPointF(box.center().x(), box.top() - kSchematicSlotGap / 4));
    // Seven pixels in a column, centred a quarter of a slot gap above the box's top edge. At least
    // one of them must have the highlight colour of the outline.
    int marked = 0;
    for (int dy = -3; dy <= 3; ++dy)
        marked += picture.pixelColor(above + QPoint(0, dy)) == outline ? 1 : 0;
    EXPECT_GT(marked, 0) << "no outline above the selected box";
}

TEST_F(ProjectWindowTest, TheSchematicIsLaidOutAnewAfterEveryEdit)
{
    openSample();
    w->selectSection(QStringLiteral("3"));
    // Adding below selects the new section, so its id can be read straight from the selection.
    ui(*w).addBelowAction->trigger();
    const QString added = w->selectedId();
    const SchematicLayout &l = w->schematic();
    ASSERT_EQ(l.nodes.size(), 5u);
    const int node = l.nodeOfSection(FindSection(w->projectDocument(), added));
    ASSERT_GE(node, 0);
    // The new node carries the default name made from its id, and its parent node is the node of
    // section "3".
    EXPECT_EQ(l.nodes[static_cast<size_t>(node)].name, t::kNewSectionName.arg(added));
    EXPECT_EQ(l.nodes[static_cast<size_t>(l.nodes[static_cast<size_t>(node)].parent)].section,
              FindSection(w->projectDocument(), QStringLiteral("3")));
    EXPECT_TRUE(ui(*w).schematicView->sceneRect().contains(l.nodes[static_cast<size_t>(node)].box));
    // The text alternative counts it; a rename shows in its box.
    EXPECT_TRUE(ui(*w).schematicView->accessibleDescription().contains(QStringLiteral(": 5;")));
    Type(ui(*w).nameField, QStringLiteral("Kuchnia"));
    EXPECT_EQ(w->schematic().nodes[static_cast<size_t>(node)].name, QStringLiteral("Kuchnia"));
    // Two undos: the rename first, then the addition, which brings back 4 nodes.
    w->undoStack().undo();
    w->undoStack().undo();
    EXPECT_EQ(w->schematic().nodes.size(), 4u);
}

TEST_F(ProjectWindowTest, ZoomByKeysAndWheelAndFitAgain)
{
    openSample();
    QGraphicsView *view = ui(*w).schematicView;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Fitting shows the whole schematic at a scale in (0, 1], so fitting only ever shrinks it.
    const double fitted = view->transform().m11();
    EXPECT_GT(fitted, 0);
    EXPECT_LE(fitted, 1);
    ui(*w).zoomInAction->trigger();
    // Each step multiplies the scale by kZoomStep. Writing s for the step, one in and two out give
    // fitted·s/s/s = fitted/s.
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted * projectlayout::kZoomStep);
    ui(*w).zoomOutAction->trigger();
    ui(*w).zoomOutAction->trigger();
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted / projectlayout::kZoomStep);
    // Ctrl with the wheel zooms; the wheel alone does not.
    const QPointF at(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
    const auto turn = [&](Qt::KeyboardModifiers modifiers) {
        // The angle delta of 120 is one notch of a standard wheel. The pixel delta is left empty.
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    turn(Qt::ControlModifier);
    // One notch with Ctrl zooms in a step from fitted/s, which gives fitted again.
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted);
    turn(Qt::NoModifier);
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted);
    for (int i = 0; i < 100; ++i)
        ui(*w).zoomInAction->trigger();
    // A hundred zoom steps stop at kZoomMost, never beyond.
    EXPECT_DOUBLE_EQ(view->transform().m11(), projectlayout::kZoomMost);
    ui(*w).zoomFitAction->trigger();
    // Fit goes back to exactly the scale the window first chose.
    EXPECT_DOUBLE_EQ(view->transform().m11(), fitted);
}

// ---------------------------------------------------------------- exports

/// One export: the action, the file's name, and what the file must hold.
struct Export {
    const char *name;
    // A pointer to member of the controls, so a table row can name which action to trigger.
    QAction *ProjectWindowControls::*action;
    const char *file;
    std::function<void(ProjectWindow &, const QString &)> check;
};

// Each export's file is checked against what it must hold. CSV and JSON must equal, byte for byte,
// what the library's functions give for the window's own document and result. The PNG must have
// the computed picture size and at least one pixel of the critical colour, and the scan stops at
// the first one. The SVG must name every node, the schematic PDF must have one page, and the
// report must have at least two pages, with its text read back by pdftotext.
const Export kExports[] = {
    {"Csv", &ProjectWindowControls::exportCsvAction, "wynik.csv",
     [](ProjectWindow &w, const QString &path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         const CatalogueLoad catalogue = ParseCatalogue(kSampleCatalogue);
         EXPECT_EQ(f.readAll(), ProjectCsvBytes(w.projectDocument(), w.result(), catalogue, DecimalSeparator()));
     }},
    {"Json", &ProjectWindowControls::exportJsonAction, "wynik.json",
     [](ProjectWindow &w, const QString &path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         const CatalogueLoad catalogue = ParseCatalogue(kSampleCatalogue);
         EXPECT_EQ(f.readAll(), ProjectResultJson(w.projectDocument(), w.result(), catalogue));
     }},
    {"SchematicPng", &ProjectWindowControls::exportSchematicAction, "schemat.png",
     [](ProjectWindow &w, const QString &path) {
         const QImage picture(path);
         ASSERT_FALSE(picture.isNull());
         EXPECT_EQ(picture.size(), SchematicPictureSize(w.schematic()));
         // The critical path in its colour.
         bool critical = false;
         for (int y = 0; y < picture.height() && !critical; ++y)
             for (int x = 0; x < picture.width() && !critical; ++x)
                 critical = picture.pixelColor(x, y) == kSchematicCriticalColour;
         EXPECT_TRUE(critical);
     }},
    {"SchematicSvg", &ProjectWindowControls::exportSchematicAction, "schemat.svg",
     [](ProjectWindow &w, const QString &path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadOnly));
         const QString svg = QString::fromUtf8(f.readAll());
         EXPECT_TRUE(svg.contains(QStringLiteral("<svg"))) << svg.left(200).toStdString();
         for (const SchematicNode &node : w.schematic().nodes)
             EXPECT_TRUE(svg.contains(node.name)) << node.name.toStdString();
     }},
    {"SchematicPdf", &ProjectWindowControls::exportSchematicAction, "schemat.pdf",
     [](ProjectWindow &, const QString &path) { EXPECT_EQ(test::pdfPages(path), 1); }},
    {"ReportPdf", &ProjectWindowControls::reportPdfAction, "raport.pdf",
     [](ProjectWindow &w, const QString &path) {
         // The header, the table and the critical path, then the schematic on a page of its own.
         EXPECT_GE(test::pdfPages(path), 2);
         const QString text = test::poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
         EXPECT_TRUE(text.contains(w.projectDocument().name)) << text.toStdString();
         EXPECT_TRUE(
             text.contains(FormatFixed(w.result().critical->MPa, 15, 3, DecimalSeparator()) + QStringLiteral(" MPa")))
             << text.toStdString();
     }},
};

class ProjectExports : public ProjectWindowTest, public ::testing::WithParamInterface<Export> {};

TEST_P(ProjectExports, WriteTheFileTheUserNames)
{
    openSample();
    const Export &e = GetParam();
    const QString path = o->path(QString::fromUtf8(e.file));
    o->files.answers = {path};
    (ui(*w).*e.action)->trigger();
    // The export went through without any box, and its file dialog was asked exactly once.
    ASSERT_TRUE(o->boxes.shown.empty()) << o->boxes.texts().join(u'\n').toStdString();
    ASSERT_EQ(o->files.asked.size(), 1u);
    ASSERT_TRUE(QFileInfo::exists(path));
    e.check(*w, path);
}

TEST_P(ProjectExports, RefusedOverTheProjectOrTheCatalogueLeavingThemWhole)
{
    openSample();
    const QString project = o->path(QStringLiteral("dom.kvproj"));
    const QString catalogue = o->path(QStringLiteral("pipe_wod.dat"));
    const QByteArray catalogueBefore = [&] {
        QFile f(catalogue);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // An empty catalogue would make the final comparison prove nothing.
    ASSERT_FALSE(catalogueBefore.isEmpty());
    // Each named as itself and through a link, which is the same file.
    const QString link = o->path(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(project, link));
    const std::pair<QString, QString> targets[] = {
        {project, t::kInputProject}, {catalogue, t::kInputCatalogue}, {link, t::kInputProject}};
    for (const auto &[target, role] : targets) {
        SCOPED_TRACE(target.toStdString());
        o->boxes.shown.clear();
        o->files.answers = {target};
        (ui(*w).*GetParam().action)->trigger();
        ASSERT_EQ(o->boxes.shown.size(), 1u);
        EXPECT_EQ(o->boxes.shown[0].kind, BoxKind::Error);
        const QString shown = o->boxes.shown[0].text;
        EXPECT_TRUE(shown.contains(role)) << shown.toStdString();
    }
    // All three refusals left the project file byte for byte as written and the catalogue as it
    // was read.
    EXPECT_EQ(*ReadProjectFile(project), w->projectDocument());
    QFile f(project);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kProjectFile);
    QFile c(catalogue);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), catalogueBefore);
}

TEST_P(ProjectExports, AFailedWriteSaysWhyAndLeavesTheOldFileWhole)
{
    openSample();
    // The old file holds the bytes "stare" under the export's own file name, and rewriting it
    // fails.
    const FullDisk disk("stare", QString::fromUtf8(GetParam().file));
    o->files.answers = {disk.oldFile()};
    (ui(*w).*GetParam().action)->trigger();
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    EXPECT_EQ(o->boxes.shown[0].kind, BoxKind::Error);
    EXPECT_FALSE(o->boxes.shown[0].text.isEmpty());
    // The failed write must leave those five bytes untouched.
    EXPECT_EQ(disk.oldFileNow(), QByteArray("stare"));
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectExports, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<Export> &info) { return std::string(info.param.name); });

TEST_F(ProjectWindowTest, ASchematicOfAnotherFormatIsRefusedWithItsReason)
{
    openSample();
    const QString path = o->path(QStringLiteral("schemat.bmp"));
    o->files.answers = {path};
    ui(*w).exportSchematicAction->trigger();
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    // A .bmp name is refused with a message naming the path, and no file is created.
    EXPECT_EQ(o->boxes.shown[0].text, t::kSchematicUnknownFormat.arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    // A name without a suffix is a PNG; the dialog was offered all three.
    o->files.answers = {o->path(QStringLiteral("schemat"))};
    ui(*w).exportSchematicAction->trigger();
    // A name without a suffix is written as PNG, with .png added.
    EXPECT_FALSE(QImage(o->path(QStringLiteral("schemat.png"))).isNull());
    ASSERT_EQ(o->files.asked.size(), 2u);
    EXPECT_EQ(o->files.asked[1].filters, t::kSchematicFilters);
}

TEST_F(ProjectWindowTest, SavingTheProjectOverItsCatalogueIsRefused)
{
    openSample();
    const QString catalogue = o->path(QStringLiteral("pipe_wod.dat"));
    // The answer is the catalogue the project was opened against, in the working folder.
    o->files.answers = {catalogue};
    EXPECT_FALSE(w->saveAs());
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    EXPECT_TRUE(o->boxes.shown[0].text.contains(t::kInputCatalogue));
    QFile f(catalogue);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kSampleCatalogue);
    // The refusal also keeps the project's own path.
    EXPECT_EQ(w->filePath(), o->path(QStringLiteral("dom.kvproj")));
}

TEST_F(ProjectWindowTest, TheReportIsPrintedOnThePrinterChosen)
{
    openSample();
    RecordingPrinterDevice device(test::a4(300));
    // Each print job gets a ForwardingDevice that passes everything to `device`, so the recorder
    // outlives the job.
    o->printers.device = [&device] { return std::make_unique<ForwardingDevice>(device); };
    ui(*w).printReportAction->trigger();
    EXPECT_EQ(o->printers.asked, 1);
    ASSERT_TRUE(o->boxes.shown.empty()) << o->boxes.texts().join(u'\n').toStdString();
    // A single End record means the job was finished once.
    EXPECT_EQ(device.of(RecordingPrinterDevice::Kind::End).size(), 1u);
    const QStringList printed = device.texts();
    EXPECT_TRUE(printed.contains(QStringLiteral("Mieszkanie 2")));
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const QString &text) { return text.contains(u"Dom"); }));
    // A printer that fails mid-job: a box with its reason, nothing sent.
    RecordingPrinterDevice failing(test::a4(300));
    // The recorder fails at that operation, which leaves the job part done.
    failing.failAtOperation = 40;
    o->printers.device = [&failing] { return std::make_unique<ForwardingDevice>(failing); };
    ui(*w).printReportAction->trigger();
    ASSERT_EQ(o->boxes.shown.size(), 1u);
    // The error box is the only one so far, since the first print showed none. The failed job
    // never reached its end.
    EXPECT_TRUE(failing.of(RecordingPrinterDevice::Kind::End).empty());
    // Cancelled, nothing is printed.
    o->printers.device = nullptr;
    ui(*w).printReportAction->trigger();
    // Three dialogs were asked for the three print attempts, and the cancelled one added no box.
    EXPECT_EQ(o->printers.asked, 3);
    EXPECT_EQ(o->boxes.shown.size(), 1u);
}

/// Types `text` into the cell (row, column) of `table` and leaves it with
/// Enter, as the user does.
void TypeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    // The open editor, if any: a closed one lingers hidden until deleted.
    const auto openEditor = [table]() -> QLineEdit * {
        // Only a visible editor counts, because an editor that has closed stays as a hidden child
        // until it is deleted.
        for (QLineEdit *e : table->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    QLineEdit *editor = openEditor();
    // An editor already open on this very cell is reused. Otherwise the cell is made current and
    // an editor opened on it.
    if (!editor || table->currentRow() != row || table->currentColumn() != column) {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        editor = openEditor();
    }
    // On failure only this function stops, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // selectAll followed by insert replaces the cell's text in one go, not key by key.
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate takes the text when its posted commit is handled, and the
    // window the cell when its own posted edit is.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// The project's own outlet types are edited in their table: one added and
// named, given its flow and used in a section; its removal refused while a
// section uses it; renamed with its uses; every change one undo step.
TEST_F(ProjectWindowTest, OwnOutletTypesAreEditedInTheirTable)
{
    openSample();
    const ProjectWindowControls &c = ui(*w);
    c.tabs->setCurrentIndex(1);
    // Adding a type makes one step, gives one row, and uses the default name numbered 1.
    c.outletTypeAddButton->click();
    ASSERT_EQ(w->projectDocument().outletTypes.size(), 1U);
    EXPECT_EQ(w->undoStack().undoText(), t::kStepOwnTypes);
    EXPECT_EQ(c.outletTypesTable->rowCount(), 1);
    EXPECT_EQ(c.outletTypesTable->item(0, 0)->text(), t::kNewOwnTypeName.arg(1));

    const QString garden = QStringLiteral("Zawór ogrodowy");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(c.outletTypesTable, 0, 0, garden));
    ASSERT_NO_FATAL_FAILURE(
        TypeIntoCell(c.outletTypesTable, 0, 1, QString(QStringLiteral("0.35")).replace(u'.', DecimalSeparator())));
    // Only the name and the flow were typed. The other two fields are the values a new type starts
    // with.
    const OutletType expected{garden, 0.35, 0, 0.1};
    ASSERT_EQ(w->projectDocument().outletTypes, std::vector<OutletType>{expected});
    // A typed number that is none is refused, and the cell shows the value again.
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(c.outletTypesTable, 0, 3, QStringLiteral("dużo")));
    EXPECT_EQ(w->projectDocument().outletTypes, std::vector<OutletType>{expected});
    EXPECT_FALSE(c.messageLabel->text().isEmpty());
    EXPECT_EQ(c.outletTypesTable->item(0, 3)->text(), FormatGeneral(0.1, DecimalSeparator()));

    // Picked for a flat, it adds its flow there.
    w->selectSection(QStringLiteral("3"));
    const double before = w->result().sections[2].sumQn;
    c.outletTypeBox->setCurrentIndex(c.outletTypeBox->findText(garden));
    c.outletCountBox->setValue(2);
    c.outletSetButton->click();
    // Two outlets of 0.35 each add 0.7 to the flat's sum of flows.
    EXPECT_NEAR(w->result().sections[2].sumQn, before + 0.7, 1e-12);

    // In use, it cannot go.
    c.outletTypesTable->setCurrentCell(0, 0);
    // The type is in use by section 3, so its removal is refused with a message that names it.
    c.outletTypeRemoveButton->click();
    EXPECT_EQ(w->projectDocument().outletTypes.size(), 1U);
    EXPECT_TRUE(c.messageLabel->text().contains(garden)) << c.messageLabel->text().toStdString();

    // Renamed, the flat's outlets follow.
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(c.outletTypesTable, 0, 0, QStringLiteral("Zawór do podlewania")));
    // The rename reaches the section's outlets and the outlet table. The used type was added last,
    // so it is the last row.
    EXPECT_EQ(section("3").outlets.back().type, QStringLiteral("Zawór do podlewania"));
    EXPECT_EQ(c.outletTable->item(c.outletTable->rowCount() - 1, 0)->text(), QStringLiteral("Zawór do podlewania"));

    // Undone step by step, back to the file as opened.
    for (int step = 0; step < 5; ++step)
        c.undoAction->trigger();
    EXPECT_EQ(w->projectDocument(), *ParseProject(kProjectFile));
    EXPECT_EQ(c.outletTypesTable->rowCount(), 0);
    // With no row left to remove, the remove button is disabled.
    EXPECT_FALSE(c.outletTypeRemoveButton->isEnabled());
}

// A key with Alt does one thing wherever the keyboard is: on either tab no
// two fields, buttons or menus of the window share their key.
TEST_F(ProjectWindowTest, AltKeysAreNeverShared)
{
    const ProjectWindowControls &c = ui(*w);
    for (int tab = 0; tab < c.tabs->count(); ++tab) {
        c.tabs->setCurrentIndex(tab);
        // Events are processed so that visibility follows the tab switch before it is read.
        QCoreApplication::processEvents();
        SCOPED_TRACE(c.tabs->tabText(tab).toStdString());
        std::map<QString, QString> taken;
        const auto take = [&](const QString &caption) {
            // mnemonic gives the Alt key marked by '&' in a caption. A caption without one gives
            // an empty sequence and is skipped.
            const QString key = QKeySequence::mnemonic(caption).toString();
            if (key.isEmpty())
                return;
            // emplace keeps the first caption that took a key. A clash is reported with both
            // captions.
            const auto [there, fresh] = taken.emplace(key, caption);
            EXPECT_TRUE(fresh) << caption.toStdString() << " and " << there->second.toStdString() << " share "
                               << key.toStdString();
        };
        for (const QAction *menu : w->menuBar()->actions())
            take(menu->text());
        for (const QLabel *label : w->findChildren<QLabel *>())
            if (label->isVisible() && label->buddy())
                take(label->text());
        for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
            if (button->isVisible())
                take(button->text());
        // At least ten keys per tab, so the check cannot pass on an empty set.
        EXPECT_GE(taken.size(), 10U);
    }
}

}  // namespace
}  // namespace korvena::test
