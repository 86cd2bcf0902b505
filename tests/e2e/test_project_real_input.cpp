// The installation project worked with real hands: opened from the main
// window by its key, a section added, its length typed and an outlet picked
// by the keyboard, the required pressure read as a screen reader reads it,
// undone and redone, saved through the file dialog, closed, opened again;
// its report saved as PDF through the real dialog and its pages looked at;
// a section chosen by a click on its box in the schematic.
#include "app/projectwindow.h"
#include "app/texts.h"
#include "atspi.h"
#include "core/catalogue/catalogue.h"
#include "core/project/outlets.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/text/numbers.h"
#include "desktop.h"
#include "processes.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace korvena::test {
namespace {

namespace t = texts::projectwindow;

/// What the status line says of `project` over the sample catalogue.
QString ExpectedStatus(const project::Project &project)
{
    const CatalogueLoad catalogue = ParseCatalogue(DesktopSession::sampleCatalogue());
    const project::ProjectResult r = project::CalculateProject(project, catalogue);
    if (!r.critical)
        return t::kNoCritical;
    const QChar sep = DecimalSeparator();
    const project::CriticalOutlet &c = *r.critical;
    return t::kRequired.arg(FormatFixed(c.headM, 15, 2, sep), FormatFixed(c.kPa, 15, 1, sep),
                            FormatFixed(c.MPa, 15, 3, sep), c.outlet,
                            project.sections[static_cast<size_t>(c.section)].name);
}

/// The status line as the accessibility bus gives it; empty when it is not there.
QString HeardStatus(const AccessibilityBus &a11y)
{
    for (const AccessibleObject &o : a11y.objects())
        if (o.name == t::kStatusName)
            return o.description;
    return {};
}

/// Waits until the status line says `expected`; what it said last.
QString WaitForStatus(const AccessibilityBus &a11y, const QString &expected)
{
    QString heard;
    WaitFor(
        [&] {
            heard = HeardStatus(a11y);
            return heard == expected;
        },
        60s, 300ms);
    return heard;
}

/// What the accessibility bus tells of the object called `name`; empty
/// when it is not there.
QString HeardDescription(const AccessibilityBus &a11y, const QString &name)
{
    for (const AccessibleObject &o : a11y.objects())
        if (o.name == name)
            return o.description;
    return {};
}

/// Whether the accessibility bus has an object called `name`.
bool Heard(const AccessibilityBus &a11y, const QString &name)
{
    const std::vector<AccessibleObject> objects = a11y.objects();
    return std::any_of(objects.begin(), objects.end(), [&](const AccessibleObject &o) { return o.name == name; });
}

/// Whether a picture holds anything but white.
bool Inked(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

/// The lowest point inside a box of the critical path in a picture of the
/// window: a few pixels above the last row of the boxes' shade, in its
/// middle. None when no box is shaded.
std::optional<QPoint> LowestCriticalBox(const QImage &picture)
{
    // The shade of a critical box, as the schematic fills it.
    const QColor shade(0xfb, 0xe5, 0xe1);
    for (int y = picture.height() - 1; y >= 0; --y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == shade) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y - 6);
    }
    return std::nullopt;
}

/// Starts the program on a laptop's screen with the screen reader's bus and
/// its own settings and state folders, and opens a new project from the
/// main window by its key, with the focus in one of its fields; `window` is
/// the project's window, made the active one.
void OpenNewProject(DesktopSession &desk, const AccessibilityBus &a11y, std::optional<XWindow> &window)
{
    ASSERT_TRUE(desk.problem().isEmpty()) << desk.problem();
    const QProcessEnvironment env = a11y.environment();
    for (const QString &name : env.keys())
        desk.setEnvironment(name, env.value(name));
    desk.setEnvironment(QStringLiteral("XDG_STATE_HOME"), QDir(desk.workDir()).filePath(QStringLiteral("state")));
    desk.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), QDir(desk.workDir()).filePath(QStringLiteral("config")));
    ASSERT_TRUE(desk.start(DesktopSession::sampleCatalogue()).isEmpty());
    const QString shown = desk.waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << desk.programOutput();
    RealInput &hands = desk.input();
    hands.click(desk.centre(QStringLiteral("E_long")));
    ASSERT_TRUE(desk.server().waitForFocus(desk.mainWindow(), 60s)) << "the main window never took the keyboard";
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+j")));
    // Opening lays out and calculates the window: under the sanitizers on a
    // loaded machine that takes a while.
    window = desk.server().waitForWindow(t::kTitleWithFile.arg(t::kUntitled, QString()), 120s);
    ASSERT_TRUE(window) << "no project window after Ctrl+J";
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(window->geometry));
    // A click on the window's bottom margin makes it the active one.
    hands.click(DesktopSession::onScreen(*window, {projectlayout::kMargin / 2, window->geometry.height() - 3}));
}

