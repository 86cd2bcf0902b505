// korvena-cli size: the window's checks, refusals and messages from the
// command line, the series and diameter forms it takes, and its usage errors.
#include "core/catalogue.h"
#include "core/messages.h"
#include "uruchom.h"

namespace korvena::test {
namespace {

/// A section in search mode over the PE series, with `extra` added.
QStringList szukaj(const char *length, const char *flow, std::optional<const char *> maxLoss,
                   QStringList extra = {})
{
    QStringList a{"size", "--series", "PE 100 SDR 11", "--length", length, "--flow", flow};
    if (maxLoss)
        a << "--max-loss" << *maxLoss;
    return a + extra;
}

/// A section with a chosen diameter of the PE series.
QStringList wybrana(const char *diameter, const char *length, const char *flow, QStringList extra = {})
{
    return QStringList{"size", "--series", "PE 100 SDR 11", "--diameter", diameter,
                       "--length", length, "--flow", flow} + extra;
}

TEST(CliSize, PrintsTheNotepadBlockOfAStorableResult)
{
    Katalog k;
    const Wynik w = k.uruchom(szukaj("100", "1", "50", {"--name", "Pion Łąkowa"}));
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(QString::fromUtf8(w.out),
              "\n"
              "Nazwa odcinka projektowego : Pion Łąkowa\n"
              "Typ rury : PE   - PE 100 SDR 11 \n"
              "Zadana średnica rury : dowolna\n"
              "Zadana długość odcinka : 100 [m]\n"
              "Zadany przepływ : 1 [l/s]\n"
              "Zadana strata maksymalna : 50 [m sł.w.]\n"
              "\n"
              "Wyniki obliczeń :\n"
              "-----------------------------------------------------------------------\n"
              "Średnice rury Dz/Dw : 32 / 26 [mm/mm]\n"
              "Nr katalogowy Strelvik : PE-032\n"
              "Strata jednostkowa : 155.55 [‰]\n"
              "Strata całkowita : 15.56 [m sł.w.]\n"
              "Prędkość  : 1.85 [m/s]\n"
              "Chropowatość : 0.01 [mm]\n"
              "\n");
}

struct Odmowa {
    const char *nazwa;
    QStringList args;
    int kod;
    QString err;                 ///< standard error, exactly
    const char *out = nullptr;   ///< a line standard output holds; none: nothing at all
    QByteArray katalog = katalogCli;
};

void PrintTo(const Odmowa &o, std::ostream *os)
{
    *os << o.nazwa;
}

class CliSizeOdmowy : public ::testing::TestWithParam<Odmowa> {};

TEST_P(CliSizeOdmowy, GivesTheWindowsMessageAndStatus)
{
    const Odmowa &o = GetParam();
    Katalog k(o.katalog);
    const Wynik w = k.uruchom(o.args);
    EXPECT_EQ(w.kod, o.kod);
    EXPECT_EQ(w.err, o.err);
    if (o.out) {
        EXPECT_TRUE(QString::fromUtf8(w.out).split(u'\n').contains(QString::fromUtf8(o.out)))
            << w.out.toStdString();
    } else {
        EXPECT_TRUE(w.out.isEmpty()) << w.out.toStdString();
    }
}

const QByteArray zlyKatalog = "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                              "20,1.9,0.01,\"PE-020\"\r\n"
                              "25,2.3.1,0.01,\"PE-025\"\r\n"
                              "\"END\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CliSizeOdmowy,
    ::testing::Values(
        Odmowa{"EmptyLength", szukaj("", "1", "5"), 1, "Pole długości nie może zostać puste !\n"},
        Odmowa{"LengthAndFlowEmptyGiveOnlyTheFirst", szukaj("", "", "5"), 1,
               "Pole długości nie może zostać puste !\n"},
        Odmowa{"BlankAfterTheNumber", szukaj("12.5 ", "1", "5"), 1,
               "Pole długości zostało wypełnione nieprawidłowo !\n"},
        Odmowa{"FlowOnlyBlanks", szukaj("100", "   ", "5"), 1,
               "Pole przepływu zostało wypełnione nieprawidłowo !\n"},
        Odmowa{"FlowAbove2000", szukaj("100", "2001", "5"), 1, "Przepływ nie może być większy od 2000 [l/s]\n"},
        Odmowa{"FlowBelow1", szukaj("100", "0,5", "5"), 1, "Przepływ nie może być mniejszy od 1 [l/s]\n"},
        Odmowa{"SearchNeedsALimit", szukaj("100", "1", std::nullopt), 1,
               "     Przy dowolnej średnicy rury\npole straty max. nie może zostać puste !\n"},
        Odmowa{"MalformedLimit", szukaj("100", "1", "x"), 1,
               "Pole straty max. zostało wypełnione nieprawidłowo !\n"},
        Odmowa{"EmptyName", szukaj("100", "1", "5", {"--name", ""}), 1,
               "Pole nazwy odcinka projektowego\n       nie może zostać puste !\n"},
        Odmowa{"NoPipeUnderTheLimit", szukaj("1000", "1", "0"), 1, wiersze(teksty::NieMoznaDobrac)},
        Odmowa{"NoPipeAndTheLastAbove300", szukaj("1000", "100", "1"), 1,
               wiersze(teksty::NieMoznaDobrac) + wiersze(teksty::Spadek300)},
        Odmowa{"Above300StillPrintsTheResults", wybrana("25", "1000", "1"), 1, wiersze(teksty::Spadek300),
               "Strata jednostkowa : 527.34 [‰]"},
        Odmowa{"DiameterNotInTheList", wybrana("27", "1000", "1"), 1, wiersze(teksty::NieWybranoSrednicy)},
        Odmowa{"OverflowIsNeverAResult", wybrana("20", "1e308", "2000"), 1,
               wiersze(teksty::WynikPozaZakresem)},
        Odmowa{"LimitIsNotReadWithAChosenDiameter", wybrana("40", "1000", "1", {"--max-loss", "litery"}), 0, "",
               "Zadana strata maksymalna : litery [m sł.w.]"},
        Odmowa{"UnknownSeries",
               {"size", "--series", "PE 80 SDR 11", "--length", "1", "--flow", "1", "--max-loss", "1"},
               1,
               "W katalogu rur nie ma serii „PE 80 SDR 11” (serie katalogu wypisuje: korvena-cli catalogue).\n"},
        Odmowa{"NameOutsideTheCodePage", szukaj("100", "1", "50", {"--name", "Odcinek ☃"}), 1,
               "Tekst „Odcinek ☃” zawiera znaki, których nie ma w stronie kodowej Windows-1250.\n"},
        Odmowa{"MissingCatalogue", szukaj("100", "1", "50"), 1, "Brak zbioru \"pipe_wod.dat\"\n", nullptr, {}},
        // The whole file was read, so the results stand; the user is told.
        Odmowa{"CatalogueWithoutItsEndLineOnlyWarns", wybrana("40", "1000", "1"), 0,
               wiersze(teksty::KatBrakKonca.arg(5)), "Nr katalogowy Strelvik : PE-040",
               katalogCli.left(katalogCli.indexOf("\"RURTYP\",\"PVC"))},
        Odmowa{"CatalogueNamedButMissing", szukaj("100", "1", "50", {"--catalogue", "inny.dat"}), 1,
               "Brak zbioru \"inny.dat\"\n"},
        // Sizing from the pipes above a faulty line could pick another pipe
        // than the whole series would give.
        Odmowa{"FaultyCatalogueIsRefused", szukaj("100", "1", "50"), 1,
               wiersze(ParseCatalogue(zlyKatalog).userMessage()), nullptr, zlyKatalog}),
    [](const ::testing::TestParamInfo<Odmowa> &info) { return std::string(info.param.nazwa); });

struct Forma {
    const char *nazwa;
    QStringList args;
    const char *typ;      ///< the "Typ rury" line
    const char *srednica; ///< the "Zadana średnica rury" line
};

void PrintTo(const Forma &f, std::ostream *os)
{
    *os << f.nazwa;
}

class CliSizeFormy : public ::testing::TestWithParam<Forma> {};

TEST_P(CliSizeFormy, PicksTheListEntryTheUserWouldPick)
{
    const Forma &f = GetParam();
    Katalog k;
    const Wynik w = k.uruchom(QStringList{"size", "--length", "100", "--flow", "1", "--max-loss", "50"} + f.args);
    ASSERT_EQ(w.kod, 0) << w.err.toStdString();
    const QStringList lines = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_TRUE(lines.contains(QString::fromUtf8(f.typ))) << w.out.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(f.srednica))) << w.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CliSizeFormy,
    ::testing::Values(
        Forma{"SeriesName", {"--series", "PE 100 SDR 11"}, "Typ rury : PE   - PE 100 SDR 11 ",
              "Zadana średnica rury : dowolna"},
        Forma{"EntryText", {"--series", "PE   - PE 100 SDR 11 "}, "Typ rury : PE   - PE 100 SDR 11 ",
              "Zadana średnica rury : dowolna"},
        Forma{"EntryTextWithoutItsClosingBlank", {"--series", "PE   - PE 100 SDR 11"},
              "Typ rury : PE   - PE 100 SDR 11 ", "Zadana średnica rury : dowolna"},
        Forma{"SealedSeriesByItsFileName", {"--series", "PVC SPN 10"},
              "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ", "Zadana średnica rury : dowolna"},
        Forma{"DowolnaSpelledOut", {"--series", "PVC SPN 10", "--diameter", "dowolna"},
              "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ", "Zadana średnica rury : dowolna"},
        Forma{"DiameterAsListed", {"--series", "PVC SPN 10", "--diameter", "110"},
              "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ", "Zadana średnica rury : 110 [mm]"},
        Forma{"DiameterWithTrailingZero", {"--series", "PVC SPN 10", "--diameter", "110.0"},
              "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ", "Zadana średnica rury : 110 [mm]"},
        Forma{"DiameterWithAComma", {"--series", "PVC SPN 10", "--diameter", "125,5"},
              "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ", "Zadana średnica rury : 125.5 [mm]"}),
    [](const ::testing::TestParamInfo<Forma> &info) { return std::string(info.param.nazwa); });

