// korvena-cli reads only regular files and never past a bound: a pipe, a
// device or a file far larger than its kind ends the run at once with the
// reason; long lines and many findings cost no more than the bound.
#include "cli/texts.h"
#include "clirun.h"
#include "core/io/textbytes.h"
#include "core/limits.h"
#include "core/notepad/notepad.h"
#include "core/notepad/tablefile.h"
#include "core/text/codepage.h"
#include "core/text/excerpt.h"
#include "core/texts.h"

#include <functional>
#include <sys/stat.h>

namespace korvena::test {
namespace {

void makeFifo(const WorkDir &k, const QString &name)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(k.path(name)).constData(), 0600), 0);
}

/// A file the run is given that it must not read.
struct Unreadable {
    const char *name;
    std::function<void(const WorkDir &)> make;  ///< run in a directory with the small catalogue
    QStringList args;
    QString file;    ///< as the message names it
    QString reason;  ///< why it is not read
};

void PrintTo(const Unreadable &u, std::ostream *os)
{
    *os << u.name;
}

class CliUnreadable : public ::testing::TestWithParam<Unreadable> {};

// Nothing writes to a pipe and a device never ends: the run must not wait
// for either (the runner's own guard would report a hang).
TEST_P(CliUnreadable, IsRefusedAtOnceWithItsReason)
{
    const Unreadable &u = GetParam();
    WorkDir k;
    u.make(k);
    const RunResult w = k.run(u.args);
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, texts::kCannotRead.arg(u.file, u.reason) + u'\n');
    EXPECT_TRUE(w.out.isEmpty());
}

void nothing(const WorkDir &) {}

void fifoCatalogue(const WorkDir &k)
{
    QFile::remove(k.path(texts::kCatalogueFileName));
    makeFifo(k, texts::kCatalogueFileName);
}

const QStringList kSize = {"size", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "1"};

INSTANTIATE_TEST_SUITE_P(
    Files, CliUnreadable,
    ::testing::Values(
        Unreadable{"CatalogueFifo", fifoCatalogue, {"catalogue"}, "pipe_wod.dat", texts::kNotRegularFile},
        Unreadable{"SizeOverFifoCatalogue", fifoCatalogue, kSize, "pipe_wod.dat", texts::kNotRegularFile},
        Unreadable{"NamedCatalogueFifo", [](const WorkDir &k) { makeFifo(k, "k.dat"); },
                   QStringList(kSize) << "--catalogue"
                                      << "k.dat",
                   "k.dat", texts::kNotRegularFile},
        Unreadable{"CatalogueDevZero", nothing, {"catalogue", "/dev/zero"}, "/dev/zero", texts::kNotRegularFile},
        Unreadable{"CheckDevZero", nothing, {"catalogue", "--check", "/dev/zero"}, "/dev/zero", texts::kNotRegularFile},
        Unreadable{"BatchFifo",
                   [](const WorkDir &k) { makeFifo(k, "in.csv"); },
                   {"batch", "in.csv"},
                   "in.csv",
                   texts::kNotRegularFile},
        Unreadable{"BatchDevZero", nothing, {"batch", "/dev/zero"}, "/dev/zero", texts::kNotRegularFile},
        Unreadable{"BatchDevNull", nothing, {"batch", "/dev/null"}, "/dev/null", texts::kNotRegularFile},
        // A link to itself is there, but leads nowhere: not "no such file".
        Unreadable{"CatalogueLinkLoop",
                   [](const WorkDir &k) {
                       const QString p = k.path(texts::kCatalogueFileName);
                       QFile::remove(p);
                       ASSERT_TRUE(QFile::link(p, p));
                   },
                   {"catalogue"},
                   "pipe_wod.dat",
                   texts::fileerrors::kLinkLoop},
        // Blank lines one byte past the largest catalogue: refused unread.
        Unreadable{
            "CatalogueTooBig",
            [](const WorkDir &k) { k.writeFile(texts::kCatalogueFileName, QByteArray(kCatalogueFileMax + 1, '\n')); },
            {"catalogue", "--check"},
            "pipe_wod.dat",
            texts::kFileTooBig.arg(kCatalogueFileMax)}),
    [](const ::testing::TestParamInfo<Unreadable> &info) { return std::string(info.param.name); });