/// A new project's connection with one section below it, 10 m long, with
/// `outlets`: what the hands build.
project::Project ConnectionAndOneSection(const std::vector<project::OutletCount> &outlets)
{
    const CatalogueLoad catalogue = ParseCatalogue(DesktopSession::sampleCatalogue());
    project::Project expected;
    project::Section root;
    root.id = QStringLiteral("1");
    root.name = t::kRootName;
    root.series = SeriesNameFromEntry(catalogue.entries.front());
    expected.sections.push_back(root);
    project::Section below;
    below.id = QStringLiteral("2");
    below.parent = root.id;
    below.name = t::kNewSectionName.arg(2);
    below.series = root.series;
    below.length = 10;
    below.outlets = outlets;
    expected.sections.push_back(below);
    return expected;
}

/// From the tree: a section added below the connection and its length typed.
void AddSectionOfTenMetres(RealInput &hands)
{
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+1")));  // the tree
    ASSERT_TRUE(hands.keys(QStringLiteral("Insert")));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+l")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(QStringLiteral("10")));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
}

/// Each test starts with a new project opened from the main window.
class RealHandsProject : public ::testing::Test {
protected:
    RealHandsProject()
        : desk(QStringLiteral("RealHandsProject.") +
                   QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()),
               {1366, 768})
    {}
    void SetUp() override
    {
        ASSERT_TRUE(a11y.problem().isEmpty()) << a11y.problem();
        ASSERT_NO_FATAL_FAILURE(OpenNewProject(desk, a11y, window));
    }

    AccessibilityBus a11y;
    DesktopSession desk;
    std::optional<XWindow> window;
};

