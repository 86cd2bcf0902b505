// korvena-cli's files: a save on a full disk fails and keeps the old file,
// no output lands on an input or on the other output, and a run ended by a
// signal leaves no temporary file behind.
#include "cli/texts.h"
#include "clirun.h"
#include "core/io/textbytes.h"
#include "core/notepad/notepad.h"
#include "core/texts.h"
#include "samefilecases.h"
#include "support/fulldisk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace korvena::test {
namespace {

namespace t = texts::cli;

/// A table of `n` storable rows.
QByteArray tableOfRows(int n)
{
    // Row i's last field cycles through 1..20 as 1 + i % 20: row 1 gets 2, row 19 gets 20 and row
    // 20 gets 1. The header comes first, so n rows give n + 1 lines.
    QStringList lines{TableHeader()};
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Odcinek nr %1;PVC SPN 10;;100;%2;20").arg(i).arg(1 + i % 20);
    return TextBytes(lines);
}

// The series arguments shared by several cases; each case appends its own output options after
// them.
const QStringList kSeries{"series", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "0.5"};

/// The files of a folder but the full disk's filler.
QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are listed too, so that a leftover temporary file whose name
    // starts with a dot still makes the comparisons fail.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QStringLiteral("wypelnienie"));
    return files;
}

struct FullDiskCase {
    const char *name;
    // Every case therefore ends with "-o", and the full disk's old file becomes its value.
    QStringList args;  ///< the output file is appended
};

class CliFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(CliFullDisk, SaveFailsWithTheReasonAndKeepsTheOldFile)
{
    WorkDir k;
    // The batch case reads in.csv; the series cases ignore it.
    k.writeFile("in.csv", tableOfRows(30));
    const QByteArray old = "dawna tabela\r\n";
    // The old file's bytes are kept so that the test can check they are still intact after the
    // failed save.
    FullDisk disk(old, QStringLiteral("old.csv"));
    const RunResult w = k.run(GetParam().args + QStringList{disk.oldFile()});
    EXPECT_EQ(w.code, 1);
    // The whole of standard error must be this one message, naming the file and the reason the
    // full disk reports.
    EXPECT_EQ(w.err, linesOf(texts::kCannotSave.arg(disk.oldFile(), disk.reason())));
    EXPECT_EQ(disk.oldFileNow(), old);
    // Only the old file may remain in the full folder: a partial temporary output left beside it
    // fails the test.
    EXPECT_EQ(filesIn(disk.path({})), QStringList{"old.csv"});
}

