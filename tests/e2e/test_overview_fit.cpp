// The series overview opened on real screens: a laptop's and a large one at
// twice the scale.
#include "app/appwindows.h"
#include "app/seriesoverview.h"
#include "screens.h"

#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace korvena::test {
namespace {

/// The series of the shipped catalogue, for the widest table there is.
QByteArray shippedCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OverviewFit : public ::testing::TestWithParam<Screen> {};

// Opens within the screen's available area, with room for a title bar; at
// its opening size no column of any series hides behind a scroll bar, and
// every control lies within the window.
TEST_P(OverviewFit, OpensWithinTheScreenWithEveryColumnInSight)
{
    const Screen &screen = GetParam();
    if (!OnScreen(screen))
        return;
    QScreen *qscreen = QGuiApplication::primaryScreen();

    const QByteArray catalogue = shippedCatalogue();
    ASSERT_FALSE(catalogue.isEmpty());
    // Opened as the program starts, with no flow yet: an empty table.
    AppWindows o(catalogue);
    o.show();
    ShowSeriesOverview(*o.Form1);
    SeriesOverviewWindow *w = FindSeriesOverview(*o.Form1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_EQ(w->table->rowCount(), 0);

    const QRect area = qscreen->availableGeometry();
    std::cout << "screen " << screen.pixels.width() << 'x' << screen.pixels.height() << " at " << screen.scale
              << "x: available " << area.width() << 'x' << area.height() << ", overview at " << w->x() << ',' << w->y()
              << ' ' << w->width() << 'x' << w->height() << " (logical pixels)\n";
    EXPECT_TRUE(Within(w->frameGeometry(), area));
    EXPECT_GE(w->size().width(), w->minimumSizeHint().width());
    EXPECT_GE(w->size().height(), w->minimumSizeHint().height());
    ExpectEveryControlWithin(*w);

    // Then a flow and a loss limit are typed, and every series is shown,
    // with its widest numbers: all columns stay in sight.
    w->flowField->setText(QStringLiteral("5"));
    w->lossLimitField->setText(QStringLiteral("10"));
    ASSERT_GT(w->seriesBox->count(), 1);
    for (int s = 0; s < w->seriesBox->count(); ++s) {
        w->seriesBox->setCurrentIndex(s);
        QCoreApplication::processEvents();
        EXPECT_LE(w->table->horizontalHeader()->length(), w->table->viewport()->width())
            << w->seriesBox->currentText().toStdString();
        EXPECT_GT(w->table->rowCount(), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->table->horizontalScrollBar()->isVisible());
    // The nomogram keeps a usable share.
    EXPECT_GE(w->chartView->width(), 320);
    EXPECT_GE(w->chartView->height(), 240);
}

INSTANTIATE_TEST_SUITE_P(Screens, OverviewFit, ::testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace korvena::test
