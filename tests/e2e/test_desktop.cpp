// The built program on a real X server: its main window as a user sees it,
// the close box, and the start without a catalogue.
#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

const QString kProgram = QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena");
const QString kTitle =
    QStringLiteral("   Strelvik Polska  S.A.                Projektowanie instalacji ciśnieniowych   Korvena  V2.07");

class OnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(kProgram)) << kProgram.toStdString() << " is not built";
        ASSERT_TRUE(x.running()) << x.error().toStdString();
        ASSERT_TRUE(catalogue.isValid());
    }

    void run()
    {
        // Only the catalogue a test gives, none of this machine's data folders.
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), catalogue.filePath(QStringLiteral(".no-data-home")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), catalogue.filePath(QStringLiteral(".no-data-dirs")));
        korvena = std::make_unique<BackgroundProgram>(kProgram, QStringList(), catalogue.path(), env);
        ASSERT_TRUE(korvena->started());
    }

    /// What the program said, for failure messages.
    std::string output() { return korvena ? korvena->output().toStdString() : std::string(); }

    XServer x;
    QTemporaryDir catalogue;
    std::unique_ptr<BackgroundProgram> korvena;  // goes before the server
};

TEST_F(OnDesktop, MainWindowShowsCentredAndEndsByItsCloseBox)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"),
                            catalogue.filePath(QStringLiteral("pipe_wod.dat"))));
    ASSERT_NO_FATAL_FAILURE(run());

    const std::optional<XWindow> window = x.waitForWindow(QStringLiteral("Korvena  V2.07"), 30s);
    ASSERT_TRUE(window) << "no main window; program output:\n" << output();
    EXPECT_EQ(window->name, kTitle);
    // No window manager runs, so the window is what the program made: the
    // menu bar over the 655 x 488 client area.
    EXPECT_EQ(window->geometry.width(), 655);
    const int bar = window->geometry.height() - 488;
    EXPECT_GT(bar, 10);
    EXPECT_LT(bar, 60);
    EXPECT_NEAR(window->geometry.center().x(), 640, 1);
    EXPECT_NEAR(window->geometry.center().y(), 512, 1);
    // Nothing else is open: the notepad window stays hidden, no box waits.
    EXPECT_EQ(x.windows().size(), 1u);

    // The window is drawn: its navy background shows left of and between the
    // panels (the first paint may come a moment after mapping).
    QImage image;
    const QString file = catalogue.filePath(QStringLiteral("okno.png"));
    const QColor navy(0, 0, 128);
    const bool drawn = WaitFor(
        [&] {
            image = x.screenshot(*window, file);
            return !image.isNull() && image.pixelColor(5, bar + 240) == navy &&
                image.pixelColor(330, bar + 430) == navy;
        },
        30s, 200ms);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    EXPECT_EQ(image.size(), window->geometry.size());
    EXPECT_TRUE(drawn) << "background at (5, 240): " << image.pixelColor(5, bar + 240).name().toStdString()
                       << ", at (330, 430): " << image.pixelColor(330, bar + 430).name().toStdString()
                       << " in the client area";

    ASSERT_TRUE(x.close(*window));
    ASSERT_TRUE(korvena->waitForEnd(30s)) << "the close box did not end the program";
    EXPECT_TRUE(korvena->exitedNormally());
    EXPECT_EQ(korvena->code(), 0) << output();
}

TEST_F(OnDesktop, WithoutCatalogueShowsTheBoxAndEndsOnceItIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(run());

    const std::optional<XWindow> box = x.waitForAnyWindow(30s);
    ASSERT_TRUE(box) << "no window at all; program output:\n" << output();
    // The box comes before the main window, and the program waits for it.
    EXPECT_EQ(box->name, QStringLiteral("Korvena"));
    EXPECT_LT(box->geometry.width(), 655);
    for (const XWindow &o : x.windows())
        EXPECT_NE(o.name, kTitle) << "the main window is shown while the box is open";
    EXPECT_TRUE(korvena->running()) << "the program did not wait for the box";

    // The user answers the box with Enter.
    const ProgramResult pressKey = Launch(
        QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QString::number(box->id), QStringLiteral("key"), QStringLiteral("Return")}, 30s,
        x.environment());
    ASSERT_TRUE(pressKey.succeeded()) << pressKey.description(QStringLiteral("xdotool"));

    ASSERT_TRUE(korvena->waitForEnd(30s)) << "the program did not end by itself after the box";
    EXPECT_TRUE(korvena->exitedNormally());
    EXPECT_EQ(korvena->code(), 0) << output();
}

}  // namespace
}  // namespace korvena::test
