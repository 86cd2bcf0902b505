// The calculation's decision flow shared by the window and the command line:
// which messages, in which order, and when a result may be stored.
#include "core/catalogue.h"
#include "core/messages.h"
#include "core/obliczenie.h"
#include "uruchom.h"

namespace korvena::test {
namespace {

struct Przebieg {
    const char *nazwa;
    // Any other value selects an entry directly: -1 and 5 in the cases below select none.
    int itemIndex;  ///< 0 searches the PE series
    double L, Q, hmax;
    // When true the result is computed while stepping, and the cases show that the messages are
    // then suppressed.
    bool petla;
    bool wyniki;     ///< result texts to show
    bool obliczone;  ///< storable
    std::vector<Komunikat> komunikaty;
};

// Lets gtest print a case by its name rather than by the bytes of the struct.
void PrintTo(const Przebieg &p, std::ostream *os)
{
    *os << p.nazwa;
}

class Decyzje : public ::testing::TestWithParam<Przebieg> {};

TEST_P(Decyzje, MessagesAndStorability)
{
    const Przebieg &p = GetParam();
    const CatalogueLoad katalog = ParseCatalogue(katalogCli);
    const SeriesRecords pe = FindSeries(katalog.rtab, katalog.rtab_max, "PE 100 SDR 11", u'.');
    // The height limit is passed only when searching; a chosen entry gets std::nullopt.
    const DaneObliczenia dane{p.L, p.Q, p.itemIndex == 0 ? std::optional(p.hmax) : std::nullopt};
    const Obliczenie o = ObliczOdcinek(katalog.rtab, pe.records, p.itemIndex, dane, p.petla, u',');
    // The flow comes back scaled by 0.001: Q = 1 gives 0.001.
    EXPECT_EQ(o.Q, p.Q * 0.001);
    EXPECT_EQ(o.wyniki.has_value(), p.wyniki);
    EXPECT_EQ(o.obliczone, p.obliczone);
    EXPECT_EQ(o.komunikaty, p.komunikaty);
}

const Komunikat brakRury{RodzajKomunikatu::Blad, teksty::NieMoznaDobrac};
const Komunikat spadek{RodzajKomunikatu::Informacja, teksty::Spadek300};
const Komunikat bezWyboru{RodzajKomunikatu::Blad, teksty::NieWybranoSrednicy};

// The same entry above 300 is storable while stepping but withdrawn otherwise, and a failed search
// warns with two messages in that order only when not stepping.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Decyzje,
    ::testing::Values(
        Przebieg{"SearchFindsAPipe", 0, 100, 1, 50, false, true, true, {}},
        Przebieg{"Above300IsShownButWithdrawn", 2, 1000, 1, 0, false, true, false, {spadek}},
        Przebieg{"WhileSteppingAbove300StaysStorable", 2, 1000, 1, 0, true, true, true, {}},
        Przebieg{"NoFitThenTheLastPipesWarning", 0, 1000, 100, 1, false, false, false, {brakRury, spadek}},
        Przebieg{"WhileSteppingNoFitSaysNothing", 0, 1000, 100, 1, true, false, false, {}},
        Przebieg{"TypedOverDiameter", -1, 1000, 1, 0, false, false, false, {bezWyboru}},
        Przebieg{"EntryBeyondTheSeries", 5, 1000, 1, 0, false, false, false, {bezWyboru}}),
    [](const ::testing::TestParamInfo<Przebieg> &info) { return std::string(info.param.nazwa); });

TEST(Decyzje, AFailedCheckComputesNothing)
{
    const CatalogueLoad katalog = ParseCatalogue(katalogCli);
    // A default Kontrola is not ok, so the call must return without results, without a storable
    // result and without a single message.
    Kontrola k;  // not ok
    k.L = 100;
    k.Q = 1;
    const Obliczenie o = ObliczOdcinek(katalog.rtab, std::vector<int>{0, 1}, 1, k, false, u'.');
    EXPECT_FALSE(o.wyniki);
    EXPECT_FALSE(o.obliczone);
    EXPECT_TRUE(o.komunikaty.empty());
}

}  // namespace
}  // namespace korvena::test