TEST(CliSize, PolishLocaleWritesDecimalCommasAsTheWindowDoes)
{
    Katalog k;
    const QStringList args{"size",   "--series", "PVC SPN 10", "--diameter", "125.5",
                           "--length", "100",    "--flow",     "1"};
    const Wynik pl = k.uruchom(args, LocalePL);
    ASSERT_EQ(pl.kod, 0) << pl.err.toStdString();
    const QStringList lines = QString::fromUtf8(pl.out).split(u'\n');
    EXPECT_TRUE(lines.contains("Zadana średnica rury : 125,5 [mm]")) << pl.out.toStdString();
    EXPECT_TRUE(lines.contains("Chropowatość : 0,01 [mm]")) << pl.out.toStdString();

    const Wynik c = k.uruchom(args, LocaleC);
    ASSERT_EQ(c.kod, 0);
    EXPECT_EQ(c.out, QString::fromUtf8(pl.out).replace(u',', u'.').toUtf8());
}

TEST(CliSize, DefaultNameIsTheWindowsFirstProposal)
{
    Katalog k;
    const Wynik w = k.uruchom(szukaj("100", "1", "50"));
    ASSERT_EQ(w.kod, 0);
    EXPECT_TRUE(QString::fromUtf8(w.out).split(u'\n').contains("Nazwa odcinka projektowego : Odcinek nr 1"));
}

