// Catalogue files a hand can spoil: each gets one clear message naming the
// line, and the window stays usable with what could be read.
#include "appwindows.h"
#include "core/limits.h"
#include "support/childrun.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace korvena::test {
namespace {

const QByteArray kHeader = "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n";

QByteArray manyLines(int n)
{
    QByteArray b = "\"RURTYP\",\"PE 100 SDR 11\"\r\n";
    for (int i = 0; i < n; ++i)
        b += QByteArray::number(20 + i) + ",2.0,0.01,\"N" + QByteArray::number(i) + "\"\r\n";
    return b + "\"END\"\r\n";
}

QByteArray garbage()
{
    QByteArray b;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        b += static_cast<char>(x >> 24);
    }
    return kHeader + b;
}

struct BadFileCase {
    const char *name;
    QByteArray bytes;
    QString messagePart;  ///< a part of the one message shown
    int records;          ///< records kept
};

class BadCatalogue : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadCatalogue, OneClearMessageAndAUsableWindow)
{
    const BadFileCase &p = GetParam();
    AppWindows o(p.bytes);
    o.show();
    ASSERT_EQ(o.boxes.shown.size(), 1u) << o.boxes.texts().join(" | ");
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains(p.messagePart)) << o.boxes.shown[0].text;
    EXPECT_LT(o.boxes.shown[0].text.size(), 2000) << "the message must stay readable";
    EXPECT_EQ(o.shared.rtab_max + 1, p.records);

    // The lists describe only the records kept: every diameter calculates
    // with a pipe of the table, and a search runs.
    TForm1 &f = *o.Form1;
    QStringList kept;
    for (int r = 0; r <= o.shared.rtab_max; ++r)
        kept << o.shared.rtab[static_cast<size_t>(r)].Nrkat.str();
    const int diameters = ui(f).Combo_Sred->count() - 1;
    o.boxes.shown.clear();
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("100000");
    AppWindows::click(ui(f).Oblicz);
    // The first pipe stays under the generous limit; its result is shown
    // (with the 300 per mille warning where it applies).
    EXPECT_EQ(!ui(f).E_Nrkat->text().isEmpty(), diameters > 0);
    for (int n = 1; n <= diameters; ++n) {
        AppWindows::choose(ui(f).Combo_Sred, n);
        AppWindows::click(ui(f).Oblicz);
        EXPECT_TRUE(kept.contains(ui(f).E_Nrkat->text())) << "diameter entry " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadCatalogue,
    ::testing::Values(
        BadFileCase{"binary_garbage", garbage(), "wiersz", 1},
        BadFileCase{"nul_byte", kHeader + QByteArray("25,2.3,0.01,\"B\0C\"\r\n\"END\"\r\n", 24), "wiersz 3", 1},
        // As long as a line can be in the largest catalogue read.
        BadFileCase{"longest_line",
                    kHeader + QByteArray(kCatalogueFileMax - kHeader.size() - 9, 'x') + "\r\n\"END\"\r\n", "wiersz 3",
                    1},
        BadFileCase{"no_end_line", kHeader, "nie kończy się wierszem \"END\"", 1},
        BadFileCase{"thousand_data_lines", manyLines(1000), "Liczba pominiętych wierszy danych: 599", 401},
        BadFileCase{"missing_commas", kHeader + "25 2.3 0.01 \"B\"\r\n\"END\"\r\n", "wiersz 3", 1},
        BadFileCase{"missing_quotes", kHeader + "25,2.3,0.01,B\r\n\"END\"\r\n", "wiersz 3", 1},
        BadFileCase{"series_without_quotes", "\"RURTYP\",PE 100\r\n\"END\"\r\n", "wiersz 1", 0},
        BadFileCase{"two_points", kHeader + "25,2.3.1,0.01,\"B\"\r\n\"END\"\r\n", "2.3.1", 1},
        BadFileCase{"empty_file", QByteArray(), "jest pusty", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BadCatalogueFile, DirectoryInsteadOfAFile)
{
    AppWindows o(std::nullopt, [](const QDir &d) { d.mkdir("pipe_wod.dat"); });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains("katalog")) << o.boxes.shown[0].text;
    EXPECT_EQ(o.shared.rtab_max, -1);
    EXPECT_EQ(ui(*o.Form1).Combo_Sred->count(), 1);
    EXPECT_FALSE(o.Form1->endAtStart());
}

// Root reads every file, so as root the case runs again in a child that
// keeps user id 0 but loses the power to read past a file's permissions:
// setpriv drops CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the bounding
// and the inheritable set before it starts the test program. That needs no
// user namespace (refused in containers and chroots), and the test program
// need not be reachable by another user (a tree under /root).
TEST(BadCatalogueFile, UnreadableFile)
{
    const char *marker = "KORVENA_UNPRIVILEGED_CHILD";
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(marker)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
        const QString caps = QStringLiteral("-dac_override,-dac_read_search");
        ExpectPassesInChild(
            {QStringLiteral("setpriv"), QStringLiteral("--bounding-set=") + caps, QStringLiteral("--inh-caps=") + caps},
            QStringLiteral("BadCatalogueFile.UnreadableFile"), env);
        return;
    }
    AppWindows o(kHeader,
                 [](const QDir &d) { QFile::setPermissions(d.filePath("pipe_wod.dat"), QFileDevice::Permissions()); });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.startsWith("Nie można odczytać zbioru")) << o.boxes.shown[0].text;
    EXPECT_EQ(o.shared.rtab_max, -1);
}

}  // namespace
}  // namespace korvena::test