TEST_F(RealHandsProject, BuildUndoSaveCloseAndOpenAgain)
{
    RealInput &hands = desk.input();

    // The project as the hands build it: the connection and one section
    // below it, 10 m long, with one outlet of the first type.
    const project::Project expected = ConnectionAndOneSection({{project::BuiltInOutletTypes().front().name, 1}});
    ASSERT_NO_FATAL_FAILURE(AddSectionOfTenMetres(hands));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+c")));  // Dodaj / zmień liczbę: one of the first type
    EXPECT_EQ(WaitForStatus(a11y, ExpectedStatus(expected)), ExpectedStatus(expected));
    desk.shot(QStringLiteral("built"));

    // Undone, the outlet is gone and with it the critical outlet; redone, back.
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+1")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+z")));
    EXPECT_EQ(WaitForStatus(a11y, t::kNoCritical), t::kNoCritical);
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+shift+z")));
    EXPECT_EQ(WaitForStatus(a11y, ExpectedStatus(expected)), ExpectedStatus(expected));

    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+s")));
    const auto dialog = desk.server().waitForWindow(t::kSaveTitle, 20s);
    ASSERT_TRUE(dialog) << "no save dialog after Ctrl+S";
    const QString path = QDir(desk.workDir()).filePath(QStringLiteral("dom.kvproj"));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(path));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    const auto saved = desk.server().waitForWindow(t::kTitleWithFile.arg(QStringLiteral("dom.kvproj"), QString()), 20s);
    ASSERT_TRUE(saved) << "the title does not show the saved file";
    const Result<project::Project> file = project::ReadProjectFile(path);
    ASSERT_TRUE(file) << file.error().toStdString();
    EXPECT_EQ(*file, expected);

    // Back from the dialog, a click on the margin makes the window active again.
    hands.click(DesktopSession::onScreen(*saved, {projectlayout::kMargin / 2, saved->geometry.height() - 3}));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+w")));
    EXPECT_TRUE(desk.waitUntilGone(*saved)) << "the saved project's window did not close";
    EXPECT_TRUE(desk.boxes().empty()) << "closing a saved project asked something";

    // Opened again from the main window.
    hands.click(desk.centre(QStringLiteral("E_long")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+j")));
    window = desk.server().waitForWindow(t::kTitle, 20s);
    ASSERT_TRUE(window) << "no project window after the second Ctrl+J";
    hands.click(DesktopSession::onScreen(*window, {projectlayout::kMargin / 2, window->geometry.height() - 3}));
    // A new project first, so that the file is really read again.
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(desk.server().waitForWindow(t::kTitleWithFile.arg(t::kUntitled, QString()), 20s));
    EXPECT_EQ(WaitForStatus(a11y, t::kNoCritical), t::kNoCritical);
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+o")));
    const auto open = desk.server().waitForWindow(t::kOpenTitle, 20s);
    ASSERT_TRUE(open) << "no open dialog after Ctrl+O";
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(path));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    ASSERT_TRUE(desk.server().waitForWindow(t::kTitleWithFile.arg(QStringLiteral("dom.kvproj"), QString()), 20s))
        << "the file was not opened again";
    EXPECT_EQ(WaitForStatus(a11y, ExpectedStatus(expected)), ExpectedStatus(expected));
    desk.shot(QStringLiteral("reopened"));

    // A screen reader finds the tree and every field of the section by name.
    const std::vector<AccessibleObject> objects = a11y.objects();
    for (const QString &name :
         {t::kTreeName, t::kNameLabel, t::kSeriesLabel, t::kDiameterLabel, t::kLengthLabel, t::kRiseLabel,
          t::kLocalLabel, t::kLocalValueName, t::kExtraFlowLabel, t::kFixedFlowLabel, t::kFixedFlowValueName,
          t::kOutletTableName, t::kOutletTypeLabel, t::kOutletCountLabel, t::kBuildingLabel, t::kWaterLabel,
          t::kTemperatureLabel, t::kSupplyLabel, t::kSupplyValueName}) {
        const QString spoken = QString(name).remove(u'&');
        // Labels carry the same words: the control is the one that is not a label (AtspiRole 29).
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const AccessibleObject &o) {
            return o.name == spoken && o.role != 29;
        })) << spoken.toStdString();
    }

    // The schematic: the connection selected after opening; a click on the
    // lowest box of the critical path, the new section's, selects that one,
    // as the view tells a screen reader and the section's name field shows.
    const auto reopened =
        desk.server().waitForWindow(t::kTitleWithFile.arg(QStringLiteral("dom.kvproj"), QString()), 5s);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(HeardDescription(a11y, t::kSchematicName).endsWith(t::kRootName + u'.'))
        << HeardDescription(a11y, t::kSchematicName);
    const QImage before = desk.settledPicture(*reopened, QStringLiteral("schematic"));
    ASSERT_FALSE(before.isNull());
    const std::optional<QPoint> box = LowestCriticalBox(before);
    ASSERT_TRUE(box) << "no box of the critical path in the window";
    hands.click(DesktopSession::onScreen(*reopened, *box));
    const QString chosen = t::kNewSectionName.arg(2) + u'.';
    EXPECT_TRUE(WaitFor([&] { return HeardDescription(a11y, t::kSchematicName).endsWith(chosen); }, 20s, 200ms))
        << HeardDescription(a11y, t::kSchematicName);
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+2")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    EXPECT_EQ(hands.copy(), t::kNewSectionName.arg(2));
    desk.shot(QStringLiteral("schematic-clicked"));

    // The project's name typed into its settings, then its report saved as
    // PDF through the real dialog.
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+3")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    const QString name = QStringLiteral("Dom Kowalskich");
    ASSERT_TRUE(hands.type(name));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    ASSERT_TRUE(desk.server().waitForWindow(t::kTitleWithFile.arg(QStringLiteral("dom.kvproj"), t::kUnsavedMark), 20s))
        << "the name typed made no change";
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+shift+p")));
    const auto pdfDialog = desk.server().waitForWindow(t::kReportPdfTitle, 20s);
    ASSERT_TRUE(pdfDialog) << "no dialog after Ctrl+Shift+P";
    ASSERT_TRUE(desk.server().waitForFocus(*pdfDialog, 20s)) << "the report's dialog never took the keyboard";
    const QString pdf = QDir(desk.workDir()).filePath(QStringLiteral("raport.pdf"));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(pdf));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    // The file is put in place whole, once written.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(pdf).isFile(); }, 60s, 200ms)) << "no report written";
    EXPECT_TRUE(desk.boxes().empty()) << "saving the report showed a box";

    // Its pages as pictures: each one inked.
    const QString pages = QDir(desk.shotsDir()).filePath(QStringLiteral("report"));
    const ProgramResult png = Launch(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, pages});
    ASSERT_TRUE(png.succeeded()) << png.description(QStringLiteral("pdftoppm"));
    const QStringList pictures =
        QDir(desk.shotsDir()).entryList({QStringLiteral("report-*.png")}, QDir::Files, QDir::Name);
    EXPECT_GE(pictures.size(), 2) << "the header and table, then the schematic on a page of its own";
    for (const QString &picture : pictures) {
        const QImage page(QDir(desk.shotsDir()).filePath(picture));
        ASSERT_FALSE(page.isNull()) << picture.toStdString();
        EXPECT_TRUE(Inked(page)) << picture.toStdString() << " is blank";
    }
    // Its text names the project and the pressure the status line gave.
    const ProgramResult text = Launch(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.succeeded()) << text.description(QStringLiteral("pdftotext"));
    const QString words = QString::fromUtf8(text.output);
    EXPECT_TRUE(words.contains(name)) << words;
    const CatalogueLoad sample = ParseCatalogue(DesktopSession::sampleCatalogue());
    const project::ProjectResult r = project::CalculateProject(expected, sample);
    ASSERT_TRUE(r.critical);
    const QString required = FormatFixed(r.critical->MPa, 15, 3, DecimalSeparator()) + QStringLiteral(" MPa");
    EXPECT_TRUE(words.contains(required)) << required << "\n" << words;
}