// The lambda names each instance after its case, giving full names such as
// Commands/CliFullDisk.SaveFailsWithTheReasonAndKeepsTheOldFile/Batch, which the filter in the
// container test relies on.
INSTANTIATE_TEST_SUITE_P(Commands, CliFullDisk,
                         ::testing::Values(FullDiskCase{"Batch", {"batch", "in.csv", "-o"}},
                                           FullDiskCase{"Series", kSeries + QStringList{"-o"}},
                                           FullDiskCase{"SeriesCsv", kSeries + QStringList{"--format", "csv", "-o"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliFullDiskInAContainer, FailsAlikeWhereNothingMayBeMounted)
{
    // The pattern must match the instantiation prefix "Commands" above; renaming either one
    // silently leaves this test with nothing to run.
    ExpectPassesWithoutMounting(QStringLiteral("Commands/CliFullDisk.*"));
}

class CliSameFile : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(CliSameFile, IsRefusedBeforeAnythingIsWritten)
{
    WorkDir k;
    const QByteArray table = tableOfRows(3);
    k.writeFile("t.csv", table);
    k.writeFile("inny.dat", kCliCatalogue);
    // dowiazanie.csv is a symbolic link to t.csv, for the case that writes through a link.
    ASSERT_TRUE(QFile::link(k.path("t.csv"), k.path("dowiazanie.csv")));
    // POSIX link() makes twardy.csv a hard link, a second name for t.csv's inode, and returns 0 on
    // success; encodeName gives the path in the local 8-bit encoding the call needs.
    ASSERT_EQ(link(QFile::encodeName(k.path("t.csv")).constData(), QFile::encodeName(k.path("twardy.csv")).constData()),
              0);
    // The subfolder exists only so that paths such as pod/../t.csv resolve to t.csv.
    ASSERT_TRUE(QDir(k.path({})).mkdir("pod"));
    const SameFileCase &c = GetParam();
    ExpectSameFileRefusal(k.run(c.args), c);
    // Every input, including the working directory's catalogue, must keep its bytes: the refusal
    // has to come before any output is opened.
    EXPECT_EQ(k.readInput("t.csv"), table);
    EXPECT_EQ(k.readInput("pipe_wod.dat"), kCliCatalogue);
    EXPECT_EQ(k.readInput("inny.dat"), kCliCatalogue);
    // In the case with two outputs on one new file, the file must not even be created.
    EXPECT_FALSE(QFileInfo::exists(k.path("x.csv")));
}

// The roles of the table input and of the catalogue found in the working directory, shared by many
// cases below.
const QString kTable = t::kRoleInput.arg("t.csv");
const QString kCatalogue = t::kRoleCatalogue.arg("pipe_wod.dat");

// Each case gives the arguments, then the role text of the refused output, then the role text of
// the path it collides with; the hard-link case names the input by its other name.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CliSameFile,
    ::testing::Values(
        SameFileCase{"TableOverItself", {"batch", "t.csv", "-o", "t.csv"}, t::kRoleOutput.arg("t.csv"), kTable},
        SameFileCase{"DotSlash", {"batch", "t.csv", "-o", "./t.csv"}, t::kRoleOutput.arg("./t.csv"), kTable},
        SameFileCase{
            "ThroughADir", {"batch", "t.csv", "-o", "pod/../t.csv"}, t::kRoleOutput.arg("pod/../t.csv"), kTable},
        SameFileCase{
            "SymbolicLink", {"batch", "t.csv", "-o", "dowiazanie.csv"}, t::kRoleOutput.arg("dowiazanie.csv"), kTable},
        SameFileCase{"HardLink",
                     {"batch", "twardy.csv", "-o", "t.csv"},
                     t::kRoleOutput.arg("t.csv"),
                     t::kRoleInput.arg("twardy.csv")},
        SameFileCase{"PdfOverTable", {"batch", "t.csv", "--pdf", "t.csv"}, t::kRolePdf.arg("t.csv"), kTable},
        SameFileCase{"OutputsOnOneNewFile",
                     {"batch", "t.csv", "-o", "x.csv", "--pdf", "./pod/../x.csv"},
                     t::kRoleOutput.arg("x.csv"),
                     t::kRolePdf.arg("./pod/../x.csv")},
        SameFileCase{"BatchOverCatalogue",
                     {"batch", "t.csv", "-o", "pipe_wod.dat"},
                     t::kRoleOutput.arg("pipe_wod.dat"),
                     kCatalogue},
        SameFileCase{"SeriesOverFoundCatalogue", kSeries + QStringList{"-o", "./pipe_wod.dat"},
                     t::kRoleOutput.arg("./pipe_wod.dat"), kCatalogue},
        SameFileCase{"SeriesOverNamedCatalogue", kSeries + QStringList{"--catalogue", "inny.dat", "-o", "inny.dat"},
                     t::kRoleOutput.arg("inny.dat"), t::kRoleCatalogue.arg("inny.dat")},
        SameFileCase{"ChartOverCatalogue",
                     {"chart", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "0.5", "-o", "pipe_wod.dat"},
                     t::kRoleOutput.arg("pipe_wod.dat"),
                     kCatalogue}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CliSameFile, DistinctFilesAndDevicesAreWritten)
{
    WorkDir k;
    k.writeFile("t.csv", tableOfRows(3));
    k.writeFile("u.csv", "stara\r\n");
    const RunResult w = k.run({"batch", "t.csv", "-o", "u.csv", "--pdf", "u.pdf"});
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    // The saved table must equal what the same batch prints to standard output.
    EXPECT_EQ(k.readInput("u.csv"), k.run({"batch", "t.csv"}).out);
    EXPECT_TRUE(k.readInput("u.pdf").startsWith("%PDF"));
    // Both outputs name /dev/null, yet the run must succeed, so a device does not count as one
    // file written twice.
    const RunResult devices = k.run({"batch", "t.csv", "-o", "/dev/null", "--pdf", "/dev/null"});
    EXPECT_EQ(devices.code, 0) << devices.err.toStdString();
}

// The parameter is the signal number sent to the running process.
class CliEndedBySignal : public ::testing::TestWithParam<int> {};

/// Ended while it prints: the table comes from standard input, which stays
/// open, so the run waits in the middle of its second sheet.
TEST_P(CliEndedBySignal, LeavesNoTemporaryFiles)
{
    const int signal = GetParam();
    WorkDir k;
    const QString tmp = k.path("tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    QProcess p;
    QProcessEnvironment env;
    // Only PATH, the C locale and TMPDIR are set, so the temporary folders the run creates land in
    // tmp, where the test can watch them.
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("LC_ALL", kLocaleC);
    env.insert("TMPDIR", tmp);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(k.path({}));
    // The signals as a shell started in the foreground leaves them.
    p.setChildProcessModifier([] {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
    });
    // "-" makes the batch read its table from standard input.
    p.start(QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena-cli"), {"batch", "-", "-o", "out.csv", "--pdf", "out.pdf"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(tableOfRows(30));
    // The write channel is never closed, so after this the process waits for more input while
    // printing.
    ASSERT_TRUE(p.waitForBytesWritten(60000));

    // The printer's file is there once the first sheet is printed.
    const auto printing = [&] {
        // Exactly one korvena-cli-* folder holding wydruk.pdf counts as printing.
        const QStringList folders = QDir(tmp).entryList({"korvena-cli-*"}, QDir::Dirs);
        return folders.size() == 1 && QFileInfo::exists(tmp + u'/' + folders[0] + "/wydruk.pdf");
    };
    const QDeadlineTimer hang(60000);
    // Polls every 10 ms and stops after 60 s or as soon as the process exits, so that a crash does
    // not make the test hang.
    while (!printing() && !hang.hasExpired() && p.state() == QProcess::Running)
        QThread::msleep(10);
    ASSERT_TRUE(printing()) << p.readAllStandardError().toStdString();
    // While it runs, exactly one temporary file whose name contains "out.csv." sits beside the
    // output.
    EXPECT_EQ(filesIn(k.path({})).filter("out.csv.").size(), 1);

    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), signal), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    // QProcess reports a death by signal as CrashExit, with the signal's number as the exit code.
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(p.exitCode(), signal);
    // The temporary folder must be gone, with nothing left inside tmp under that name.
    EXPECT_EQ(QDir(tmp).entryList({"korvena-cli-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    // Neither output nor any temporary file remains; only the working directory's catalogue does.
    EXPECT_EQ(filesIn(k.path({})), QStringList{"pipe_wod.dat"});
}

INSTANTIATE_TEST_SUITE_P(Signals, CliEndedBySignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto &info) { return std::string(info.param == SIGTERM ? "Term" : "Int"); });

}  // namespace
}  // namespace korvena::test
