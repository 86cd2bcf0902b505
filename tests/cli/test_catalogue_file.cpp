// korvena-cli and its catalogue file: found where the window finds it,
// named in every message as the file actually read, checked whole by
// catalogue --check; the help's examples run as printed; text reaches the
// terminal in the terminal's encoding.
#include "app/texts.h"
#include "cli/texts.h"
#include "clirun.h"
#include "core/text/codepage.h"
#include "core/texts.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace korvena::test {
namespace {

// Reads the sample catalogue from the source tree. If it cannot be opened the result is empty
// bytes, so the tests built on it fail on their own checks rather than at this call.
QByteArray sampleCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A catalogue with one fault that the loader stops at, and no end line.
const QByteArray kFaulty = "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                           "20,2.0,0.01,\"PE-020\"\r\n"
                           "25,2.3.1,0.01,\"PE-025\"\r\n";

// Points both data-folder variables into the work directory, so the lookup sees only the folders a
// test creates. XDG_DATA_DIRS lists sys1 before sys2, joined by a colon.
QProcessEnvironment dataFolders(const WorkDir &k)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_DATA_HOME"), k.path(QStringLiteral("home-data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), k.path(QStringLiteral("sys1")) + u':' + k.path(QStringLiteral("sys2")));
    return env;
}

struct LookupCase {
    const char *name;
    QStringList filled;  ///< folders of the work directory holding a catalogue
    const char *found;   ///< the name the report gives: relative to the work directory
};

void PrintTo(const LookupCase &l, std::ostream *os)
{
    *os << l.name;
}

class CliCatalogueLookup : public ::testing::TestWithParam<LookupCase> {};

// Every listed folder gets the same catalogue, so only the name in the report's first line tells
// which copy was read.
TEST_P(CliCatalogueLookup, ReadsTheFirstPlaceThatHasTheFile)
{
    const LookupCase &l = GetParam();
    WorkDir k{QByteArray()};
    for (const QString &folder : l.filled) {
        // ASSERT stops the test here, since writing into a folder that could not be made would
        // test nothing.
        ASSERT_TRUE(QDir().mkpath(k.path(folder)));
        k.writeFile(folder + QStringLiteral("/pipe_wod.dat"), kCliCatalogue);
    }
    const RunResult w = k.run({"catalogue"}, kLocaleC, {}, dataFolders(k));
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    // A catalogue found in the working directory is named by its bare name; one found in a data
    // folder is named by its full path under the work directory.
    const QString expected = QString::fromLatin1(l.found) == QLatin1String("pipe_wod.dat")
        ? QStringLiteral("pipe_wod.dat")
        : k.path(QString::fromLatin1(l.found));
    EXPECT_TRUE(QString::fromUtf8(w.out).startsWith("Zbiór: " + expected + "\n")) << w.out.toStdString();
}

