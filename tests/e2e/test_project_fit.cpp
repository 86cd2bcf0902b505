// The installation project's window on real screens: it fits a laptop's and a
// large one at twice the scale, and Tab takes the keyboard through every
// control in reading order.
#include "app/appwindows.h"
#include "app/projectwindow.h"
#include "screens.h"

#include "support/windowaccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace korvena::test {
namespace {

QByteArray shippedCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The shipped sample building, opened in the project window of `o`.
ProjectWindow *OpenSample(AppWindows &o)
{
    o.show();
    ProjectWindow &w = ShowProjectWindow(*o.Form1);
    EXPECT_TRUE(w.openFile(QStringLiteral(KORVENA_SOURCE_DIR "/data/sample-project.kvproj")));
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join(u'\n').toStdString();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return &w;
}

class ProjectFit : public ::testing::TestWithParam<Screen> {};

// Opens within the screen's available area; on each tab every control lies
// within the window, the editors scroll only up and down, and the tree and
// the schematic keep a usable share.
TEST_P(ProjectFit, OpensWithinTheScreenWithEveryControlInSight)
{
    const Screen &screen = GetParam();
    if (!OnScreen(screen))
        return;
    AppWindows o(shippedCatalogue());
    ProjectWindow *w = OpenSample(o);
    ASSERT_FALSE(w->projectDocument().sections.empty());

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::cout << "screen " << screen.pixels.width() << 'x' << screen.pixels.height() << " at " << screen.scale
              << "x: available " << area.width() << 'x' << area.height() << ", project window at " << w->x() << ','
              << w->y() << ' ' << w->width() << 'x' << w->height() << " (logical pixels)\n";
    EXPECT_TRUE(Within(w->frameGeometry(), area));
    EXPECT_GE(w->size().width(), w->minimumSizeHint().width());
    EXPECT_GE(w->size().height(), w->minimumSizeHint().height());

    const ProjectWindowControls &c = ui(*w);
    for (int tab = 0; tab < c.tabs->count(); ++tab) {
        c.tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        SCOPED_TRACE(c.tabs->tabText(tab).toStdString());
        ExpectEveryControlWithin(*w);
        if (auto *scroll = qobject_cast<QScrollArea *>(c.tabs->currentWidget())) {
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        }
    }
    // The tree shows a storey's sections at once, the schematic a few
    // levels of boxes.
    EXPECT_GE(c.tree->viewport()->width(), 320);
    EXPECT_GE(c.tree->viewport()->height(), 8 * c.tree->sizeHintForRow(0));
    EXPECT_GE(c.schematicView->viewport()->width(), 320);
    EXPECT_GE(c.schematicView->viewport()->height(), 240);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProjectFit, ::testing::ValuesIn(kScreens), ScreenName);

/// The control that has the keyboard in `window`: a composite control (a
/// spin box) rather than the line edit inside it.
QWidget *Holder(QWidget *focused)
{
    while (focused && focused->parentWidget() && focused->parentWidget()->focusProxy() == focused)
        focused = focused->parentWidget();
    return focused;
}

/// The controls of `window` that Tab should reach now: shown, enabled and
/// taking the focus by Tab.
std::vector<QWidget *> TabStops(const QWidget &window)
{
    std::vector<QWidget *> stops;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
            !control->focusProxy() && !control->isWindow())
            stops.push_back(Holder(control));
    }
    std::ranges::sort(stops);
    return stops;
}

/// Where `control` stands on `page`, for the reading order.
QPoint On(const QWidget *page, const QWidget *control)
{
    return control->mapTo(page, QPoint());
}

// From the tree, Tab goes through every control of the window once, the tab
// open at the time included, before it comes back; on each editor page it
// goes in reading order: down the form, left to right along a row.
TEST(ProjectKeys, TabReachesEveryControlInReadingOrder)
{
    if (!OnScreen(kScreens[0]))
        return;
    AppWindows o(shippedCatalogue());
    ProjectWindow *w = OpenSample(o);
    const ProjectWindowControls &c = ui(*w);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    w->selectSection(w->projectDocument().sections.front().id);

    for (int tab = 0; tab < c.tabs->count(); ++tab) {
        c.tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        SCOPED_TRACE(c.tabs->tabText(tab).toStdString());
        c.tree->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> reached{Holder(w->focusWidget())};
        ASSERT_EQ(reached.front(), c.tree);
        while (reached.size() < 200) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            QWidget *now = Holder(w->focusWidget());
            if (now == c.tree)
                break;
            reached.push_back(now);
        }
        std::vector<QWidget *> once = reached;
        std::ranges::sort(once);
        EXPECT_EQ(std::ranges::adjacent_find(once), once.end()) << "a control is reached twice";
        std::vector<QWidget *> missed;
        std::ranges::set_difference(TabStops(*w), once, std::back_inserter(missed));
        for (const QWidget *m : missed)
            ADD_FAILURE() << "Tab never reaches " << m->metaObject()->className() << " \""
                          << m->accessibleName().toStdString() << '"';
        // Each stop is announced by a name: its own, or a button's caption.
        for (const QWidget *control : reached) {
            const auto *button = qobject_cast<const QAbstractButton *>(control);
            const bool named = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty()) ||
                qobject_cast<const QTabWidget *>(control);
            EXPECT_TRUE(named) << control->metaObject()->className() << " has no name";
        }

        // Reading order on the open page.
        const QWidget *page = c.tabs->currentWidget();
        const QWidget *previous = nullptr;
        for (const QWidget *control : reached) {
            if (!page->isAncestorOf(control))
                continue;
            if (previous) {
                const QPoint a = On(page, previous);
                const QPoint b = On(page, control);
                const bool sameRow = std::abs(a.y() - b.y()) < previous->height() / 2;
                EXPECT_TRUE(sameRow ? b.x() > a.x() : b.y() > a.y())
                    << previous->accessibleName().toStdString() << " comes before "
                    << control->accessibleName().toStdString();
            }
            previous = control;
        }
    }
}

}  // namespace
}  // namespace korvena::test
