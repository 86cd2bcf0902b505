// The installation project worked with real hands: opened from the main
// window by its key, a section added, its length typed and an outlet picked
// by the keyboard, the required pressure read as a screen reader reads it,
// undone and redone, saved through the file dialog, closed, opened again.
#include "app/projectwindow.h"
#include "app/texts.h"
#include "atspi.h"
#include "core/catalogue/catalogue.h"
#include "core/project/outlets.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/text/numbers.h"
#include "desktop.h"
#include "support/qt_printers.h"

#include <QDir>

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

TEST(RealHandsProject, BuildUndoSaveCloseAndOpenAgain)
{
    AccessibilityBus a11y;
    ASSERT_TRUE(a11y.problem().isEmpty()) << a11y.problem();
    DesktopSession desk(QStringLiteral("RealHandsProject.Build"), {1366, 768});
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

    // The main window's key, with the focus in one of its fields.
    hands.click(desk.centre(QStringLiteral("E_long")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+j")));
    auto window = desk.server().waitForWindow(t::kTitleWithFile.arg(t::kUntitled, QString()), 20s);
    ASSERT_TRUE(window) << "no project window after Ctrl+J";
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(window->geometry));
    // A click on the window's bottom margin makes it the active one.
    hands.click(DesktopSession::onScreen(*window, {projectlayout::kMargin / 2, window->geometry.height() - 3}));

    // The project as the hands build it: the connection and one section
    // below it, 10 m long, with one outlet of the first type.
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
    below.outlets = {{project::BuiltInOutletTypes().front().name, 1}};
    expected.sections.push_back(below);

    ASSERT_TRUE(hands.keys(QStringLiteral("alt+1")));  // the tree
    ASSERT_TRUE(hands.keys(QStringLiteral("Insert")));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+l")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(QStringLiteral("10")));
    ASSERT_TRUE(hands.keys(QStringLiteral("Return")));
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
}

}  // namespace
}  // namespace korvena::test
