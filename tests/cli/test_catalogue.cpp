// korvena-cli catalogue: the series with their pipes and diameter ranges,
// and every line the loader rejects or passes over, by its number.
#include "core/messages.h"
#include "uruchom.h"

namespace korvena::test {
namespace {

TEST(CliCatalogue, ListsTheSeriesOfACleanFile)
{
    Katalog k;
    const Wynik w = k.uruchom({"catalogue"});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(QString::fromUtf8(w.out), "Zbiór: pipe_wod.dat\n"
                                        "Serie rur: 2, rur w tabeli: 6\n"
                                        "  PE   - PE 100 SDR 11  –  liczba rur: 4, Dz od 20 do 40 mm\n"
                                        "  PVC - PVC SPN 10  (uszcz. trójw.)  –  liczba rur: 2, Dz od 110 do 125.5 mm\n"
                                        "\n"
                                        "Zbiór wczytany bez uwag.\n");
}

struct Uwagi {
    const char *nazwa;
    QByteArray plik;
    QStringList wiersze;  ///< lines the report must hold
};

void PrintTo(const Uwagi &u, std::ostream *os)
{
    *os << u.nazwa;
}

class CliCatalogueUwagi : public ::testing::TestWithParam<Uwagi> {};

TEST_P(CliCatalogueUwagi, ReportsEveryFaultAndFails)
{
    const Uwagi &u = GetParam();
    Katalog k{QByteArray()};
    k.zapisz("rury.dat", u.plik);
    const Wynik w = k.uruchom({"catalogue", "rury.dat"});
    EXPECT_EQ(w.kod, 1);
    const QStringList raport = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_TRUE(raport.contains("Uwagi:")) << w.out.toStdString();
    for (const QString &line : u.wiersze)
        EXPECT_TRUE(raport.contains(line)) << line.toStdString() << "\nin:\n" << w.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, CliCatalogueUwagi,
    ::testing::Values(
        Uwagi{"SkippedLinesAndTheLineLoadingStoppedAt",
              "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
              "20,1.9,0.01,\"PE-020\"\r\n"
              "\r\n"
              "END\r\n"
              "25,2.3,0.01,\"PE-025\"\r\n"
              "32,2.9.1,0.01,\"PE-032\"\r\n"
              "40,3.7,0.01,\"PE-040\"\r\n"
              "\"END\"\r\n",
              {"Serie rur: 1, rur w tabeli: 2", "  wiersz 3: " + teksty::KatPustyWiersz,
               "  wiersz 4: " + teksty::KatWierszEND + " – „END”",
               "  wiersz 6: " + teksty::KatNieprawidlowaLiczba.arg("2.9.1") + " – „32,2.9.1,0.01,\"PE-032\"”",
               "  Wczytywanie zatrzymane na wierszu 6; dalsze wiersze nie zostały sprawdzone."}},
        Uwagi{"SeriesWithoutPipesAndPipesWithoutSeries",
              "40,3.7,0.01,\"BEZ-SERII\"\r\n"
              "\"RURTYP\",\"PE 100 SDR 17\"\r\n"
              "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
              "20,1.9,0.01,\"PE-020\"\r\n"
              "\"END\"\r\n",
              {"  PE   - PE 100 SDR 17  –  brak rur", "  PE   - PE 100 SDR 11  –  liczba rur: 1, Dz 20 mm",
               "  seria „PE   - PE 100 SDR 17” nie ma żadnej rury",
               "  liczba rur, które nie należą do żadnej serii z listy: 1"}},
        Uwagi{"NoEndLine", "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"PE-020\"\r\n",
              {"  " + teksty::KatBrakKonca.arg(2)}},
        Uwagi{"EmptyFile", "", {"Serie rur: 0, rur w tabeli: 0", "  " + teksty::KatPusty}}),
    [](const ::testing::TestParamInfo<Uwagi> &info) { return std::string(info.param.nazwa); });

TEST(CliCatalogue, MissingFileIsNamed)
{
    Katalog k{QByteArray()};
    const Wynik w = k.uruchom({"catalogue", "brak.dat"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.err, "Brak zbioru \"brak.dat\"\n");
    EXPECT_TRUE(w.out.isEmpty());
}

}  // namespace
}  // namespace korvena::test
