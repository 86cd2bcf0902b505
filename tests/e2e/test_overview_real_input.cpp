// The series overview worked with real hands: Ctrl+R in the main window opens
// it, a field typed over recalculates it, and a row clicked and copied reads
// back what the table shows.
#include "app/seriesoverview.h"
#include "app/texts.h"
#include "atspi.h"
#include "core/catalogue/catalogue.h"
#include "core/sizing/overview.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "desktop.h"

#include "support/qt_printers.h"
#include <QThread>

#include <gtest/gtest.h>

namespace korvena::test {
namespace {

namespace lay = overviewlayout;
namespace t = texts::overview;

/// A laptop's screen: the overview has to fit it whole.
const QSize kSmallScreen{1366, 768};

/// A point of the overview's margin, where a click only activates it.
QPoint margin(const XWindow &window)
{
    return DesktopSession::onScreen(window, {lay::kMargin / 2, lay::kMargin / 2});
}

/// Within the first button of the bottom row (Eksport CSV…), which stands in
/// the window's bottom-left corner, inside the margin.
QPoint csvButton(const XWindow &window)
{
    return DesktopSession::onScreen(window, {lay::kMargin + 12, window.geometry.height() - lay::kMargin - 8});
}

/// Within the size grip in the bottom-right corner, inside the margin.
QPoint sizeGrip(const XWindow &window)
{
    return window.geometry.topLeft() +
        QPoint(window.geometry.width() - lay::kMargin - 4, window.geometry.height() - lay::kMargin - 4);
}

/// The pixels darker than grey in the strip of the left button group (export,
/// print, PDF): their captions when they are enabled, none when greyed out.
int darkCaptionPixels(const QImage &window)
{
    int dark = 0;
    for (int y = window.height() - lay::kMargin - 22; y < window.height() - lay::kMargin - 4; ++y)
        for (int x = lay::kMargin + 4; x < lay::kMargin + 240; ++x)
            dark += qGray(window.pixel(x, y)) < 80 ? 1 : 0;
    return dark;
}

/// The overview window as the X server maps it now.
std::optional<XWindow> mapped(DesktopSession &desk, const XWindow &window)
{
    for (const XWindow &o : desk.server().windows())
        if (o.id == window.id)
            return o;
    return std::nullopt;
}

/// What the table's row shows, cells joined by tabs, as the overview
/// computes it here for the same inputs.
QString expectedRow(const OverviewInputs &in, int row)
{
    const QChar separator = DecimalSeparator();
    const CatalogueLoad catalogue = ParseCatalogue(DesktopSession::sampleCatalogue());
    const SeriesRecords s =
        FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesNameFromEntry(catalogue.entries.front()), separator);
    const korvena::Overview o = MakeOverview(catalogue.rtab, s.records, in, separator);
    const OverviewRow &r = o.rows[static_cast<size_t>(row)];
    namespace t = texts::overview;
    return QStringList{r.texts.E_Sred,
                       r.texts.E_Nrkat,
                       r.texts.E_k,
                       r.texts.E_sjedn,
                       r.texts.E_scalk,
                       r.texts.E_v,
                       r.reynoldsText,
                       RegimeText(r.regime),
                       r.belowLimit ? t::kYes : t::kNo,
                       r.inBand ? t::kYes : t::kNo}
        .join(u'\t');
}

/// How long the overview may take to answer a copy after a change: a guard
/// against a hang, long enough for the sanitizer build on a loaded machine.
constexpr auto kAnswerLimit = 180s;

int chosenRow(const OverviewInputs &in)
{
    const CatalogueLoad catalogue = ParseCatalogue(DesktopSession::sampleCatalogue());
    const SeriesRecords s = FindSeries(catalogue.rtab, catalogue.rtab_max,
                                       SeriesNameFromEntry(catalogue.entries.front()), DecimalSeparator());
    return MakeOverview(catalogue.rtab, s.records, in, DecimalSeparator()).chosen;
}

/// Moves the keyboard focus into the overview's table: Alt+O into the band's
/// lower field, then Tab past the upper one.
void focusTable(RealInput &hands)
{
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+o")));
    ASSERT_TRUE(hands.keys(QStringLiteral("Tab")));
    ASSERT_TRUE(hands.keys(QStringLiteral("Tab")));
}

/// Moves into a field by its label's Alt key and types `text` over it.
void typeIntoField(RealInput &hands, const QString &altKey, const QString &text)
{
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+") + altKey));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(text));
}

// Opened on a laptop's screen, the overview is worked by the keyboard and the
// mouse alone: rows are read back by copying them, the window is made smaller
// by its corner, its buttons grey out while the table is empty (and a click
// on them then opens nothing), and Escape closes it.
TEST(RealHandsOverview, OverviewFitsALaptopScreenAndIsWorkedByHand)
{
    DesktopSession desk(QStringLiteral("RealHandsOverview.Laptop"), kSmallScreen);
    ASSERT_TRUE(desk.problem().isEmpty()) << desk.problem();
    ASSERT_TRUE(desk.start(DesktopSession::sampleCatalogue()).isEmpty());
    const QString shown = desk.waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << desk.programOutput();
    RealInput &hands = desk.input();

    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Q"), QStringLiteral("3")));
    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Smax"), QStringLiteral("5")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+r")));
    auto window = desk.server().waitForWindow(t::kTitle, 20s);
    ASSERT_TRUE(window) << "no overview window after Ctrl+R";
    EXPECT_TRUE(QRect(QPoint(), kSmallScreen).contains(window->geometry))
        << window->geometry.x() << ',' << window->geometry.y() << ' ' << window->geometry.width() << 'x'
        << window->geometry.height();
    desk.shot(QStringLiteral("opened"));

    // The main window's inputs came along: L 1000 m, Q 3 l/s, hm 5 m; the
    // table shows the search's pick as its current row.
    OverviewInputs in;
    in.L = 1000;
    in.Q = 3;
    in.hmax = 5;
    const int chosen = chosenRow(in);
    ASSERT_GE(chosen, 0);
    hands.click(margin(*window));
    ASSERT_NO_FATAL_FAILURE(focusTable(hands));
    // Each change recalculates every pipe and redraws the nomogram; under the
    // sanitizers that takes seconds, so the copy is given time to be answered.
    auto copied = hands.copy(kAnswerLimit);
    ASSERT_TRUE(copied) << "nothing copied from the table";
    EXPECT_EQ(*copied, expectedRow(in, chosen));

    // Another water temperature, typed: the first row, other numbers.
    ASSERT_NO_FATAL_FAILURE(typeIntoField(hands, QStringLiteral("t"), QStringLiteral("60")));
    in.temperature = 60;
    ASSERT_NO_FATAL_FAILURE(focusTable(hands));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+Home")));
    copied = hands.copy(kAnswerLimit);
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, expectedRow(in, 0));

    // Smaller by its corner: the window follows the pointer.
    const QSize before = window->geometry.size();
    const QPoint shrink(-220, -90);
    hands.drag(sizeGrip(*window), sizeGrip(*window) + shrink);
    // The window follows each motion of the drag; it has its last size once
    // the release is handled.
    const QSize after = before + QSize(shrink.x(), shrink.y());
    ASSERT_TRUE(WaitFor(
        [&] {
            window = mapped(desk, *window);
            return window && window->geometry.size() == after;
        },
        20s))
        << "the window did not take the size it was dragged to";
    const QImage resized =
        desk.pictureWhen(*window, QStringLiteral("resized"), [](const QImage &p) { return darkCaptionPixels(p) > 50; });
    ASSERT_FALSE(resized.isNull());
    EXPECT_EQ(resized.size(), window->geometry.size());
    EXPECT_GT(darkCaptionPixels(resized), 50) << "no captions on the buttons at the bottom left";

    // A flow that is no number empties the table: the buttons grey out, and a
    // click on the export opens no dialog. The copy after it is answered only
    // once the click has been handled.
    ASSERT_NO_FATAL_FAILURE(typeIntoField(hands, QStringLiteral("q"), QStringLiteral("abc")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    copied = hands.copy(kAnswerLimit);
    ASSERT_EQ(copied, QStringLiteral("abc"));
    const QImage empty = desk.pictureWhen(*window, QStringLiteral("empty-table"),
                                          [](const QImage &p) { return darkCaptionPixels(p) == 0; });
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(darkCaptionPixels(empty), 0) << "the buttons do not look disabled";
    hands.click(csvButton(*window));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+q")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    copied = hands.copy(kAnswerLimit);
    EXPECT_EQ(copied, QStringLiteral("abc"));
    EXPECT_FALSE(desk.server().waitForWindow(t::kSaveCsvTitle, 0s)) << "a disabled button opened its dialog";

    // With rows again the same click opens the export's dialog; Escape closes it.
    ASSERT_NO_FATAL_FAILURE(typeIntoField(hands, QStringLiteral("q"), QStringLiteral("3")));
    hands.click(csvButton(*window));
    const auto dialog = desk.server().waitForWindow(t::kSaveCsvTitle, 20s);
    ASSERT_TRUE(dialog) << "the enabled export button opened no dialog";
    ASSERT_TRUE(desk.server().waitForFocus(*dialog, 20s)) << "the export's dialog never took the keyboard";
    ASSERT_TRUE(hands.keys(QStringLiteral("Escape")));
    ASSERT_TRUE(desk.waitUntilGone(*dialog));

    // Escape closes the overview; the main window stays.
    hands.click(margin(*window));
    ASSERT_TRUE(hands.keys(QStringLiteral("Escape")));
    EXPECT_TRUE(desk.waitUntilGone(*window)) << "the overview is still open after Escape";
    EXPECT_TRUE(mapped(desk, desk.mainWindow()));
}

// Escape closes the manual and the about box, as it closes a dialog.
TEST(RealHandsOverview, EscapeClosesTheManualAndTheAboutBox)
{
    DesktopSession desk(QStringLiteral("RealHandsOverview.Escape"));
    ASSERT_TRUE(desk.problem().isEmpty()) << desk.problem();
    ASSERT_TRUE(desk.start(DesktopSession::sampleCatalogue()).isEmpty());
    const QString shown = desk.waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << desk.programOutput();
    RealInput &hands = desk.input();

    // F1 opens the manual.
    hands.click(desk.centre(QStringLiteral("E_Q")));
    ASSERT_TRUE(hands.keys(QStringLiteral("F1")));
    const auto manual = desk.server().waitForWindow(texts::menu::kManualTitle, 20s);
    ASSERT_TRUE(manual) << "F1 did not open the manual";
    hands.click(manual->geometry.center());
    ASSERT_TRUE(hands.keys(QStringLiteral("Escape")));
    EXPECT_TRUE(desk.waitUntilGone(*manual)) << "the manual is still open after Escape";

    // Pomoc / O programie opens the about box.
    hands.click(desk.centre(QStringLiteral("E_Q")));
    ASSERT_TRUE(hands.keys(QStringLiteral("alt+m")));
    ASSERT_TRUE(hands.type(QStringLiteral("o")));
    const auto about = desk.waitForBox(20s);
    ASSERT_TRUE(about) << "no about box";
    EXPECT_TRUE(desk.closeBox(*about, 10s, QStringLiteral("Escape"))) << "the about box is still open after Escape";
    EXPECT_TRUE(mapped(desk, desk.mainWindow()));
}

// What a screen reader hears of the overview, read from the accessibility bus
// as Orca reads it: its fields by their labels, the series box by its name,
// the table, and the nomogram with a description of what it shows.
TEST(RealHandsOverview, ScreenReaderHearsTheOverviewsNames)
{
    AccessibilityBus a11y;
    ASSERT_TRUE(a11y.problem().isEmpty()) << a11y.problem();
    DesktopSession desk(QStringLiteral("RealHandsOverview.ScreenReader"));
    ASSERT_TRUE(desk.problem().isEmpty()) << desk.problem();
    const QProcessEnvironment env = a11y.environment();
    for (const QString &name : env.keys())
        desk.setEnvironment(name, env.value(name));
    ASSERT_TRUE(desk.start(DesktopSession::sampleCatalogue()).isEmpty());
    const QString shown = desk.waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << desk.programOutput();
    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Q"), QStringLiteral("3")));
    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Smax"), QStringLiteral("5")));
    ASSERT_TRUE(desk.input().keys(QStringLiteral("ctrl+r")));
    ASSERT_TRUE(desk.server().waitForWindow(t::kTitle, 20s)) << "no overview window after Ctrl+R";

    std::vector<AccessibleObject> objects;
    // The labels carry the same words: each control is looked for by its role too.
    const auto find = [&](const QString &name, std::initializer_list<unsigned> roles) {
        return std::find_if(objects.begin(), objects.end(), [&](const AccessibleObject &o) {
            return o.name == name && std::find(roles.begin(), roles.end(), o.role) != roles.end();
        });
    };
    // No label or button bears the nomogram's name.
    const auto chart = [&] {
        return std::find_if(objects.begin(), objects.end(),
                            [&](const AccessibleObject &o) { return o.name == t::kChartName; });
    };
    ASSERT_TRUE(WaitFor(
        [&] {
            objects = a11y.objects();
            return chart() != objects.end();
        },
        60s, 500ms))
        << "the overview's objects never reached the accessibility bus (" << objects.size() << " objects)";

    const std::pair<QString, unsigned> controls[] = {
        {QStringLiteral("Seria rur"), atspirole::kComboBox},
        {QStringLiteral("Długość L [m]"), atspirole::kText},
        {QStringLiteral("Przepływ Q [l/s]"), atspirole::kText},
        {QStringLiteral("Strata max. hm [m]"), atspirole::kText},
        {QStringLiteral("Temperatura wody [°C]"), atspirole::kText},
        {QStringLiteral("Prędkość od [m/s]"), atspirole::kText},
        {QStringLiteral("Prędkość do [m/s]"), atspirole::kText},
        {t::kTableName, atspirole::kTable},
    };
    for (const auto &[name, role] : controls) {
        QStringList roles;
        for (const AccessibleObject &o : objects)
            if (o.name == name)
                roles << QString::number(o.role);
        EXPECT_NE(find(name, {role}), objects.end())
            << name.toStdString() << " with role " << role << "; roles found: " << roles.join(u' ').toStdString();
    }

    OverviewInputs in;
    in.L = 1000;
    in.Q = 3;
    in.hmax = 5;
    const CatalogueLoad catalogue = ParseCatalogue(DesktopSession::sampleCatalogue());
    const SeriesRecords s = FindSeries(catalogue.rtab, catalogue.rtab_max,
                                       SeriesNameFromEntry(catalogue.entries.front()), DecimalSeparator());
    const korvena::Overview o = MakeOverview(catalogue.rtab, s.records, in, DecimalSeparator());
    ASSERT_GE(o.chosen, 0);
    const OverviewRow &chosen = o.rows[static_cast<size_t>(o.chosen)];
    const QString seriesTitle =
        catalogue.entries.front().endsWith(u' ') ? catalogue.entries.front().chopped(1) : catalogue.entries.front();
    EXPECT_EQ(chart()->description,
              t::kChartDescription.arg(seriesTitle, QStringLiteral("3"),
                                       t::kChartPipe.arg(chosen.texts.E_Sred, chosen.texts.E_Nrkat)));
}

}  // namespace
}  // namespace korvena::test