// The cases fix the order: the working directory wins over the user's data folder, and that folder
// wins over sys1. With only sys2 filled, the empty sys1 is passed over. Each data folder holds the
// catalogue in a korvena subfolder.
INSTANTIATE_TEST_SUITE_P(
    Places, CliCatalogueLookup,
    ::testing::Values(
        LookupCase{"WorkingDirectoryFirst", {".", "home-data/korvena"}, "pipe_wod.dat"},
        LookupCase{"ThenTheUsersDataFolder", {"home-data/korvena", "sys1/korvena"}, "home-data/korvena/pipe_wod.dat"},
        LookupCase{"ThenEachSystemDataFolder", {"sys2/korvena"}, "sys2/korvena/pipe_wod.dat"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CliCatalogueFile, MissingEverywhereGivesTheWindowsMessage)
{
    WorkDir k{QByteArray()};
    // With nothing in the work directory and both data folders empty, the error is the window's
    // own missing-file text after the program prefix.
    const RunResult w = k.run({"catalogue"}, kLocaleC, {}, dataFolders(k));
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, "korvena-cli: " + linesOf(texts::kMissingFile));
}

TEST(CliCatalogueFile, MessagesNameTheFileRead)
{
    WorkDir k{QByteArray()};
    k.writeFile(QStringLiteral("inny.dat"), kFaulty);
    ASSERT_TRUE(QDir().mkpath(k.path(QStringLiteral("sys1/korvena"))));
    k.writeFile(QStringLiteral("sys1/korvena/pipe_wod.dat"), kFaulty);
    const QStringList sizing{"size", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "1", "--max-loss", "50"};

    // With --catalogue the message names the file exactly as given, relative to the work
    // directory.
    const RunResult named = k.run(sizing + QStringList{"--catalogue", "inny.dat"}, kLocaleC, {}, dataFolders(k));
    EXPECT_EQ(named.code, 1);
    EXPECT_TRUE(named.err.startsWith("Błąd w zbiorze \"inny.dat\", wiersz 3: ")) << named.err.toStdString();

    const QString system = k.path(QStringLiteral("sys1/korvena/pipe_wod.dat"));
    // Without --catalogue the sys1 copy is found and is named by its full path.
    const RunResult found = k.run(sizing, kLocaleC, {}, dataFolders(k));
    EXPECT_EQ(found.code, 1);
    EXPECT_TRUE(found.err.startsWith("Błąd w zbiorze \"" + system + "\", wiersz 3: ")) << found.err.toStdString();

    // catalogue --check takes the file as a positional argument. kFaulty has three lines and no
    // end line, so the note carries inny.dat and 3.
    const RunResult check = k.run({"catalogue", "--check", "inny.dat"}, kLocaleC, {}, dataFolders(k));
    EXPECT_TRUE(QString::fromUtf8(check.out).contains(texts::kCatNoEndLine.arg("inny.dat", "3")))
        << check.out.toStdString();
}

/// A catalogue checked whole: its exit status and the report, exactly.
struct CheckReport {
    const char *name;
    QByteArray file;
    int code;
    QString out;
};

void PrintTo(const CheckReport &c, std::ostream *os)
{
    *os << c.name;
}

class CliCatalogueCheckReport : public ::testing::TestWithParam<CheckReport> {};

TEST_P(CliCatalogueCheckReport, GivesEveryFindingWithItsLineThenTheSummary)
{
    const CheckReport &c = GetParam();
    WorkDir k{QByteArray()};
    k.writeFile(QStringLiteral("rury.dat"), c.file);
    // stderr stays empty even when the exit code is 1, because under --check every finding goes to
    // stdout.
    const RunResult w = k.run({"catalogue", "--check", "rury.dat"});
    EXPECT_EQ(w.code, c.code);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(QString::fromUtf8(w.out), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliCatalogueCheckReport,
    ::testing::Values(
        CheckReport{"EveryProblem",
                    "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                    "20,2.0,0.01,\"A\"\r\n"
                    "25,2.3.1,0.01,\"B\"\r\n"
                    "25,12.5,0.01,\"C\"\r\n"
                    "32,3.0,0.01,C\r\n"
                    "\"END\"\r\n",
                    1,
                    "Zbiór: rury.dat\n"
                    "  wiersz 3: nieprawidłowa liczba „2.3.1” – „25,2.3.1,0.01,\"B\"”\n"
                    "  wiersz 4: ostrzeżenie: ścianka 12.5 mm jest nie mniejsza niż połowa średnicy 25 mm"
                    " – „25,12.5,0.01,\"C\"”\n"
                    "  wiersz 5: numer katalogowy nie jest ujęty w cudzysłowy – „32,3.0,0.01,C”\n"
                    "Błędy: 2, ostrzeżenia: 1 (wierszy: 6, serii: 1, rur: 2).\n"},
        // Lines that load, but not as written or not as any pipe is.
        CheckReport{"WhatLoadsOtherwiseThanWritten",
                    "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                    "20,2.0,0.01,AB\"\r\n"
                    "25,2.3,0.01,\"C\x98"
                    "D\"\r\n"
                    "32,-3.0,0.01,\"E\"\r\n"
                    "40,3.7,-0.01,\"F\"\r\n"
                    "50,4.6,1e5,\"G\"\r\n"
                    "\"END\"\r\n",
                    1,
                    "Zbiór: rury.dat\n"
                    "  wiersz 2: numer katalogowy nie zaczyna się cudzysłowem: znak „A” po przecinku jest pomijany i "
                    "wczytywany jest numer „B” – „20,2.0,0.01,AB\"”\n"
                    "  wiersz 3: numer katalogowy „C\uFFFDD” zawiera bajt 0x98, którego nie ma w stronie kodowej "
                    "Windows-1250: w zapisach będzie w tym miejscu „?” – „25,2.3,0.01,\"C\uFFFDD\"”\n"
                    "  wiersz 4: ścianka -3 mm jest ujemna – „32,-3.0,0.01,\"E\"”\n"
                    "  wiersz 5: chropowatość -0.01 mm jest ujemna – „40,3.7,-0.01,\"F\"”\n"
                    "  wiersz 6: ostrzeżenie: chropowatość 100000 mm jest większa niż 10 mm; czy nie podano jej w "
                    "innej jednostce niż milimetry? – „50,4.6,1e5,\"G\"”\n"
                    "Błędy: 4, ostrzeżenia: 1 (wierszy: 7, serii: 1, rur: 5).\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CliCatalogueCheck, WarningsAloneDoNotFail)
{
    WorkDir k{QByteArray()};
    k.writeFile(QStringLiteral("rury.dat"),
                "\"RURTYP\",\"A\"\r\n20,2.0,0.01,\"A\"\r\n20,2.0,0.01,\"B\"\r\n"
                "\"RURTYP\",\"A\"\r\n25,2.3,0.01,\"C\"\r\n\"END\"\r\n");
    const RunResult w = k.run({"catalogue", "--check", "rury.dat"});
    EXPECT_EQ(w.code, 0);
    const QStringList lines = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_TRUE(lines.contains("  wiersz 3: ostrzeżenie: " + texts::kCatWarnDiameterTwice.arg("20", "2") +
                               " – „20,2.0,0.01,\"B\"”"))
        << w.out.toStdString();
    EXPECT_TRUE(lines.contains("  wiersz 4: ostrzeżenie: " + texts::kCatWarnSeriesTwice.arg("A", "1")));
    EXPECT_TRUE(lines.contains("Błędy: 0, ostrzeżenia: 2 (wierszy: 6, serii: 2, rur: 3)."));
}

TEST(CliCatalogueCheck, SampleCatalogueIsClean)
{
    // The sample catalogue, placed in the work directory, must check without a single finding. Its
    // counts are pinned here, so changing the sample means updating this line.
    WorkDir k(sampleCatalogue());
    const RunResult w = k.run({"catalogue", "--check"});
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(QString::fromUtf8(w.out),
              "Zbiór: pipe_wod.dat\nBłędy: 0, ostrzeżenia: 0 (wierszy: 104, serii: 5, rur: 98).\n");
}

struct ArgumentCase {
    const char *name;
    QStringList args;
    const char *error;  ///< part of the usage error
};

void PrintTo(const ArgumentCase &a, std::ostream *os)
{
    *os << a.name;
}

class CliCheckArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CliCheckArguments, AreUsageErrors)
{
    WorkDir k;
    const RunResult w = k.run(GetParam().args);
    // Usage errors exit with 2, kept apart from the 1 of a failing catalogue. Only part of the
    // message is matched.
    EXPECT_EQ(w.code, 2);
    EXPECT_TRUE(w.err.contains(QString::fromUtf8(GetParam().error))) << w.err.toStdString();
}

// --check takes no value, may be given only once, and is an unknown option to size.
INSTANTIATE_TEST_SUITE_P(Cases, CliCheckArguments,
                         ::testing::Values(ArgumentCase{"WithAValue", {"catalogue", "--check=yes"}, "„--check”"},
                                           ArgumentCase{"Twice", {"catalogue", "--check", "--check"}, "„--check”"},
                                           ArgumentCase{"OnlyForCatalogue",
                                                        {"size", "--check", "--series", "A"},
                                                        "nieznana opcja „--check”"}),
                         [](const auto &info) { return std::string(info.param.name); });

/// The arguments of one example line, split as a shell splits it.
QStringList shellWords(const QString &line)
{
    // Each match is either a double-quoted run, captured without its quotes, or a run of non-space
    // characters. For example, size --series "PE 100 SDR 11" gives size, --series and PE 100 SDR
    // 11. Backslash escapes are not handled.
    QStringList words;
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = word.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        words << (m.hasCaptured(1) ? m.captured(1) : m.captured(2));
    }
    return words;
}

TEST(CliHelp, ExamplesRunAsPrintedWithTheSampleCatalogue)
{
    WorkDir k(sampleCatalogue());
    // odcinki.csv as the window saves it: the header line, then a section.
    k.writeFile(QStringLiteral("odcinki.csv"),
                cp1250::encode(texts::notepad::kTableHeader + QStringLiteral("\r\n") +
                               QStringLiteral("Pion A;PE   - PE 100 SDR 17 PN 10 ;;120;3;5;;;;;;\r\n")));
    // The sample project, installed beside the sample catalogue.
    QFile project(QStringLiteral(KORVENA_SOURCE_DIR "/data/sample-project.kvproj"));
    // Asserted, because examples that read the project would otherwise fail for a reason unrelated
    // to the help.
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    k.writeFile(QStringLiteral("sample-project.kvproj"), project.readAll());
    const RunResult help = k.run({"--help"});
    ASSERT_EQ(help.code, 0);
    const QString text = QString::fromUtf8(help.out);
    // Only the text after the Przykłady heading is searched, so lines of the same shape earlier in
    // the help are not run as examples.
    const qsizetype from = text.indexOf(QStringLiteral("\nPrzykłady"));
    ASSERT_GE(from, 0) << "no examples in the help";
    int examples = 0;
    for (const QString &line : text.mid(from).split(u'\n')) {
        // An example is a line indented two spaces and starting with the program name. mid(1)
        // below drops that name and leaves the arguments.
        if (!line.startsWith(QStringLiteral("  korvena-cli ")))
            continue;
        ++examples;
        const RunResult w = k.run(shellWords(line).mid(1));
        EXPECT_EQ(w.code, 0) << line.toStdString() << "\n" << w.err.toStdString();
        EXPECT_EQ(w.err, "") << line.toStdString();
    }
    // At least four examples must be found, so a help whose examples drift out of this shape fails
    // here instead of passing with none run.
    EXPECT_GE(examples, 4);
    // The files the examples write are checked by content: a non-empty CSV, a PDF header, an svg
    // element and a JSON key.
    EXPECT_TRUE(QFileInfo(k.path(QStringLiteral("wyniki.csv"))).size() > 0);
    EXPECT_TRUE(k.readInput(QStringLiteral("tabela.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(k.readInput(QStringLiteral("nomogram.svg")).contains("<svg"));
    EXPECT_TRUE(k.readInput(QStringLiteral("wynik.json")).contains("\"required_head_m\""));
    // The series the help names as an example is one of the sample's.
    const QRegularExpression named(QStringLiteral("np\\. \"([^\"]+)\""));
    const auto m = named.match(text);
    ASSERT_TRUE(m.hasMatch());
    const RunResult list = k.run({"catalogue"});
    EXPECT_TRUE(QString::fromUtf8(list.out).contains(" - " + m.captured(1) + "  –")) << list.out.toStdString();
}

TEST(CliTerminal, TextFollowsTheLocalesEncoding)
{
    WorkDir k{QByteArray()};
    // A UTF-8 terminal gets UTF-8.
    const RunResult utf8 = k.run({"catalogue", "brak.dat"}, kLocaleC);
    // Under kLocaleC both the error message and the help arrive as UTF-8 bytes.
    EXPECT_EQ(utf8.err, "korvena-cli: Brak zbioru \"brak.dat\"\n");
    const RunResult helpUtf8 = k.run({"--help"}, kLocaleC);
    EXPECT_TRUE(helpUtf8.out.startsWith("U\xC5\xBCycie:\n")) << helpUtf8.out.left(20).toStdString();

    // An ASCII terminal (the plain C locale) never gets bytes it cannot show.
    const RunResult ascii = k.run({"--help"}, QStringLiteral("C"));
    EXPECT_EQ(ascii.code, 0);
    EXPECT_FALSE(ascii.out.isEmpty());
    for (const char c : ascii.out)
        ASSERT_EQ(c & 0x80, 0) << "a byte beyond ASCII in:\n" << ascii.out.toStdString();
    // The help must still hold its examples, so the check is not passed by output that was merely
    // cut short.
    EXPECT_TRUE(ascii.out.contains("korvena-cli size --series"));
}

// A terminal without a locale sends what it is given, which today is UTF-8.
TEST(CliTerminal, PlainCLocaleTakesUtf8Arguments)
{
    WorkDir k;
    // The name holds a non-ASCII letter, and the run must still succeed with an empty stderr, so
    // the plain C locale accepts UTF-8 arguments.
    const RunResult w = k.run({"size", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "1", "--max-loss",
                               "50", "--name", "Ciśnienie"},
                              QStringLiteral("C"));
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(w.code, 0);
    // The terminal shows ASCII only: the letter loses its accent or becomes '?'.
    const QRegularExpression nameLine(QStringLiteral("^Nazwa odcinka projektowego : Ci[s?]nienie$"),
                                      QRegularExpression::MultilineOption);
    // Decoding as Latin-1 maps every byte to a character, so the match works whatever the letter
    // became. The multiline option lets ^ and $ match at each line of the output.
    EXPECT_TRUE(nameLine.match(QString::fromLatin1(w.out)).hasMatch()) << w.out.toStdString();
}

TEST(CliTerminal, Latin2TerminalGetsLatin2)
{
    // A Polish locale with ISO 8859-2, made for this test only.
    WorkDir k;
    QProcess localedef;
    // localedef builds pl_PL in ISO-8859-2 into the work directory. Building can take a while,
    // hence the two-minute wait, and a failure shows localedef's stderr.
    localedef.start(QStringLiteral("localedef"), {"-i", "pl_PL", "-f", "ISO-8859-2", k.path("pl_PL.ISO-8859-2")});
    ASSERT_TRUE(localedef.waitForFinished(120000));
    ASSERT_EQ(localedef.exitCode(), 0) << localedef.readAllStandardError().toStdString();
    QProcessEnvironment env;
    // LOCPATH pointing at the work directory lets the child process find the locale just built.
    env.insert(QStringLiteral("LOCPATH"), k.path(QString()));
    const RunResult w = k.run({"--help"}, QStringLiteral("pl_PL.ISO-8859-2"), {}, env);
    EXPECT_EQ(w.code, 0);
    // "Użycie:" with ż as 0xBF, and "średnica" with ś as 0xB6.
    EXPECT_TRUE(w.out.startsWith("U\xBFycie:\n")) << w.out.left(20).toStdString();
    EXPECT_TRUE(w.out.contains("\xB6rednica zewn\xEAtrzna"));

    // The series overview's text is text for the terminal too.
    const RunResult series =
        k.run({"series", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "1", "--max-loss", "50"},
              QStringLiteral("pl_PL.ISO-8859-2"), {}, env);
    EXPECT_EQ(series.code, 0) << series.err.toStdString();
    // A stateless UTF-8 decoder must report an error, so the series output must not be valid
    // UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8(series.out);
    EXPECT_TRUE(utf8.hasError()) << "UTF-8 in a Latin-2 terminal:\n" << asUtf8.toStdString();
    QStringDecoder latin2("ISO-8859-2");
    // Decoded as ISO-8859-2, the same bytes must hold the chosen-series mark.
    const QString text = latin2(series.out);
    EXPECT_TRUE(text.contains(texts::cli::kChosenMark)) << series.out.toStdString();
}

}  // namespace
}  // namespace korvena::test
