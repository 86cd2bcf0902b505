/*
 * Runs a fit test against a real screen by having the test re-run itself. The first call, in the
 * parent, starts an X server of the screen's pixel size and runs the same test in a child on it.
 * Only in that child does OnScreen return true. The child then checks the helpers' geometry rules:
 * every visible control lies inside its window, and no captioned button is narrower than its size
 * hint.
 */
#include "screens.h"

#include "xserver.h"

#include "support/childrun.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace korvena::test {
namespace {

/// Set in the child that runs on the server.
const char *const kChildMarker = "KORVENA_SCREEN_CHILD";

}  // namespace

// Uses the pixel size, not the logical one; for example {2560, 1440} at "2" gives "2560x1440at2".
std::string ScreenName(const ::testing::TestParamInfo<Screen> &info)
{
    return std::to_string(info.param.pixels.width()) + "x" + std::to_string(info.param.pixels.height()) + "at" +
        info.param.scale;
}

bool OnScreen(const Screen &screen)
{
    if (!qEnvironmentVariableIsSet(kChildMarker)) {
        XServer x(screen.pixels);
        EXPECT_TRUE(x.running()) << x.error().toStdString();
        if (!x.running())
            return false;
        // The temporary folder lives until the function returns, so the child's config and state
        // paths fall under a fresh folder for the whole child run.
        const QTemporaryDir home;
        QProcessEnvironment env = x.environment();
        env.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The full name joins suite and test, for example
        // "Screens/OverviewFit.OpensWithinTheScreenWithEveryColumnInSight/1366x768at1", so only
        // this test and parameter run again.
        ExpectPassesInChild({QStringLiteral("env")},
                            QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name()),
                            env);
        // The parent returns false even after the child ran, so the caller skips the test body in
        // the parent.
        return false;
    }
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QScreen *qscreen = QGuiApplication::primaryScreen();
    EXPECT_NE(qscreen, nullptr);
    if (!qscreen)
        return false;
    // With scale 2, 2560x1440 pixels must appear as 1280x720 logical pixels.
    EXPECT_EQ(qscreen->geometry().size(), screen.logical);
    return true;
}

::testing::AssertionResult Within(const QRect &inner, const QRect &outer)
{
    if (outer.contains(inner))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << inner.x() << ',' << inner.y() << ' ' << inner.width() << 'x'
                                         << inner.height() << " is not within " << outer.x() << ',' << outer.y() << ' '
                                         << outer.width() << 'x' << outer.height();
}

void ExpectEveryControlWithin(const QWidget &window)
{
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Top-level children such as dialogs have their own coordinates, so they are skipped,
        // along with hidden controls.
        if (!control->isVisible() || control->isWindow())
            continue;
        // mapTo gives the control's origin in window coordinates, which matches window.rect() with
        // its origin at 0,0.
        EXPECT_TRUE(Within(QRect(control->mapTo(&window, QPoint()), control->size()), window.rect()))
            << control->metaObject()->className() << ' ' << control->objectName().toStdString();
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        // Buttons with no caption are left out of the width check.
        if (button && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
}

}  // namespace korvena::test
