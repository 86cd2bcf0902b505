// The calculation's decision flow shared by the window and the command line:
// which messages, in which order, and when a result may be stored.
#include "cli/clirun.h"
#include "core/catalogue/catalogue.h"
#include "core/sizing/calculation.h"
#include "core/texts.h"

namespace korvena::test {
namespace {

// One set of inputs for CalculateSection. itemIndex 0 searches the series, -1 means no diameter
// was chosen, and 5 lies past the series' entries.
struct DecisionCase {
    const char *name;
    int itemIndex;  ///< 0 searches the PE series
    double L, Q, hmax;
    bool petla;
    bool results;    ///< result texts to show
    bool obliczone;  ///< storable
    std::vector<Message> messages;
};

void PrintTo(const DecisionCase &p, std::ostream *os)
{
    *os << p.name;
}

class Decisions : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decisions, MessagesAndStorability)
{
    const DecisionCase &p = GetParam();
    const CatalogueLoad catalogue = ParseCatalogue(kCliCatalogue);
    const SeriesRecords pe = FindSeries(catalogue.rtab, catalogue.rtab_max, "PE 100 SDR 11", u'.');
    // The height limit is passed only when searching. A chosen diameter is calculated with no
    // limit.
    const CalculationInputs inputs{p.L, p.Q, p.itemIndex == 0 ? std::optional(p.hmax) : std::nullopt};
    const Calculation o = CalculateSection(catalogue.rtab, pe.records, p.itemIndex, inputs, p.petla, u',');
    // Q is given in l/s and must come back in m3/s: for example, 1 becomes 0.001.
    EXPECT_EQ(o.Q, p.Q * 0.001);
    EXPECT_EQ(o.results.has_value(), p.results);
    EXPECT_EQ(o.obliczone, p.obliczone);
    // Messages are compared in order, so the no-pipe error must come before the slope notice.
    EXPECT_EQ(o.messages, p.messages);
}

const Message kNoPipe{MessageKind::Error, texts::kNoPipeFits};
const Message kSlope{MessageKind::Information, texts::kSlopeOver300};
const Message kNoChoice{MessageKind::Error, texts::kNoDiameterChosen};

// With petla set, the messages disappear and a result above 300 stays storable. Without it, that
// result is shown but withdrawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decisions,
    ::testing::Values(DecisionCase{"SearchFindsAPipe", 0, 100, 1, 50, false, true, true, {}},
                      DecisionCase{"Above300IsShownButWithdrawn", 2, 1000, 1, 0, false, true, false, {kSlope}},
                      DecisionCase{"WhileSteppingAbove300StaysStorable", 2, 1000, 1, 0, true, true, true, {}},
                      DecisionCase{
                          "NoFitThenTheLastPipesWarning", 0, 1000, 100, 1, false, false, false, {kNoPipe, kSlope}},
                      DecisionCase{"WhileSteppingNoFitSaysNothing", 0, 1000, 100, 1, true, false, false, {}},
                      DecisionCase{"TypedOverDiameter", -1, 1000, 1, 0, false, false, false, {kNoChoice}},
                      DecisionCase{"EntryBeyondTheSeries", 5, 1000, 1, 0, false, false, false, {kNoChoice}}),
    [](const ::testing::TestParamInfo<DecisionCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::test
