// The built program on a real X server: its main window as a user sees it,
// the close box, and the start without a catalogue.
#include "serwerx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

const QString program = QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena");
const QString tytul = QStringLiteral(
    "   Strelvik Polska  S.A.                Projektowanie instalacji ciśnieniowych   Korvena  V2.07");

class NaPulpicie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(program)) << program.toStdString() << " is not built";
        ASSERT_TRUE(x.dziala()) << x.blad().toStdString();
        ASSERT_TRUE(katalog.isValid());
    }

    void uruchom()
    {
        korvena = std::make_unique<ProgramWTle>(program, QStringList(), katalog.path(), x.srodowisko());
        ASSERT_TRUE(korvena->uruchomiony());
    }

    /// What the program said, for failure messages.
    std::string wyjscie() { return korvena ? korvena->wyjscie().toStdString() : std::string(); }

    SerwerX x;
    QTemporaryDir katalog;
    std::unique_ptr<ProgramWTle> korvena;  // goes before the server
};

TEST_F(NaPulpicie, MainWindowShowsCentredAndEndsByItsCloseBox)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"),
                            katalog.filePath(QStringLiteral("pipe_wod.dat"))));
    ASSERT_NO_FATAL_FAILURE(uruchom());

    const std::optional<OknoX> okno = x.czekajNaOkno(QStringLiteral("Korvena  V2.07"), 30s);
    ASSERT_TRUE(okno) << "no main window; program output:\n" << wyjscie();
    EXPECT_EQ(okno->nazwa, tytul);
    // No window manager runs, so the window is its client area.
    EXPECT_EQ(okno->geometria.size(), QSize(655, 488));
    EXPECT_NEAR(okno->geometria.center().x(), 640, 1);
    EXPECT_NEAR(okno->geometria.center().y(), 512, 1);
    // Nothing else is open: the notepad window stays hidden, no box waits.
    EXPECT_EQ(x.okna().size(), 1u);

    // The window is drawn: its navy background shows left of and between the
    // panels (the first paint may come a moment after mapping).
    QImage obraz;
    const QString plik = katalog.filePath(QStringLiteral("okno.png"));
    const QColor granat(0, 0, 128);
    const bool narysowane = CzekajNa(
        [&] {
            obraz = x.zrzut(*okno, plik);
            return !obraz.isNull() && obraz.pixelColor(5, 240) == granat &&
                   obraz.pixelColor(330, 430) == granat;
        },
        30s, 200ms);
    ASSERT_FALSE(obraz.isNull()) << "no screenshot";
    EXPECT_EQ(obraz.size(), QSize(655, 488));
    EXPECT_TRUE(narysowane) << "background at (5, 240): " << obraz.pixelColor(5, 240).name().toStdString()
                            << ", at (330, 430): " << obraz.pixelColor(330, 430).name().toStdString();

    ASSERT_TRUE(x.zamknij(*okno));
    ASSERT_TRUE(korvena->czekajNaKoniec(30s)) << "the close box did not end the program";
    EXPECT_TRUE(korvena->normalnie());
    EXPECT_EQ(korvena->kod(), 0) << wyjscie();
}

TEST_F(NaPulpicie, WithoutCatalogueShowsTheBoxAndEndsOnceItIsAnswered)
{
    ASSERT_NO_FATAL_FAILURE(uruchom());

    const std::optional<OknoX> box = x.czekajNaJakiekolwiekOkno(30s);
    ASSERT_TRUE(box) << "no window at all; program output:\n" << wyjscie();
    // The box comes before the main window, and the program waits for it.
    EXPECT_EQ(box->nazwa, QStringLiteral("Korvena"));
    EXPECT_LT(box->geometria.width(), 655);
    for (const OknoX &o : x.okna())
        EXPECT_NE(o.nazwa, tytul) << "the main window is shown while the box is open";
    EXPECT_TRUE(korvena->dziala()) << "the program did not wait for the box";

    // The user answers the box with Enter.
    const WynikProgramu klawisz = Uruchom(QStringLiteral("xdotool"),
                                          {QStringLiteral("windowfocus"), QString::number(box->id),
                                           QStringLiteral("key"), QStringLiteral("Return")},
                                          30s, x.srodowisko());
    ASSERT_TRUE(klawisz.udany()) << klawisz.opis(QStringLiteral("xdotool"));

    ASSERT_TRUE(korvena->czekajNaKoniec(30s)) << "the program did not end by itself after the box";
    EXPECT_TRUE(korvena->normalnie());
    EXPECT_EQ(korvena->kod(), 0) << wyjscie();
}

}  // namespace
}  // namespace korvena::test