// The project's own outlet type made by the keyboard alone: added in the
// settings, named and given its flow in its table's cells, picked for a
// section by its name's first letters; the required pressure follows it.
TEST_F(RealHandsProject, OwnOutletTypeMadeAndUsedByKeys)
{
    RealInput &hands = desk.input();
    ASSERT_NO_FATAL_FAILURE(AddSectionOfTenMetres(hands));

    const QString name = QStringLiteral("Kran ogrodowy");
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+3")));  // the settings
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+y")));  // Dodaj typ: its name open for typing
    // A button's key clicks it a moment later, as it is seen pressed.
    ASSERT_TRUE(WaitFor([&] { return Heard(a11y, t::kNewOwnTypeName.arg(1)); }, 60s, 300ms)) << "no type added";
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(name));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    // The table takes a cell once it has closed its editor, after keys
    // typed ahead: as a person does, the hands look before going on. A cell
    // (and the list of types) is then called by what was typed.
    ASSERT_TRUE(WaitFor([&] { return Heard(a11y, name); }, 60s, 300ms)) << "the type's name was not taken";
    ASSERT_TRUE(hands.keys(QStringLiteral("Right")));  // its flow in cold water
    ASSERT_TRUE(hands.keys(QStringLiteral("F2")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(QStringLiteral("0.5")));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
    const QString flow = FormatGeneral(0.5, DecimalSeparator());
    ASSERT_TRUE(WaitFor([&] { return Heard(a11y, flow); }, 60s, 300ms)) << "the type's flow was not taken";

    ASSERT_TRUE(hands.keys(QStringLiteral("alt+2")));  // the section
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+t")));  // Typ punktu
    ASSERT_TRUE(hands.type(QStringLiteral("Kran")));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+c")));  // Dodaj / zmień liczbę: one of it
    project::Project expected = ConnectionAndOneSection({{name, 1}});
    expected.outletTypes = {{name, 0.5, 0, 0.1}};
    EXPECT_EQ(WaitForStatus(a11y, ExpectedStatus(expected)), ExpectedStatus(expected));
    desk.shot(QStringLiteral("own-type"));
}

}  // namespace
}  // namespace korvena::test
