// The screens a window has to fit: a laptop's and a large one at twice the
// scale. A fit test runs again in a child that is a client of an X server of
// the screen's size, so the window is laid out with the screen's true size,
// fonts and scale.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace korvena::test {

struct Screen {
    QSize pixels;
    const char *scale;  ///< QT_SCALE_FACTOR
    QSize logical;      ///< what the program sees of it
};

inline const Screen kScreens[] = {
    {{1366, 768}, "1", {1366, 768}},
    {{2560, 1440}, "2", {1280, 720}},
};

/// The name of a screen's instance of a parameterised test: 1366x768at1.
std::string ScreenName(const ::testing::TestParamInfo<Screen> &info);

/// Whether this is the child that runs on the screen's server. The parent
/// starts the server and runs the current test again in a child on it
/// (reporting the child's failures as its own), and gets false. The child's
/// settings and state folders are its own.
bool OnScreen(const Screen &screen);

/// `inner` lies whole within `outer`, for a failure message otherwise.
::testing::AssertionResult Within(const QRect &inner, const QRect &outer);

/// Every visible control of `window` lies within it, and no button is
/// narrower than its caption needs.
void ExpectEveryControlWithin(const QWidget &window);

}  // namespace korvena::test
