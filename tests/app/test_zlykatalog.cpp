// Catalogue files a hand can spoil: each gets one clear message naming the
// line, and the window stays usable with what could be read.
#include "okna.h"
#include "support/childrun.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace korvena::test {
namespace {

const QByteArray naglowek = "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n";

QByteArray wieleWierszy(int n)
{
    QByteArray b = "\"RURTYP\",\"PE 100 SDR 11\"\r\n";
    for (int i = 0; i < n; ++i)
        b += QByteArray::number(20 + i) + ",2.0,0.01,\"N" + QByteArray::number(i) + "\"\r\n";
    return b + "\"END\"\r\n";
}

QByteArray smieci()
{
    QByteArray b;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        b += static_cast<char>(x >> 24);
    }
    return naglowek + b;
}

struct ZlyZbior {
    const char *nazwa;
    QByteArray bajty;
    QString zawiera;  ///< a part of the one message shown
    int rekordy;      ///< records kept
};

class ZlyKatalog : public ::testing::TestWithParam<ZlyZbior> {};

TEST_P(ZlyKatalog, OneClearMessageAndAUsableWindow)
{
    const ZlyZbior &p = GetParam();
    Okna o(p.bajty);
    o.pokaz();
    ASSERT_EQ(o.boxes.shown.size(), 1u) << o.boxes.texts().join(" | ");
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains(p.zawiera)) << o.boxes.shown[0].text;
    EXPECT_LT(o.boxes.shown[0].text.size(), 2000) << "the message must stay readable";
    EXPECT_EQ(o.stan.rtab_max + 1, p.rekordy);

    // The lists describe exactly the records kept, and a calculation runs.
    TForm1 &f = *o.Form1;
    EXPECT_EQ(f.Combo_Sred->count(), static_cast<int>(o.stan.sred.size()) + 1);
    for (int r : o.stan.sred)
        EXPECT_LE(r, o.stan.rtab_max);
    o.boxes.shown.clear();
    f.E_Q->setText("1");
    f.E_Smax->setText("100000");
    Okna::kliknij(f.Oblicz);
    // The first pipe stays under the generous limit; its result is shown
    // (with the 300 per mille warning where it applies).
    EXPECT_EQ(!f.E_Nrkat->text().isEmpty(), !o.stan.sred.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zbiory, ZlyKatalog,
    ::testing::Values(
        ZlyZbior{"binary_garbage", smieci(), "wiersz", 1},
        ZlyZbior{"nul_byte", naglowek + QByteArray("25,2.3,0.01,\"B\0C\"\r\n\"END\"\r\n", 24), "wiersz 3", 1},
        ZlyZbior{"ten_megabyte_line", naglowek + QByteArray(10 * 1024 * 1024, 'x') + "\r\n\"END\"\r\n", "wiersz 3", 1},
        ZlyZbior{"no_end_line", naglowek, "nie kończy się wierszem \"END\"", 1},
        ZlyZbior{"thousand_data_lines", wieleWierszy(1000), "Liczba pominiętych wierszy danych: 599", 401},
        ZlyZbior{"missing_commas", naglowek + "25 2.3 0.01 \"B\"\r\n\"END\"\r\n", "wiersz 3", 1},
        ZlyZbior{"missing_quotes", naglowek + "25,2.3,0.01,B\r\n\"END\"\r\n", "wiersz 3", 1},
        ZlyZbior{"series_without_quotes", "\"RURTYP\",PE 100\r\n\"END\"\r\n", "wiersz 1", 0},
        ZlyZbior{"two_points", naglowek + "25,2.3.1,0.01,\"B\"\r\n\"END\"\r\n", "2.3.1", 1},
        ZlyZbior{"empty_file", QByteArray(), "jest pusty", 0}),
    [](const auto &info) { return std::string(info.param.nazwa); });

TEST(ZlyKatalogPlik, DirectoryInsteadOfAFile)
{
    Okna o(std::nullopt, [](const QDir &d) { d.mkdir("pipe_wod.dat"); });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains("katalog")) << o.boxes.shown[0].text;
    EXPECT_EQ(o.stan.rtab_max, -1);
    EXPECT_EQ(o.Form1->Combo_Sred->count(), 1);
    EXPECT_FALSE(o.Form1->koniecPrzyStarcie());
}

// Root reads every file, so as root the case runs again in a child that
// keeps root's files but not its power over them: a user namespace of its
// own without any mapping, where it is an ordinary user whose files are
// still root's (so the program and the working directory stay reachable).
TEST(ZlyKatalogPlik, UnreadableFile)
{
    const char *marker = "KORVENA_UNPRIVILEGED_CHILD";
    if (geteuid() == 0) {
        ASSERT_FALSE(qEnvironmentVariableIsSet(marker)) << "the child still has root's power over files";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
        ExpectPassesInChild({QStringLiteral("unshare"), QStringLiteral("--user")},
                            QStringLiteral("ZlyKatalogPlik.UnreadableFile"), env);
        return;
    }
    Okna o(naglowek, [](const QDir &d) {
        QFile::setPermissions(d.filePath("pipe_wod.dat"), QFileDevice::Permissions());
    });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.startsWith("Nie można odczytać zbioru")) << o.boxes.shown[0].text;
    EXPECT_EQ(o.stan.rtab_max, -1);
}

}  // namespace
}  // namespace korvena::test
