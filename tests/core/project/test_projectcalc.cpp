// The installation project's calculation: the design-flow formulas, the sums
// over the tree, the sizing, the local losses, the critical path and the
// supply, with one small building worked through by hand; and the three
// outputs written from one result.
#include "core/catalogue/catalogue.h"
#include "core/project/outlets.h"
#include "core/project/projectcalc.h"
#include "core/sizing/water.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <string>

namespace korvena::project {
namespace {

namespace t = texts::project;

// ---------------------------------------------------------------- fixtures

/// Two series of roughness 0.01 mm: "PE 100 SDR 11" with Dz/Dw 20/16,
/// 25/20.4, 32/26 and 40/32.6 mm; "PE 80 SDR 11" with the same pipes but
/// listed largest first (40, 20, 32), so that catalogue order and bore order
/// differ.
const CatalogueLoad &Catalogue()
{
    static const CatalogueLoad load = ParseCatalogue("\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                                                     "20,2.0,0.01,\"A-20\"\r\n"
                                                     "25,2.3,0.01,\"A-25\"\r\n"
                                                     "32,3.0,0.01,\"A-32\"\r\n"
                                                     "40,3.7,0.01,\"A-40\"\r\n"
                                                     "\"RURTYP\",\"PE 80 SDR 11\"\r\n"
                                                     "40,3.7,0.01,\"B-40\"\r\n"
                                                     "20,2.0,0.01,\"B-20\"\r\n"
                                                     "32,3.0,0.01,\"B-32\"\r\n"
                                                     "\"END\"\r\n");
    return load;
}

const QString kSeries = QStringLiteral("PE 100 SDR 11");

Section MakeSection(const char *id, const char *parent, double length = 1, double rise = 0)
{
    Section s;
    s.id = QString::fromUtf8(id);
    if (parent)
        s.parent = QString::fromUtf8(parent);
    s.name = QStringLiteral("Odcinek ") + s.id;
    s.series = kSeries;
    s.length = length;
    s.rise = rise;
    return s;
}

const QString &Basin()
{
    return t::kOutletBasinMixerDN15;  // 0.07 l/s cold and hot, 0.1 MPa
}

/// The small building worked through in HandExample: a connection "1"
/// feeding a riser "2" up to a flat "3", and a garden tap "4".
///
///   1 Przyłącze: automatic diameter, L 10 m, rise 1 m, sum of zeta 2
///   ├─ 2 Pion: Dz 25 chosen, L 6 m, rise 6 m, local losses 20 % of h_lin
///   │  └─ 3 Mieszkanie: automatic, L 4 m, no rise, no local losses; a basin
///   │       mixer (0.07 l/s, 0.1 MPa), a cistern (0.13 l/s, 0.05 MPa), a
///   │       shower mixer (0.15 l/s, 0.1 MPa), a sink mixer (0.07 l/s, 0.1 MPa)
///   └─ 4 Kran ogrodowy: automatic, L 3 m, rise 0.5 m; a tap without aerator
///          DN15 (0.3 l/s, 0.05 MPa) and a constant extra flow of 0.1 l/s
///
/// Residential, cold water at 10 degrees C, velocity limit 1.5 m/s.
Project HandProject()
{
    Project p;
    p.name = QStringLiteral("Dom przy Polnej");
    p.author = QStringLiteral("Jan Kowalski");
    Section s1 = MakeSection("1", nullptr, 10, 1);
    s1.name = QStringLiteral("Przyłącze");
    s1.local = {LocalLossKind::Zeta, 2};
    Section s2 = MakeSection("2", "1", 6, 6);
    s2.name = QStringLiteral("Pion");
    s2.diameter = 25;
    s2.local = {LocalLossKind::Percent, 20};
    Section s3 = MakeSection("3", "2", 4, 0);
    s3.name = QStringLiteral("Mieszkanie");
    s3.outlets = {
        {Basin(), 1}, {t::kOutletCisternDN15, 1}, {t::kOutletShowerMixerDN15, 1}, {t::kOutletSinkMixerDN15, 1}};
    Section s4 = MakeSection("4", "1", 3, 0.5);
    s4.name = QStringLiteral("Kran ogrodowy");
    s4.outlets = {{t::kOutletTapDN15, 1}};
    s4.extraFlow = 0.1;
    p.sections = {s1, s2, s3, s4};
    return p;
}

// ---------------------------------------------------------------- formulas

struct FlowCase {
    const char *what;
    const char *building;
    double sumQn;
    double largestQn;
    double expected;  // worked out apart from the program
};

void PrintTo(const FlowCase &c, std::ostream *os)
{
    *os << c.what;
}

class DesignFlowTable : public testing::TestWithParam<FlowCase> {};

TEST_P(DesignFlowTable, GivesTheStandardsFlow)
{
    const FlowCase &c = GetParam();
    const DesignFlowRule *rule = FindDesignFlowRule(QString::fromUtf8(c.building));
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(DesignFlow(*rule, c.sumQn, c.largestQn), c.expected, 1e-12) << c.what;
}

// 0.682 S^0.45 - 0.14, 1.7 S^0.21 - 0.7 and 0.4 S^0.54 + 0.48 evaluated apart.
INSTANTIATE_TEST_SUITE_P(
    Formulas, DesignFlowTable,
    testing::Values(FlowCase{"residential, small outlets", "residential", 0.42, 0.15, 0.3215795456566156},
                    FlowCase{"residential, every q_n below 0.5", "residential", 3, 0.49, 0.9781213476295513},
                    FlowCase{"residential, one q_n of 0.5 switches formula", "residential", 3, 0.5, 1.4411366474229348},
                    FlowCase{"residential, sum 20 is still the first branch", "residential", 20, 0.15,
                             2.48571673836467},
                    FlowCase{"residential, sum above 20", "residential", 20.5, 0.15, 2.5056583322334838},
                    FlowCase{"residential, sum 25", "residential", 25, 0.3, 2.642076011684339},
                    FlowCase{"office, q_n of 0.5 keeps the first branch", "office", 3, 0.5, 0.9781213476295513},
                    FlowCase{"office, sum 20", "office", 20, 1.0, 2.48571673836467},
                    FlowCase{"office, sum above 20", "office", 20.5, 0.15, 2.5236526196361977},
                    FlowCase{"office, sum 25", "office", 25, 1.0, 2.754822923512058},
                    // The formula below the largest single outlet: that outlet's flow.
                    FlowCase{"clamped up to the largest outlet", "residential", 0.3, 0.3, 0.3},
                    FlowCase{"one small outlet draws its own flow", "office", 0.07, 0.07, 0.07},
                    // 1.7 0.6^0.21 - 0.7 = 0.827 is more than the outlets together.
                    FlowCase{"clamped down to the sum", "residential", 0.6, 0.6, 0.6},
                    FlowCase{"no outlets", "residential", 0, 0, 0}, FlowCase{"no outlets, office", "office", 0, 0, 0}),
    [](const testing::TestParamInfo<FlowCase> &info) { return "Case" + std::to_string(info.index); });

// ---------------------------------------------------------------- tree sums

TEST(ProjectCalc, SumsOutletsAndExtraFlowsOverTheSubtree)
{
    // R ── A (basin x2, extra 0.05) ── B (tap DN25, count 0; basin x1; extra 0.1)
    //   └─ C (fixed flow 0.9; basin x3)
    Project p;
    Section r = MakeSection("R", nullptr);
    Section a = MakeSection("A", "R");
    a.outlets = {{Basin(), 2}};
    a.extraFlow = 0.05;
    Section b = MakeSection("B", "A");
    b.outlets = {{t::kOutletTapDN25, 0}, {Basin(), 1}};  // no tap: it must not switch the formula
    b.extraFlow = 0.1;
    Section c = MakeSection("C", "R");
    c.outlets = {{Basin(), 3}};
    c.fixedFlow = 0.9;
    p.sections = {r, a, b, c};
    const DesignFlowRule &rule = *FindDesignFlowRule(QStringLiteral("residential"));

    const ProjectResult res = CalculateProject(p, Catalogue());
    ASSERT_EQ(res.sections.size(), 4u);
    const SectionResult &R = res.sections[0], &A = res.sections[1], &B = res.sections[2], &C = res.sections[3];
    EXPECT_NEAR(B.sumQn, 0.07, 1e-15);
    EXPECT_NEAR(A.sumQn, 0.21, 1e-15);
    EXPECT_NEAR(C.sumQn, 0.21, 1e-15);
    EXPECT_NEAR(R.sumQn, 0.42, 1e-15);
    EXPECT_EQ(R.largestQn, 0.07);
    EXPECT_NEAR(A.extraFlow, 0.15, 1e-15);
    EXPECT_NEAR(R.extraFlow, 0.15, 1e-15);
    // B: one basin draws its own 0.07, plus its 0.1.
    EXPECT_NEAR(B.flow, 0.17, 1e-15);
    EXPECT_NEAR(A.flow, DesignFlow(rule, 0.21, 0.07) + 0.15, 1e-15);
    // The fixed flow stands for its own section only; R sums C's outlets.
    EXPECT_EQ(C.flow, 0.9);
    EXPECT_TRUE(C.fixedFlow);
    EXPECT_NEAR(R.flow, 0.3215795456566156 + 0.15, 1e-12);
}

TEST(ProjectCalc, HotWaterSumsTheHotFlowsOnly)
{
    Project p;
    p.water = Water::Hot;
    Section r = MakeSection("R", nullptr);
    r.outlets = {{t::kOutletShowerMixerDN15, 2}, {t::kOutletCisternDN15, 1}, {t::kOutletTapDN25, 1}};
    p.sections = {r};
    const ProjectResult res = CalculateProject(p, Catalogue());
    EXPECT_NEAR(res.sections[0].sumQn, 0.3, 1e-15);
    EXPECT_EQ(res.sections[0].largestQn, 0.15);  // the DN25 tap draws no hot water
}

TEST(ProjectCalc, OwnOutletTypesAndUnknownOnes)
{
    Project p;
    p.outletTypes = {{Basin(), 0.2, 0.2, 0.1}, {QStringLiteral("Hydrant"), 1.0, 0, 0.2}};
    Section r = MakeSection("R", nullptr);
    r.outlets = {{Basin(), 1}, {QStringLiteral("Hydrant"), 1}, {QStringLiteral("Nie ma takiego"), 5}};
    p.sections = {r};
    const SectionResult res = CalculateProject(p, Catalogue()).sections[0];
    EXPECT_NEAR(res.sumQn, 1.2, 1e-15);
    EXPECT_EQ(res.largestQn, 1.0);
    EXPECT_TRUE(res.flags.has(SectionFlag::UnknownOutlet));
}

// ---------------------------------------------------------------- sizing

struct SizingCase {
    const char *what;
    const char *series;
    std::optional<double> diameter;
    double flow;        // the section's fixed flow [l/s]
    double expectedDz;  // 0: not sized
    std::set<SectionFlag> flags;
};

void PrintTo(const SizingCase &c, std::ostream *os)
{
    *os << c.what;
}

class SizingTable : public testing::TestWithParam<SizingCase> {};

TEST_P(SizingTable, ChoosesThePipe)
{
    const SizingCase &c = GetParam();
    Project p;
    Section s = MakeSection("1", nullptr, 10);
    s.series = QString::fromUtf8(c.series);
    s.diameter = c.diameter;
    s.fixedFlow = c.flow;
    p.sections = {s};
    const SectionResult r = CalculateProject(p, Catalogue()).sections[0];
    EXPECT_EQ(r.dz, c.expectedDz) << c.what;
    EXPECT_EQ(r.sized(), c.expectedDz > 0) << c.what;
    for (const SectionFlag f : kSectionFlags)
        EXPECT_EQ(r.flags.has(f), c.flags.count(f) == 1) << c.what << ": " << SectionFlagName(f).toStdString();
    if (r.sized()) {
        const double D = r.dw / 1000;
        EXPECT_NEAR(r.velocity, c.flow / 1000 / (std::numbers::pi * D * D / 4), 1e-12) << c.what;
    }
}

using F = SectionFlag;
// Velocities at 0.3 l/s: 1.492 m/s in Dw 16, 0.918 in Dw 20.4; at 2 l/s
// 2.396 m/s in the largest bore, 32.6 mm.
INSTANTIATE_TEST_SUITE_P(
    Pipes, SizingTable,
    testing::Values(
        SizingCase{"auto, just within the limit", "PE 100 SDR 11", std::nullopt, 0.3, 20, {}},
        SizingCase{"auto, just over it in the smallest", "PE 100 SDR 11", std::nullopt, 0.31, 25, {}},
        SizingCase{"auto, smallest bore, not the first listed", "PE 80 SDR 11", std::nullopt, 0.5, 32, {}},
        SizingCase{"auto, none within the limit",
                   "PE 100 SDR 11",
                   std::nullopt,
                   2.0,
                   40,
                   {F::NoPipeWithinLimit, F::OverVelocity}},
        SizingCase{"auto, none within, largest not listed last",
                   "PE 80 SDR 11",
                   std::nullopt,
                   2.0,
                   40,
                   {F::NoPipeWithinLimit, F::OverVelocity}},
        SizingCase{"chosen, within the limit", "PE 100 SDR 11", 32, 0.5, 32, {}},
        SizingCase{"chosen, over the limit", "PE 100 SDR 11", 20, 0.5, 20, {F::OverVelocity}},
        SizingCase{"chosen, not in the series", "PE 100 SDR 11", 33, 0.5, 0, {F::UnknownDiameter, F::NotSized}},
        SizingCase{"no flow, auto", "PE 100 SDR 11", std::nullopt, 0, 0, {F::NotSized}},
        SizingCase{"no flow, chosen", "PE 100 SDR 11", 25, 0, 0, {F::NotSized}},
        SizingCase{"unknown series", "PE 100 SDR 17", std::nullopt, 0.5, 0, {F::UnknownSeries, F::NotSized}}),
    [](const testing::TestParamInfo<SizingCase> &info) { return "Case" + std::to_string(info.index); });

TEST(ProjectCalc, LaminarFlowTakes64OverRe)
{
    Project p;
    Section s = MakeSection("1", nullptr, 10);
    s.fixedFlow = 0.01;  // 0.012 m/s in Dw 32.6: Re about 300
    s.diameter = 40;
    p.sections = {s};
    const SectionResult r = CalculateProject(p, Catalogue()).sections[0];
    ASSERT_LT(r.reynolds, kLaminarLimit);
    EXPECT_DOUBLE_EQ(r.lambda, 64 / r.reynolds);
    EXPECT_DOUBLE_EQ(r.unitLoss, 1000 * r.lambda / (r.dw / 1000) * r.velocity * r.velocity / (2 * kGravity));
}

// ---------------------------------------------------------------- local losses

struct LocalCase {
    LocalLossKind kind;
    double value;
};

class LocalLossTable : public testing::TestWithParam<LocalCase> {};

TEST_P(LocalLossTable, AddsToTheFrictionLoss)
{
    const LocalCase &c = GetParam();
    Project p;
    Section s = MakeSection("1", nullptr, 12, 2);
    s.fixedFlow = 0.5;
    s.diameter = 25;  // v = 1.5297 m/s
    s.local = {c.kind, c.value};
    p.sections = {s};
    const SectionResult r = CalculateProject(p, Catalogue()).sections[0];
    const double v = r.velocity;
    const double expected = c.kind == LocalLossKind::Zeta ? c.value * v * v / (2 * 9.81) : c.value / 100 * r.hLin;
    EXPECT_NEAR(r.hLin, r.unitLoss * 12 / 1000, 1e-12);
    EXPECT_NEAR(r.hLocal, expected, 1e-12);
    EXPECT_DOUBLE_EQ(r.dh, r.hLin + r.hLocal);
    EXPECT_DOUBLE_EQ(r.head, 2 + r.dh);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LocalLossTable,
                         testing::Values(LocalCase{LocalLossKind::Zeta, 0}, LocalCase{LocalLossKind::Zeta, 3.5},
                                         LocalCase{LocalLossKind::Percent, 0}, LocalCase{LocalLossKind::Percent, 20}));

// ---------------------------------------------------------------- the hand example

TEST(ProjectCalc, HandExample)
{
    // Water at 10 degrees C: nu = 1.3062974e-6 m2/s (the water model's).
    //
    // Sums and flows (residential, every q_n below 0.5):
    //   3: S = 0.07 + 0.13 + 0.15 + 0.07 = 0.42 l/s, largest 0.15;
    //      q = 0.682 0.42^0.45 - 0.14 = 0.321580 l/s (within [0.15, 0.42])
    //   2: the same sums, q = 0.321580 l/s
    //   4: S = 0.3; 0.682 0.3^0.45 - 0.14 = 0.256724 is below the tap's own
    //      0.3, so q = 0.3, + 0.1 extra = 0.4 l/s
    //   1: S = 0.72, largest 0.3; 0.682 0.72^0.45 - 0.14 = 0.448280, + 0.1
    //      extra of 4 = 0.548280 l/s
    // Pipes (v = 4 q / (pi Dw^2), limit 1.5 m/s):
    //   1: Dw 16 gives 2.73, Dw 20.4 1.68, Dw 26 1.03268 m/s -> Dz 32
    //   2: Dz 25 chosen, v = 0.983871 m/s
    //   3: Dw 16 gives 1.60 -> Dz 25, v = 0.983871 m/s
    //   4: Dw 16 gives 1.99 -> Dz 25, v = 1.223798 m/s
    // Friction (Colebrook-White, k 0.01 mm), i = lambda v^2 / (2 g Dw):
    //   1: Re 20554.03, lambda 0.0265437, i 55.4908 permille, h_lin = 0.554908 m,
    //      h_local = 2 v^2 / 2g = 0.108708 m, dh = 0.663617 m
    //   2: Re 15364.78, lambda 0.0285522, i 69.0536, h_lin = 0.414321 m,
    //      h_local = 20 % = 0.082864 m, dh = 0.497186 m
    //   3: the same pipe and flow, h_lin = 0.276214 m = dh
    //   4: Re 19111.64, lambda 0.0271913, i 101.7468, h_lin = dh = 0.305240 m
    // Heads from the connection (rise + dh along the way):
    //   1: 1 + 0.663617 = 1.663617; 2: + 6 + 0.497186 = 8.160802;
    //   3: + 0.276214 = 8.437017; 4: 1.663617 + 0.5 + 0.305240 = 2.468857 m
    // Outlets (1 MPa = 1e6 / (1000 9.81) = 101.9368 m):
    //   in 3 with 0.1 MPa: 8.437017 + 10.193680 = 18.630697 m (the basin
    //   mixer, listed first of the three); the cistern 13.53 m; the tap in 4
    //   2.468857 + 5.096840 = 7.5657 m.
    // Critical: the basin mixer in 3, path 1-2-3, 18.630697 m = 182.7671 kPa
    // = 0.1827671 MPa. Available 0.2 MPa = 20.387360 m: reserve 1.756664 m.
    // (The figures below were worked out apart from the program, at its nu.)
    Project p = HandProject();
    p.supplyPressure = 0.2;
    const ProjectResult res = CalculateProject(p, Catalogue());
    EXPECT_NEAR(res.viscosity, 1.3062974e-6, 1e-13);

    struct Expected {
        double sumQn, flow, dz, v, re, lambda, i, hLin, hLocal, head;
    };
    const Expected expected[] = {
        {0.72, 0.5482798839170326, 32, 1.0326799257188912, 20554.03170507755, 0.026543747721748, 55.49084775341134,
         0.5549084775341133, 0.10870823944778538, 1.6636167169818987},
        {0.42, 0.3215795456566156, 25, 0.9838710935889318, 15364.77864024419, 0.028552152297086023, 69.05356158138987,
         0.4143213694883392, 0.08286427389766785, 8.160802360367907},
        {0.42, 0.3215795456566156, 25, 0.9838710935889318, 15364.77864024419, 0.028552152297086023, 69.05356158138987,
         0.27621424632555946, 0, 8.437016606693465},
        {0.3, 0.4, 25, 1.2237981014371042, 19111.63672909817, 0.027191313154425533, 101.74675361612968,
         0.30524026084838907, 0, 2.4688569778302876},
    };
    ASSERT_EQ(res.sections.size(), 4u);
    const auto near = [](double value, double expected) {
        return std::abs(value - expected) <= 1e-12 * std::abs(expected) + 1e-15;
    };
    for (std::size_t n = 0; n < 4; ++n) {
        const SectionResult &r = res.sections[n];
        const Expected &e = expected[n];
        SCOPED_TRACE("section " + std::to_string(n + 1));
        EXPECT_PRED2(near, r.sumQn, e.sumQn);
        EXPECT_PRED2(near, r.flow, e.flow);
        EXPECT_EQ(r.dz, e.dz);
        EXPECT_PRED2(near, r.velocity, e.v);
        EXPECT_PRED2(near, r.reynolds, e.re);
        EXPECT_PRED2(near, r.lambda, e.lambda);
        EXPECT_PRED2(near, r.unitLoss, e.i);
        EXPECT_PRED2(near, r.hLin, e.hLin);
        EXPECT_PRED2(near, r.hLocal, e.hLocal);
        EXPECT_PRED2(near, r.head, e.head);
        EXPECT_TRUE(r.flags.empty());
    }
    ASSERT_TRUE(res.critical);
    EXPECT_EQ(res.critical->section, 2);
    EXPECT_EQ(res.critical->outlet, Basin());
    EXPECT_EQ(res.critical->path, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(res.critical->headM, 18.630696525144025, 1e-12);
    EXPECT_NEAR(res.critical->kPa, 182.76713291166288, 1e-11);
    EXPECT_NEAR(res.critical->MPa, 0.18276713291166288, 1e-14);
    ASSERT_TRUE(res.supply);
    EXPECT_NEAR(res.supply->availableM, 20.387359836901122, 1e-12);
    EXPECT_NEAR(res.supply->reserveM, 20.387359836901122 - 18.630696525144025, 1e-12);
    EXPECT_TRUE(res.supply->sufficient);
}

// ---------------------------------------------------------------- critical path and supply

struct SupplyCase {
    std::optional<double> supplyMPa;
    double meterLoss;
    bool present;
    bool sufficient;
};

class SupplyTable : public testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyTable, ComparesTheRequiredHead)
{
    const SupplyCase &c = GetParam();
    Project p = HandProject();
    p.supplyPressure = c.supplyMPa;
    p.meterLoss = c.meterLoss;
    const ProjectResult res = CalculateProject(p, Catalogue());
    ASSERT_TRUE(res.critical);
    EXPECT_NEAR(res.critical->headM, 18.630696525144025 + c.meterLoss, 1e-12);
    ASSERT_EQ(res.supply.has_value(), c.present);
    if (c.present) {
        EXPECT_DOUBLE_EQ(res.supply->reserveM, *c.supplyMPa * kMetresPerMPa - res.critical->headM);
        EXPECT_EQ(res.supply->sufficient, c.sufficient);
    }
}

INSTANTIATE_TEST_SUITE_P(Balances, SupplyTable,
                         testing::Values(SupplyCase{std::nullopt, 0, false, false},
                                         SupplyCase{0.2, 0, true, true},        // 20.39 m against 18.63 m
                                         SupplyCase{0.2, 2.5, true, false},     // the meter's 2.5 m tips it
                                         SupplyCase{0.15, 0, true, false},      // 15.29 m
                                         SupplyCase{0.1828, 0, true, true},     // 18.634 m: 3 mm to spare
                                         SupplyCase{0.1827, 0, true, false}));  // 18.624 m: 7 mm short

TEST(ProjectCalc, EqualHeadsGoToTheFirstOutletInTreeOrder)
{
    // Tree order R, Y, X, X1 (siblings in the list's order), while the list
    // has X1 before Y. X1 has no length or rise, so X1 and Y need the same
    // head: Y, first in tree order, is critical.
    Project p;
    Section r = MakeSection("R", nullptr, 5);
    Section x1 = MakeSection("X1", "X", 0);
    x1.outlets = {{Basin(), 1}};
    Section y = MakeSection("Y", "R", 3);
    y.outlets = {{Basin(), 1}};
    Section x = MakeSection("X", "R", 3);
    p.sections = {r, x1, y, x};
    const ProjectResult res = CalculateProject(p, Catalogue());
    EXPECT_EQ(res.tree.order, (std::vector<int>{0, 2, 3, 1}));
    ASSERT_EQ(res.sections[1].head, res.sections[2].head);
    ASSERT_TRUE(res.critical);
    EXPECT_EQ(res.critical->section, 2);
    EXPECT_EQ(res.critical->path, (std::vector<int>{0, 2}));
}

TEST(ProjectCalc, OutletsWithoutTheProjectsWaterAreNeverCritical)
{
    // Hot water: the tap and the cistern draw none; only the shower counts,
    // though the tap is further up.
    Project p = HandProject();
    p.water = Water::Hot;
    const ProjectResult res = CalculateProject(p, Catalogue());
    ASSERT_TRUE(res.critical);
    EXPECT_EQ(res.critical->section, 2);
    EXPECT_EQ(res.critical->outlet, Basin());

    p.sections[2].outlets.clear();
    p.sections[3].outlets = {{t::kOutletTapDN15, 1}};
    p.supplyPressure = 0.3;
    const ProjectResult none = CalculateProject(p, Catalogue());
    EXPECT_FALSE(none.critical);
    EXPECT_FALSE(none.supply);
}

TEST(ProjectCalc, AFaultyTreeIsCalculatedAsFarAsItGoes)
{
    // Two roots, a cycle (C <-> D, E below it), an unknown parent and a
    // doubled identifier: no loop, no crash, the rest flagged detached.
    Project p;
    Section r = MakeSection("R", nullptr);
    r.fixedFlow = 0.2;
    Section r2 = MakeSection("R2", nullptr);
    Section c = MakeSection("C", "D");
    Section d = MakeSection("D", "C");
    Section e = MakeSection("E", "C");
    e.outlets = {{Basin(), 1}};
    Section orphan = MakeSection("O", "nobody");
    Section a = MakeSection("A", "R");
    a.outlets = {{Basin(), 1}};
    Section twin = MakeSection("A", "R");  // its children would go to the first A
    p.sections = {r, r2, c, d, e, orphan, a, twin};
    const ProjectResult res = CalculateProject(p, Catalogue());
    EXPECT_EQ(res.tree.root, 0);
    EXPECT_EQ(res.tree.order, (std::vector<int>{0, 6, 7}));
    for (const int i : {1, 2, 3, 4, 5})
        EXPECT_TRUE(res.sections[static_cast<std::size_t>(i)].flags.has(SectionFlag::Detached)) << i;
    EXPECT_NEAR(res.sections[0].sumQn, 0.07, 1e-15);
    ASSERT_TRUE(res.critical);
    EXPECT_EQ(res.critical->section, 6);

    Project empty;
    EXPECT_FALSE(CalculateProject(empty, Catalogue()).critical);
    Project rootless;
    rootless.sections = {c, d};
    EXPECT_EQ(CalculateProject(rootless, Catalogue()).tree.order.size(), 0u);
}

TEST(ProjectCalc, UnknownBuildingSumsWithoutSimultaneity)
{
    Project p = HandProject();
    p.building = QStringLiteral("hospital");
    const ProjectResult res = CalculateProject(p, Catalogue());
    EXPECT_NEAR(res.sections[0].flow, 0.72 + 0.1, 1e-15);
    EXPECT_TRUE(res.sections[0].flags.has(SectionFlag::UnknownBuilding));
}

// ---------------------------------------------------------------- outputs

TEST(ProjectOutputs, JsonHasExactlyTheKeysAndTheUnroundedNumbers)
{
    Project p = HandProject();
    p.supplyPressure = 0.2;
    p.sections[3].fixedFlow = 0;  // not sized
    p.sections[2].name = QStringLiteral("Mieszkanie \"A\" \\ łazienka\n\t2");
    const ProjectResult res = CalculateProject(p, Catalogue());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(ProjectResultJson(p, res, Catalogue()), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonObject root = doc.object();
    EXPECT_EQ(root.keys(), (QStringList{"critical", "nu_m2s", "sections", "supply"}));
    EXPECT_EQ(root["nu_m2s"].toDouble(), res.viscosity);
    const QJsonArray sections = root["sections"].toArray();
    ASSERT_EQ(sections.size(), 4);
    const QStringList sectionKeys{"catalogue_no", "dh_m",      "dw_mm",  "dz_mm",      "flags", "flow_ls",
                                  "h_lin_m",      "h_local_m", "head_m", "i_permille", "id",    "lambda",
                                  "name",         "parent",    "re",     "sum_qn_ls",  "v_ms"};
    QStringList sorted = sectionKeys;
    sorted.sort();
    for (const QJsonValue &s : sections)
        EXPECT_EQ(s.toObject().keys(), sorted);
    const QJsonObject first = sections[0].toObject();
    EXPECT_TRUE(first["parent"].isNull());
    EXPECT_EQ(first["name"].toString(), QStringLiteral("Przyłącze"));
    EXPECT_EQ(first["catalogue_no"].toString(), QStringLiteral("A-32"));
    EXPECT_EQ(first["dw_mm"].toDouble(), 26.0);
    EXPECT_EQ(first["lambda"].toDouble(), res.sections[0].lambda);  // every bit
    EXPECT_EQ(first["head_m"].toDouble(), res.sections[0].head);
    EXPECT_EQ(sections[1].toObject()["parent"].toString(), QStringLiteral("1"));
    EXPECT_EQ(sections[2].toObject()["name"].toString(), p.sections[2].name);
    const QJsonObject unsized = sections[3].toObject();
    EXPECT_TRUE(unsized["dz_mm"].isNull());
    EXPECT_TRUE(unsized["v_ms"].isNull());
    EXPECT_EQ(unsized["flags"].toArray(), QJsonArray{"not_sized"});
    const QJsonObject critical = root["critical"].toObject();
    EXPECT_EQ(critical.keys(),
              (QStringList{"outlet", "path", "required_head_m", "required_kpa", "required_mpa", "section"}));
    EXPECT_EQ(critical["section"].toString(), QStringLiteral("3"));
    EXPECT_EQ(critical["outlet"].toString(), Basin());
    EXPECT_EQ(critical["path"].toArray(), (QJsonArray{"1", "2", "3"}));
    EXPECT_EQ(critical["required_head_m"].toDouble(), res.critical->headM);
    const QJsonObject supply = root["supply"].toObject();
    EXPECT_EQ(supply.keys(), (QStringList{"available_mpa", "reserve_m", "sufficient"}));
    EXPECT_TRUE(supply["sufficient"].toBool());

    p.supplyPressure.reset();
    EXPECT_TRUE(QJsonDocument::fromJson(ProjectResultJson(p, CalculateProject(p, Catalogue()), Catalogue()))
                    .object()["supply"]
                    .isNull());
}

TEST(ProjectOutputs, CsvIsWindows1250WithTheSeparatorAndQuotedFields)
{
    Project p = HandProject();
    p.sections[1].name = QStringLiteral("Pion; klatka \"A\"");
    const ProjectResult res = CalculateProject(p, Catalogue());
    const QByteArray bytes = ProjectCsvBytes(p, res, Catalogue(), u',');
    auto decode = QStringDecoder("windows-1250");
    const QString text = decode(bytes);
    ASSERT_FALSE(decode.hasError());
    EXPECT_TRUE(bytes.contains("Przy\xb3\xb9"
                               "cze"));  // "Przyłącze" in Windows-1250
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);  // header, four sections, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], t::kCsvHeader);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Dz_mm;Dw_mm")));
    EXPECT_EQ(lines[1].section(u';', 0, 8),
              QStringLiteral("1;;Przyłącze;PE 100 SDR 11;0,72;") + FormatGeneral(res.sections[0].flow, u',') +
                  QStringLiteral(";32;26;A-32"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2;1;\"Pion; klatka \"\"A\"\"\";")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral(";25;20,4;A-25;")));  // Dw with its decimals
}

TEST(ProjectOutputs, TextReportHasTheHeaderTableCriticalPathAndSupply)
{
    Project p = HandProject();
    p.supplyPressure = 0.15;
    const ProjectResult res = CalculateProject(p, Catalogue());
    const QString report = ProjectTextReport(p, res, Catalogue(), u',');
    EXPECT_TRUE(report.contains(t::kReportTitle.arg(p.name)));
    EXPECT_TRUE(report.contains(t::kReportAuthor.arg(p.author)));
    EXPECT_TRUE(report.contains(t::kBuildingResidential));
    EXPECT_TRUE(report.contains(QStringLiteral("ν = 1,3063 mm²/s")));
    EXPECT_TRUE(report.contains(QStringLiteral("    Mieszkanie")));  // two levels down
    EXPECT_TRUE(report.contains(t::kReportCriticalTitle.arg(Basin(), QStringLiteral("Mieszkanie"))));
    EXPECT_TRUE(report.contains(t::kReportRequired.arg("18,63", "182,8", "0,183")));
    EXPECT_TRUE(report.contains(t::kReportSupplyShort.arg("0,15", "15,29", "3,34")));
}

}  // namespace
}  // namespace korvena::project
