// The series overview opened on real screens: an X server of a laptop's size
// and a large one at twice the scale. The window tests' fixture runs again in
// a child that is a client of that server, so the window is laid out with
// the screen's true size, fonts and scale.
#include "app/appwindows.h"
#include "app/seriesoverview.h"
#include "xserver.h"

#include "support/childrun.h"

#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace korvena::test {
namespace {

struct Screen {
    QSize pixels;
    const char *scale;  ///< QT_SCALE_FACTOR
    QSize logical;      ///< what the program sees of it
};

const Screen kScreens[] = {
    {{1366, 768}, "1", {1366, 768}},
    {{2560, 1440}, "2", {1280, 720}},
};

/// Set in the child that opens the overview on the server.
const char *const kChildMarker = "KORVENA_OVERVIEW_FIT_CHILD";

/// The series of the shipped catalogue, for the widest table there is.
QByteArray shippedCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OverviewFit : public ::testing::TestWithParam<Screen> {};

/// `inner` lies whole within `outer`, for a failure message otherwise.
::testing::AssertionResult Within(const QRect &inner, const QRect &outer)
{
    if (outer.contains(inner))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << inner.x() << ',' << inner.y() << ' ' << inner.width() << 'x'
                                         << inner.height() << " is not within " << outer.x() << ',' << outer.y() << ' '
                                         << outer.width() << 'x' << outer.height();
}

// Opens within the screen's available area, with room for a title bar; at
// its opening size no column of any series hides behind a scroll bar, and
// every control lies within the window.
TEST_P(OverviewFit, OpensWithinTheScreenWithEveryColumnInSight)
{
    const Screen &screen = GetParam();
    if (!qEnvironmentVariableIsSet(kChildMarker)) {
        XServer x(screen.pixels);
        ASSERT_TRUE(x.running()) << x.error().toStdString();
        QProcessEnvironment env = x.environment();
        env.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        ExpectPassesInChild({QStringLiteral("env")},
                            QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name()),
                            env);
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QScreen *qscreen = QGuiApplication::primaryScreen();
    ASSERT_NE(qscreen, nullptr);
    ASSERT_EQ(qscreen->geometry().size(), screen.logical);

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
    for (QWidget *control : w->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        EXPECT_TRUE(Within(QRect(control->mapTo(w, QPoint()), control->size()), w->rect()))
            << control->metaObject()->className() << ' ' << control->objectName().toStdString();
    }
    for (QPushButton *b : {w->csvButton, w->printButton, w->pdfButton, w->pngButton, w->svgButton, w->chartPdfButton})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();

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

INSTANTIATE_TEST_SUITE_P(Screens, OverviewFit, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen> &info) {
                             return std::to_string(info.param.pixels.width()) + "x" +
                                 std::to_string(info.param.pixels.height()) + "at" + info.param.scale;
                         });

}  // namespace
}  // namespace korvena::test