// Past the bound the check only counts its findings, and says how many more
// there were; the summary counts them all.
TEST(CliCatalogueCheck, ListsFindingsUpToTheBoundAndCountsTheRest)
{
    constexpr int kMore = 7;
    WorkDir k{"\"RURTYP\",\"PE 100 SDR 11\"\n" + QByteArray(kCheckFindingsMax + kMore, '\n') +
              "20,1.9,0.01,\"A\"\n\"END\"\n"};
    const RunResult w = k.run({"catalogue", "--check"});
    EXPECT_EQ(w.code, 1);
    const QStringList lines = QString::fromUtf8(w.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kCheckFindingsMax + 3);
    EXPECT_EQ(lines[kCheckFindingsMax],
              QStringLiteral("  wiersz %1: %2").arg(kCheckFindingsMax + 1).arg(texts::kCatBlankLine));
    EXPECT_EQ(lines[kCheckFindingsMax + 1], texts::cli::kCheckMoreFindings.arg(kMore));
    EXPECT_EQ(lines.last(),
              texts::cli::kCheckSummary.arg(QString::number(kCheckFindingsMax + kMore), "0",
                                            QString::number(kCheckFindingsMax + kMore + 3), "1", "1"));
}

QByteArray cp(const QStringList &lines)
{
    return TextBytes(lines);
}

// A line longer than any row is refused with its number, whether or not it
// ends; its start keeps the row's place in the table, and the next row is
// sized as usual.
TEST(CliBatch, LineLongerThanAnyRowIsRefusedAndTheNextOneSized)
{
    const QByteArray tooLong = QByteArray(TableLineMax() + 2, 'x');
    WorkDir k;
    k.writeFile("in.csv",
                cp({TableHeader(), QString::fromLatin1(tooLong) + ";PE 100 SDR 11;40;1000;1",
                    "Odcinek nr 3;PE 100 SDR 11;40;1000;1"}) +
                    tooLong);
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 1);
    const QString refused = linesOf(texts::cli::kRowTooLong.arg(TableLineMax()));
    EXPECT_EQ(w.err, "wiersz 2: " + refused + "wiersz 4: " + refused);
    EXPECT_EQ(w.out,
              cp({TableHeader(), "xxxxxxxxxxxxxxx;;dowolna;;;;;;;;;",
                  "Odcinek nr 3;PE   - PE 100 SDR 11 ;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01",
                  "xxxxxxxxxxxxxxx;;dowolna;;;;;;;;;"}));
}

// The longest row a table can hold is read as a row, not refused as long.
TEST(CliBatch, LongestPossibleRowIsARow)
{
    QStringList fields;
    Fcis full;
    ForEachField(full,
                 [&](const auto &field) { fields << QString(std::remove_cvref_t<decltype(field)>::kCapacity, u'1'); });
    const QString row = fields.join(u';');
    ASSERT_EQ(row.size(), TableLineMax());
    WorkDir k;
    k.writeFile("in.csv", cp({TableHeader(), row}));
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_FALSE(w.err.contains(texts::cli::kRowTooLong.arg(TableLineMax()))) << w.err.toStdString();
}

// A table saved with CR alone after each line is named as such.
TEST(CliBatch, CarriageReturnLineEndsAreNamed)
{
    WorkDir k;
    QByteArray bytes = cp({TableHeader(), "Odcinek nr 2;PE 100 SDR 11;40;1000;1"});
    bytes.replace("\r\n", "\r");
    k.writeFile("in.csv", bytes);
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, linesOf(texts::cli::kTableCrOnly.arg("in.csv")));
}

// A name given on the command line is quoted only in part.
TEST(CliSize, LongUnknownSeriesIsQuotedInPart)
{
    const QString name(5000, u's');
    WorkDir k;
    const RunResult w = k.run({"size", "--series", name, "--length", "100", "--flow", "1"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, linesOf(texts::kUnknownSeries.arg(Excerpt(name))));
}

}  // namespace
}  // namespace korvena::test
