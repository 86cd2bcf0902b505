// korvena-cli size: the window's checks, refusals and messages from the
// command line, the series and diameter forms it takes, and its usage errors.
#include "clirun.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/location.h"
#include "core/texts.h"

namespace korvena::test {
namespace {

/// A section in search mode over the PE series, with `extra` added.
QStringList searchArgs(const char *length, const char *flow, std::optional<const char *> maxLoss,
                       QStringList extra = {})
{
    // std::nullopt leaves --max-loss out entirely, while "" passes it with an empty value. The
    // refusal cases use both to tell "search needs a limit" apart from "empty value".
    QStringList a{"size", "--series", "PE 100 SDR 11", "--length", length, "--flow", flow};
    if (maxLoss)
        a << "--max-loss" << *maxLoss;
    return a + extra;
}

/// A section with a chosen diameter of the PE series.
QStringList chosenArgs(const char *diameter, const char *length, const char *flow, QStringList extra = {})
{
    // No --max-loss is added here. A case that wants one passes it in extra, which is appended
    // after the flow.
    return QStringList{"size",     "--series", "PE 100 SDR 11", "--diameter", diameter,
                       "--length", length,     "--flow",        flow} +
        extra;
}

// Compared byte for byte, so the trailing blank after the series entry, the two blanks in
// "Prędkość  :" and the leading and closing empty lines all belong to the expected block. Exit
// status 0 and an empty stderr go with it.
TEST(CliSize, PrintsTheNotepadBlockOfAStorableResult)
{
    WorkDir k;
    const RunResult w = k.run(searchArgs("100", "1", "50", {"--name", "Pion Łąkowa"}));
    EXPECT_EQ(w.code, 0);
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

// When out is null, stdout must be empty. The catalogue defaults to kCliCatalogue, and
// MissingCatalogue passes an empty one to get the "Brak zbioru" message.
struct Refusal {
    const char *name;
    QStringList args;
    int code;
    QString err;                ///< standard error, exactly
    const char *out = nullptr;  ///< a line standard output holds; none: nothing at all
    QByteArray catalogue = kCliCatalogue;
};

void PrintTo(const Refusal &o, std::ostream *os)
{
    *os << o.name;
}

class CliSizeRefusals : public ::testing::TestWithParam<Refusal> {};

// stderr must equal err exactly. When out is set, it must match one whole line of stdout, not just
// part of one.
TEST_P(CliSizeRefusals, GivesTheWindowsMessageAndStatus)
{
    const Refusal &o = GetParam();
    WorkDir k(o.catalogue);
    const RunResult w = k.run(o.args);
    EXPECT_EQ(w.code, o.code);
    EXPECT_EQ(w.err, o.err);
    if (o.out) {
        EXPECT_TRUE(QString::fromUtf8(w.out).split(u'\n').contains(QString::fromUtf8(o.out))) << w.out.toStdString();
    } else {
        EXPECT_TRUE(w.out.isEmpty()) << w.out.toStdString();
    }
}

// The second pipe line's middle field, "2.3.1", is not a number. The expected message is taken
// from ParseCatalogue's own userMessage, so the test follows the parser's wording.
const QByteArray kBadCatalogue = "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                                 "20,1.9,0.01,\"PE-020\"\r\n"
                                 "25,2.3.1,0.01,\"PE-025\"\r\n"
                                 "\"END\"\r\n";

// "0,5" is read as one half and refused for being below 1, so a comma is accepted as a decimal
// separator. "1250000" and "3.00001" are seven characters, one past the six the notepad keeps.
// With a chosen diameter, a loss above 300 ‰ still prints the block but exits 1. An unparsable
// --max-loss is echoed verbatim and exits 0. Cutting the catalogue before the PVC series drops its
// END line, which only warns.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSizeRefusals,
    ::testing::Values(
        // The window names its fields, the command line its options.
        Refusal{"EmptyLength", searchArgs("", "1", "5"), 1, "korvena-cli: wartość opcji --length jest pusta\n"},
        Refusal{"LengthAndFlowEmptyGiveOnlyTheFirst", searchArgs("", "", "5"), 1,
                "korvena-cli: wartość opcji --length jest pusta\n"},
        Refusal{"MalformedLength", searchArgs("abc", "1", "5"), 1,
                "korvena-cli: wartość „abc” opcji --length nie jest liczbą\n"},
        Refusal{"BlankAfterTheNumber", searchArgs("12.5 ", "1", "5"), 1,
                "korvena-cli: wartość „12.5 ” opcji --length nie jest liczbą\n"},
        Refusal{"FlowOnlyBlanks", searchArgs("100", "   ", "5"), 1,
                "korvena-cli: wartość „   ” opcji --flow nie jest liczbą\n"},
        Refusal{"FlowAbove2000", searchArgs("100", "2001", "5"), 1, "Przepływ nie może być większy od 2000 [l/s]\n"},
        Refusal{"FlowBelow1", searchArgs("100", "0,5", "5"), 1, "Przepływ nie może być mniejszy od 1 [l/s]\n"},
        Refusal{"LengthLongerThanTheNotepadKeeps", searchArgs("1250000", "1", "5"), 1,
                "Pole długości zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !\n"},
        Refusal{"FlowWithDecimalsTheNotepadWouldCut", searchArgs("100", "3.00001", "5"), 1,
                "Pole przepływu zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !\n"},
        Refusal{"SearchNeedsALimit", searchArgs("100", "1", std::nullopt), 1,
                "korvena-cli: wyszukiwanie w całej serii (bez --diameter albo z --diameter dowolna) wymaga opcji "
                "--max-loss\n"},
        Refusal{"EmptyLimit", searchArgs("100", "1", ""), 1, "korvena-cli: wartość opcji --max-loss jest pusta\n"},
        Refusal{"MalformedLimit", searchArgs("100", "1", "x"), 1,
                "korvena-cli: wartość „x” opcji --max-loss nie jest liczbą\n"},
        Refusal{"EmptyName", searchArgs("100", "1", "5", {"--name", ""}), 1,
                "korvena-cli: wartość opcji --name jest pusta\n"},
        // The window's messages, one line each, without the blanks that
        // centre them in a box.
        Refusal{"NoPipeUnderTheLimit", searchArgs("1000", "1", "0"), 1,
                "Dla podanych parametrów nie można dobrać odpowiedniej rury\n"},
        Refusal{"NoPipeAndTheLastAbove300", searchArgs("1000", "100", "1"), 1,
                "Dla podanych parametrów nie można dobrać odpowiedniej rury\n"
                "Spadek przekracza 300 ‰ zalecana zmiana danych wejściowych\n"},
        Refusal{"Above300StillPrintsTheResults", chosenArgs("25", "1000", "1"), 1,
                "Spadek przekracza 300 ‰ zalecana zmiana danych wejściowych\n", "Strata jednostkowa : 527.34 [‰]"},
        Refusal{"DiameterNotInTheList", chosenArgs("27", "1000", "1"), 1, oneLineOf(texts::kNoDiameterChosen)},
        Refusal{"OverflowIsNeverAResult", chosenArgs("20", "1e308", "2000"), 1, oneLineOf(texts::kResultOutOfRange)},
        Refusal{"LimitIsNotReadWithAChosenDiameter", chosenArgs("40", "1000", "1", {"--max-loss", "litery"}), 0, "",
                "Zadana strata maksymalna : litery [m sł.w.]"},
        Refusal{"UnknownSeries",
                {"size", "--series", "PE 80 SDR 11", "--length", "1", "--flow", "1", "--max-loss", "1"},
                1,
                "W katalogu rur nie ma serii „PE 80 SDR 11” (serie katalogu wypisuje: korvena-cli catalogue).\n"},
        Refusal{"NameOutsideTheCodePage", searchArgs("100", "1", "50", {"--name", "Odcinek ☃"}), 1,
                "Tekst „Odcinek ☃” zawiera znaki, których nie ma w stronie kodowej Windows-1250.\n"},
        Refusal{"MissingCatalogue",
                searchArgs("100", "1", "50"),
                1,
                "korvena-cli: Brak zbioru \"pipe_wod.dat\"\n",
                nullptr,
                {}},
        // The whole file was read, so the results stand; the user is told.
        Refusal{"CatalogueWithoutItsEndLineOnlyWarns", chosenArgs("40", "1000", "1"), 0,
                linesOf(texts::kCatNoEndLine.arg(kCatalogueFileName, QStringLiteral("5"))),
                "Nr katalogowy Strelvik : PE-040", kCliCatalogue.left(kCliCatalogue.indexOf("\"RURTYP\",\"PVC"))},
        Refusal{"CatalogueNamedButMissing", searchArgs("100", "1", "50", {"--catalogue", "inny.dat"}), 1,
                "korvena-cli: Brak zbioru \"inny.dat\"\n"},
        // Sizing from the pipes above a faulty line could pick another pipe
        // than the whole series would give.
        Refusal{"FaultyCatalogueIsRefused", searchArgs("100", "1", "50"), 1,
                linesOf(ParseCatalogue(kBadCatalogue).userMessage(kCatalogueFileName)), nullptr, kBadCatalogue}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

// The args are appended after length 100, flow 1 and max-loss 50. Both expected lines must appear
// as whole lines of stdout.
struct FormCase {
    const char *name;
    QStringList args;
    const char *typeLine;      ///< the "Typ rury" line
    const char *diameterLine;  ///< the "Zadana średnica rury" line
};

void PrintTo(const FormCase &f, std::ostream *os)
{
    *os << f.name;
}

class CliSizeForms : public ::testing::TestWithParam<FormCase> {};

// Asserts success first, since a refusal would make the two line checks report misleading
// mismatches.
TEST_P(CliSizeForms, PicksTheListEntryTheUserWouldPick)
{
    const FormCase &f = GetParam();
    WorkDir k;
    const RunResult w = k.run(QStringList{"size", "--length", "100", "--flow", "1", "--max-loss", "50"} + f.args);
    ASSERT_EQ(w.code, 0) << w.err.toStdString();
    const QStringList lines = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_TRUE(lines.contains(QString::fromUtf8(f.typeLine))) << w.out.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(f.diameterLine))) << w.out.toStdString();
}

// The series may be given by name, by its list entry with or without the closing blank, or by a
// name that selects the sealed PVC entry. "dowolna" acts like no diameter. "110.0" prints as 110,
// and "125,5" is accepted and printed with a dot.
INSTANTIATE_TEST_SUITE_P(Cases, CliSizeForms,
                         ::testing::Values(FormCase{"SeriesName",
                                                    {"--series", "PE 100 SDR 11"},
                                                    "Typ rury : PE   - PE 100 SDR 11 ",
                                                    "Zadana średnica rury : dowolna"},
                                           FormCase{"EntryText",
                                                    {"--series", "PE   - PE 100 SDR 11 "},
                                                    "Typ rury : PE   - PE 100 SDR 11 ",
                                                    "Zadana średnica rury : dowolna"},
                                           FormCase{"EntryTextWithoutItsClosingBlank",
                                                    {"--series", "PE   - PE 100 SDR 11"},
                                                    "Typ rury : PE   - PE 100 SDR 11 ",
                                                    "Zadana średnica rury : dowolna"},
                                           FormCase{"SealedSeriesByItsFileName",
                                                    {"--series", "PVC SPN 10"},
                                                    "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ",
                                                    "Zadana średnica rury : dowolna"},
                                           FormCase{"AnyDiameterSpelledOut",
                                                    {"--series", "PVC SPN 10", "--diameter", "dowolna"},
                                                    "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ",
                                                    "Zadana średnica rury : dowolna"},
                                           FormCase{"DiameterAsListed",
                                                    {"--series", "PVC SPN 10", "--diameter", "110"},
                                                    "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ",
                                                    "Zadana średnica rury : 110 [mm]"},
                                           FormCase{"DiameterWithTrailingZero",
                                                    {"--series", "PVC SPN 10", "--diameter", "110.0"},
                                                    "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ",
                                                    "Zadana średnica rury : 110 [mm]"},
                                           FormCase{"DiameterWithAComma",
                                                    {"--series", "PVC SPN 10", "--diameter", "125,5"},
                                                    "Typ rury : PVC - PVC SPN 10  (uszcz. trójw.) ",
                                                    "Zadana średnica rury : 125.5 [mm]"}),
                         [](const ::testing::TestParamInfo<FormCase> &info) { return std::string(info.param.name); });

// The input "125.5" with a dot is accepted under the Polish locale, and the output uses commas.
// The C-locale output must equal the Polish one with every comma turned into a dot, so the block
// may contain no comma besides decimal ones.
TEST(CliSize, PolishLocaleWritesDecimalCommasAsTheWindowDoes)
{
    WorkDir k;
    const QStringList args{"size", "--series", "PVC SPN 10", "--diameter", "125.5", "--length", "100", "--flow", "1"};
    const RunResult pl = k.run(args, kLocalePL);
    ASSERT_EQ(pl.code, 0) << pl.err.toStdString();
    const QStringList lines = QString::fromUtf8(pl.out).split(u'\n');
    EXPECT_TRUE(lines.contains("Zadana średnica rury : 125,5 [mm]")) << pl.out.toStdString();
    EXPECT_TRUE(lines.contains("Chropowatość : 0,01 [mm]")) << pl.out.toStdString();

    const RunResult c = k.run(args, kLocaleC);
    ASSERT_EQ(c.code, 0);
    EXPECT_EQ(c.out, QString::fromUtf8(pl.out).replace(u',', u'.').toUtf8());
}

// Without --name, the block uses "Odcinek nr 1" as the section's name.
TEST(CliSize, DefaultNameIsTheWindowsFirstProposal)
{
    WorkDir k;
    const RunResult w = k.run(searchArgs("100", "1", "50"));
    ASSERT_EQ(w.code, 0);
    EXPECT_TRUE(QString::fromUtf8(w.out).split(u'\n').contains("Nazwa odcinka projektowego : Odcinek nr 1"));
}

// out is matched with startsWith, so "" accepts any stdout. errorContains is read only when code
// is 2.
struct Invocation {
    const char *name;
    QStringList args;
    int code;
    const char *out;                      ///< what standard output begins with (UTF-8)
    const char *errorContains = nullptr;  ///< for usage errors: part of the one line
};

void PrintTo(const Invocation &w, std::ostream *os)
{
    *os << w.name;
}

class CliInvocation : public ::testing::TestWithParam<Invocation> {};

// Status 2 marks a usage error. Then stdout is empty and stderr is one line that starts with
// "korvena-cli: ", ends with the help hint and contains the case's fragment. Every other status
// requires an empty stderr.
TEST_P(CliInvocation, AnswersHelpVersionAndUsageErrors)
{
    const Invocation &p = GetParam();
    WorkDir k;
    const RunResult w = k.run(p.args);
    EXPECT_EQ(w.code, p.code);
    EXPECT_TRUE(w.out.startsWith(p.out)) << w.out.toStdString();
    if (p.code == 2) {
        EXPECT_TRUE(w.out.isEmpty());
        // One line: what is wrong, then where to look.
        EXPECT_EQ(w.err.count(u'\n'), 1) << w.err.toStdString();
        EXPECT_TRUE(w.err.startsWith("korvena-cli: ")) << w.err.toStdString();
        EXPECT_TRUE(w.err.endsWith("; pomoc: korvena-cli --help\n")) << w.err.toStdString();
        EXPECT_TRUE(w.err.contains(QString::fromUtf8(p.errorContains))) << w.err.toStdString();
    } else {
        EXPECT_EQ(w.err, "");
    }
}

// "--help" after a command still prints usage, but as the value of --name it is taken as text.
// "-5" after --length is a value, not an option. The "--opt=value" form works. Giving --flow
// twice, an extra positional argument, or a second input file to batch or catalogue is a usage
// error that quotes the offending word.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliInvocation,
    ::testing::Values(
        Invocation{"Help", {"--help"}, 0, "Użycie:\n  korvena-cli size "},
        Invocation{"HelpAfterACommand", {"batch", "--help"}, 0, "Użycie:\n"},
        Invocation{"Version", {"--version"}, 0, "korvena-cli 2.07\n"},
        Invocation{"HelpAsAValueIsAValue", searchArgs("100", "1", "50", {"--name", "--help"}), 0,
                   "\nNazwa odcinka projektowego : --help\n"},
        Invocation{"NegativeLengthIsAValue", chosenArgs("40", "-5", "1"), 0, "\nNazwa odcinka"},
        Invocation{"EqualsForm",
                   {"size", "--series=PE 100 SDR 11", "--length=100", "--flow=1", "--max-loss=50"},
                   0,
                   "\nNazwa odcinka"},
        Invocation{"NoCommand", {}, 2, "", "brak polecenia"},
        Invocation{"UnknownCommand", {"dobierz"}, 2, "", "„dobierz”"},
        Invocation{"UnknownOption", searchArgs("1", "1", "1", {"--diametre", "32"}), 2, "", "„--diametre”"},
        Invocation{"OptionOfAnotherCommand", {"batch", "in.csv", "--flow", "1"}, 2, "", "„--flow”"},
        Invocation{"ValueMissing", {"size", "--series"}, 2, "", "„--series”"},
        Invocation{"RequiredOptionMissing", {"size", "--series", "PE 100 SDR 11", "--length", "1"}, 2, "", "„--flow”"},
        Invocation{"OptionTwice", searchArgs("1", "1", "1", {"--flow", "2"}), 2, "", "„--flow”"},
        Invocation{"StrayArgument", searchArgs("1", "1", "1", {"32"}), 2, "", "„32”"},
        Invocation{"BatchWithoutInput", {"batch", "-o", "out.csv"}, 2, "", "batch"},
        Invocation{"BatchWithTwoInputs", {"batch", "a.csv", "b.csv"}, 2, "", "„b.csv”"},
        Invocation{"CatalogueWithTwoFiles", {"catalogue", "a.dat", "b.dat"}, 2, "", "„b.dat”"}),
    [](const ::testing::TestParamInfo<Invocation> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::test