struct Wywolanie {
    const char *nazwa;
    QStringList args;
    int kod;
    const char *out;      ///< what standard output begins with (UTF-8)
    const char *bladZawiera = nullptr;  ///< for usage errors: part of the one line
};

void PrintTo(const Wywolanie &w, std::ostream *os)
{
    *os << w.nazwa;
}

class CliWywolanie : public ::testing::TestWithParam<Wywolanie> {};

TEST_P(CliWywolanie, AnswersHelpVersionAndUsageErrors)
{
    const Wywolanie &p = GetParam();
    Katalog k;
    const Wynik w = k.uruchom(p.args);
    EXPECT_EQ(w.kod, p.kod);
    EXPECT_TRUE(w.out.startsWith(p.out)) << w.out.toStdString();
    if (p.kod == 2) {
        EXPECT_TRUE(w.out.isEmpty());
        // One line: what is wrong, then where to look.
        EXPECT_EQ(w.err.count(u'\n'), 1) << w.err.toStdString();
        EXPECT_TRUE(w.err.startsWith("korvena-cli: ")) << w.err.toStdString();
        EXPECT_TRUE(w.err.endsWith("; pomoc: korvena-cli --help\n")) << w.err.toStdString();
        EXPECT_TRUE(w.err.contains(QString::fromUtf8(p.bladZawiera))) << w.err.toStdString();
    } else {
        EXPECT_EQ(w.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CliWywolanie,
    ::testing::Values(
        Wywolanie{"Help", {"--help"}, 0, "Użycie:\n  korvena-cli size "},
        Wywolanie{"HelpAfterACommand", {"batch", "--help"}, 0, "Użycie:\n"},
        Wywolanie{"Version", {"--version"}, 0, "korvena-cli 2.07\n"},
        Wywolanie{"HelpAsAValueIsAValue",
                  szukaj("100", "1", "50", {"--name", "--help"}),
                  0,
                  "\nNazwa odcinka projektowego : --help\n"},
        Wywolanie{"NegativeLengthIsAValue", wybrana("40", "-5", "1"), 0, "\nNazwa odcinka"},
        Wywolanie{"EqualsForm",
                  {"size", "--series=PE 100 SDR 11", "--length=100", "--flow=1", "--max-loss=50"},
                  0,
                  "\nNazwa odcinka"},
        Wywolanie{"NoCommand", {}, 2, "", "brak polecenia"},
        Wywolanie{"UnknownCommand", {"dobierz"}, 2, "", "„dobierz”"},
        Wywolanie{"UnknownOption", szukaj("1", "1", "1", {"--diametre", "32"}), 2, "", "„--diametre”"},
        Wywolanie{"OptionOfAnotherCommand", {"batch", "in.csv", "--flow", "1"}, 2, "", "„--flow”"},
        Wywolanie{"ValueMissing", {"size", "--series"}, 2, "", "„--series”"},
        Wywolanie{"RequiredOptionMissing", {"size", "--series", "PE 100 SDR 11", "--length", "1"}, 2, "",
                  "„--flow”"},
        Wywolanie{"OptionTwice", szukaj("1", "1", "1", {"--flow", "2"}), 2, "", "„--flow”"},
        Wywolanie{"StrayArgument", szukaj("1", "1", "1", {"32"}), 2, "", "„32”"},
        Wywolanie{"BatchWithoutInput", {"batch", "-o", "out.csv"}, 2, "", "batch"},
        Wywolanie{"BatchWithTwoInputs", {"batch", "a.csv", "b.csv"}, 2, "", "„b.csv”"},
        Wywolanie{"CatalogueWithTwoFiles", {"catalogue", "a.dat", "b.dat"}, 2, "", "„b.dat”"}),
    [](const ::testing::TestParamInfo<Wywolanie> &info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace korvena::test
