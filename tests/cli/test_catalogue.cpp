// korvena-cli catalogue: the series with their pipes and diameter ranges,
// and every line the loader rejects or passes over, by its number.
#include "clirun.h"
#include "core/texts.h"

namespace korvena::test {
namespace {

// Exit 0 with an empty stderr, and the whole report must match byte for byte. The table count of 6
// is the sum of the two series' pipe counts, 4 and 2. Each series shows its smallest and largest
// Dz.
TEST(CliCatalogue, ListsTheSeriesOfACleanFile)
{
    WorkDir k;
    const RunResult w = k.run({"catalogue"});
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(QString::fromUtf8(w.out),
              "Zbiór: pipe_wod.dat\n"
              "Serie rur: 2, rur w tabeli: 6\n"
              "  PE   - PE 100 SDR 11  –  liczba rur: 4, Dz od 20 do 40 mm\n"
              "  PVC - PVC SPN 10  (uszcz. trójw.)  –  liczba rur: 2, Dz od 110 do 125.5 mm\n"
              "\n"
              "Zbiór wczytany bez uwag.\n");
}

// Each entry in lines must equal one whole report line, leading spaces included, because the
// output is split on newlines and searched with contains. Their order is not checked.
struct NotesCase {
    const char *name;
    QByteArray file;
    QStringList lines;  ///< lines the report must hold
};

// gtest prints a parameter through this overload, so failure messages show the case name rather
// than the file's bytes.
void PrintTo(const NotesCase &u, std::ostream *os)
{
    *os << u.name;
}

class CliCatalogueNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(CliCatalogueNotes, ReportsEveryFaultAndFails)
{
    const NotesCase &u = GetParam();
    WorkDir k{QByteArray()};
    k.writeFile("rury.dat", u.file);
    const RunResult w = k.run({"catalogue", "rury.dat"});
    // Any note makes the command exit with 1, yet the report still goes to stdout under an Uwagi:
    // heading.
    EXPECT_EQ(w.code, 1);
    const QStringList report = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_TRUE(report.contains("Uwagi:")) << w.out.toStdString();
    for (const QString &line : u.lines)
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\nin:\n" << w.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliCatalogueNotes,
    ::testing::Values(
        NotesCase{"SkippedLinesAndTheLineLoadingStoppedAt",
                  "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                  "20,1.9,0.01,\"PE-020\"\r\n"
                  "\r\n"
                  "END\r\n"
                  "25,2.3,0.01,\"PE-025\"\r\n"
                  "32,2.9.1,0.01,\"PE-032\"\r\n"
                  "40,3.7,0.01,\"PE-040\"\r\n"
                  "\"END\"\r\n",
                  {"Serie rur: 1, rur w tabeli: 2", "  wiersz 3: " + texts::kCatBlankLine,
                   "  wiersz 4: " + texts::kCatEndLine + " – „END”",
                   "  wiersz 6: " + texts::kCatBadNumber.arg("2.9.1") + " – „32,2.9.1,0.01,\"PE-032\"”",
                   "  Wczytywanie zatrzymane na wierszu 6; dalsze wiersze nie zostały sprawdzone."}},
        NotesCase{"SeriesWithoutPipesAndPipesWithoutSeries",
                  "40,3.7,0.01,\"BEZ-SERII\"\r\n"
                  "\"RURTYP\",\"PE 100 SDR 17\"\r\n"
                  "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                  "20,1.9,0.01,\"PE-020\"\r\n"
                  "\"END\"\r\n",
                  {"  PE   - PE 100 SDR 17  –  brak rur", "  PE   - PE 100 SDR 11  –  liczba rur: 1, Dz 20 mm",
                   "  seria „PE   - PE 100 SDR 17” nie ma żadnej rury",
                   "  liczba rur, które nie należą do żadnej serii z listy: 1"}},
        NotesCase{"NoEndLine",
                  "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"PE-020\"\r\n",
                  {"  " + texts::kCatNoEndLine.arg("rury.dat", "2")}},
        NotesCase{"EmptyFile", "", {"Serie rur: 0, rur w tabeli: 0", "  " + texts::kCatEmpty.arg("rury.dat")}}),
    [](const ::testing::TestParamInfo<NotesCase> &info) { return std::string(info.param.name); });

TEST(CliCatalogue, MissingFileIsNamed)
{
    // An explicitly named file that does not exist is reported on stderr with exit 1, and nothing
    // is written to stdout.
    WorkDir k{QByteArray()};
    const RunResult w = k.run({"catalogue", "brak.dat"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, "korvena-cli: Brak zbioru \"brak.dat\"\n");
    EXPECT_TRUE(w.out.isEmpty());
}

}  // namespace
}  // namespace korvena::test
