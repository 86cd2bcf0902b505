// The series overview worked with real hands: Ctrl+R in the main window opens
// it, a field typed over recalculates it, and a row clicked and copied reads
// back what the table shows.
#include "app/seriesoverview.h"
#include "app/texts.h"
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

/// The centre of a row of the overview's table, on the screen.
QPoint rowCentre(const XWindow &window, int row)
{
    const QPoint inWindow(lay::kTable.left() + lay::kTable.width() / 3,
                          lay::kTable.top() + lay::kTableFrame + lay::kHeadingHeight + row * lay::kRowHeight +
                              lay::kRowHeight / 2);
    return DesktopSession::onScreen(window, inWindow);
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

TEST(RealHandsOverview, CtrlROpensTheOverviewAndTypingRecalculatesIt)
{
    DesktopSession desk(QStringLiteral("RealHandsOverview.CtrlR"));
    ASSERT_TRUE(desk.problem().isEmpty()) << desk.problem();
    ASSERT_TRUE(desk.start(DesktopSession::sampleCatalogue()).isEmpty());
    const QString shown = desk.waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << desk.programOutput();
    RealInput &hands = desk.input();

    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Q"), QStringLiteral("3")));
    ASSERT_TRUE(desk.typeInto(QStringLiteral("E_Smax"), QStringLiteral("5")));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+r")));
    const auto window = desk.server().waitForWindow(texts::overview::kTitle, 20s);
    ASSERT_TRUE(window) << "no overview window after Ctrl+R";
    EXPECT_EQ(window->geometry.size(), lay::kWindow);

    // The main window's inputs came along: L 1000 m, Q 3 l/s, hm 5 m.
    OverviewInputs in;
    in.L = 1000;
    in.Q = 3;
    in.hmax = 5;
    int chosen = chosenRow(in);
    ASSERT_GE(chosen, 0);
    hands.click(rowCentre(*window, chosen));
    // Each change recalculates every pipe and redraws the nomogram; under the
    // sanitizers that takes seconds, so the copy is given time to be answered.
    auto copied = hands.copy(kAnswerLimit);
    ASSERT_TRUE(copied) << "nothing copied from the table";
    EXPECT_EQ(*copied, expectedRow(in, chosen));

    // A flow below the main window's range, typed into the overview's field.
    hands.click(DesktopSession::onScreen(*window, lay::kFlow.center()));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(QStringLiteral("0.5")));
    in.Q = 0.5;
    chosen = chosenRow(in);
    ASSERT_GE(chosen, 0);
    hands.click(rowCentre(*window, chosen));
    copied = hands.copy(kAnswerLimit);
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, expectedRow(in, chosen));

    // Another water temperature: the same row, other numbers.
    hands.click(DesktopSession::onScreen(*window, lay::kTemperature.center()));
    ASSERT_TRUE(hands.keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands.type(QStringLiteral("60")));
    in.temperature = 60;
    hands.click(rowCentre(*window, 0));
    copied = hands.copy(kAnswerLimit);
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, expectedRow(in, 0));
    desk.settledPicture(*window, QStringLiteral("overview"));
}

}  // namespace
}  // namespace korvena::test
