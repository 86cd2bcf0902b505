// main() of the platform and window tests: a QApplication offscreen and the
// program's font substitutions.
#include "platform/fonts.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Number texts in the tests are written with a point; the comma case sets
    // its own locale.
    QLocale::setDefault(QLocale::c());
    // The window tests give their catalogue in the working directory; none
    // of this machine's data folders may stand in for a missing one.
    qputenv("XDG_DATA_HOME", "/nonexistent/korvena-tests/data-home");
    qputenv("XDG_DATA_DIRS", "/nonexistent/korvena-tests/data-dirs");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    korvena::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
