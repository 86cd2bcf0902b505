// The series overview: at the main window's water every row holds the main
// window's texts; at other temperatures the physics checked against values
// worked out here by other means; the chosen and the smallest fitting pipe;
// the refusals; the csv bytes; the nomogram's content.
#include "core/catalogue/catalogue.h"
#include "core/sizing/overview.h"
#include "core/sizing/section.h"
#include "core/sizing/water.h"
#include "core/text/codepage.h"
#include "core/texts.h"

#include "core/text/numbers.h"
#include "pipetable.h"
#include "support/colebrook.h"
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace korvena {
namespace {

CatalogueLoad SampleCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return ParseCatalogue(f.readAll());
}

// Dw 16.2, 20.4, 26.2 and 32.6 mm.
const auto kFour = PipeTable({{20, 1.9}, {25, 2.3}, {32, 2.9}, {40, 3.7}});
const std::vector<int> kAll = {0, 1, 2, 3};

OverviewInputs Inputs(double Q, double L, std::optional<double> hmax, double T = 10, VelocityBand band = {})
{
    OverviewInputs in;
    in.Q = Q;
    in.L = L;
    in.hmax = hmax;
    in.temperature = T;
    in.band = band;
    return in;
}

// The chosen row is the pipe the main window's search reports for the same
// length, flow and limit, at every temperature; the line under the table
// names the main window's unit loss exactly where it differs from the
// table's by more than 2 %: every series of the sample catalogue, flows
// across the window's range, both decimal separators.
TEST(Overview, ChosenIsTheMainWindowsPipeAtEveryTemperature)
{
    const CatalogueLoad catalogue = SampleCatalogue();
    ASSERT_FALSE(catalogue.entries.isEmpty());
    struct Case {
        QString flow;
        QString length;
        QString lossLimit;
        double temperature;
    };
    const std::vector<Case> cases = {{"1", "1000", "40", 10},  {"3", "120", "5", 1},    {"17.5", "250", "3", 10},
                                     {"250", "800", "12", 60}, {"2000", "50", "1", 10}, {"1", "100", "1.1", 10}};
    int notes = 0;
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        for (const QString &entry : catalogue.entries) {
            const SeriesRecords series =
                FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesNameFromEntry(entry), separator);
            for (const Case &c : cases) {
                SCOPED_TRACE((entry + u' ' + c.flow + u' ' + separator).toStdString());
                const Overview o = MakeOverview(
                    catalogue.rtab, series.records,
                    Inputs(c.flow.toDouble(), c.length.toDouble(), c.lossLimit.toDouble(), c.temperature), separator);
                ASSERT_EQ(o.rows.size(), series.records.size());
                const SectionOutcome search = SizeSection(
                    catalogue, {entry, QString(), c.length, c.flow, c.lossLimit, QStringLiteral("x")}, separator);
                ASSERT_EQ(o.chosen >= 0, search.results.has_value());
                const QString note = ChosenPipeNote(o, c.temperature, separator);
                if (o.chosen < 0) {
                    EXPECT_TRUE(note.isEmpty());
                    continue;
                }
                const OverviewRow &row = o.rows[static_cast<size_t>(o.chosen)];
                EXPECT_EQ(row.texts.E_Nrkat, search.results->E_Nrkat);
                const double window = ParseInput(search.results->E_sjedn).value();
                const bool differs = std::abs(window - row.evaluation.i) > 0.02 * row.evaluation.i;
                EXPECT_EQ(!note.isEmpty(), differs) << window << " " << row.evaluation.i;
                if (differs) {
                    EXPECT_TRUE(note.contains(search.results->E_sjedn)) << note.toStdString();
                    EXPECT_TRUE(note.contains(row.texts.E_sjedn)) << note.toStdString();
                    ++notes;
                }
            }
        }
    }
    EXPECT_GT(notes, 0);
}

// Kinematic viscosity [mm2/s] at 0.101325 MPa worked out from the IAPWS
// formulation of 2008 for the viscosity of water, with the density of the
// industrial formulation IAPWS-IF97 (region 1); both programmed apart from
// this code and checked against the check values their releases publish.
// The water model stays within 0.01 % of it (its density is Kell's).
TEST(Water, ViscosityFollowsIapws)
{
    const std::vector<std::pair<double, double>> reference = {
        {1, 1.73118},  {2, 1.67361},  {4, 1.56733},  {5, 1.51822},  {10, 1.30629},
        {15, 1.13859}, {20, 1.00340}, {25, 0.89266}, {30, 0.80070}, {40, 0.65785},
        {50, 0.55313}, {60, 0.47400}, {70, 0.41273}, {80, 0.36433}, {90, 0.32547}};
    for (const auto &[celsius, nu] : reference)
        EXPECT_NEAR(WaterViscosity(celsius) * 1e6, nu, nu * 1e-4) << celsius << " degrees C";
}

// Across 10 degrees C the rows change as little as the water does: the
// issue's cases at 9.99, 10 and 10.01 degrees C, each within 0.5 % of the
// unit loss worked out from the reference viscosity at 10 degrees C.
TEST(Overview, ContinuousAcrossTenDegrees)
{
    const CatalogueLoad catalogue = SampleCatalogue();
    struct Case {
        const char *series;
        int diameter;  ///< entry of the diameter list
        double Q;      ///< l/s
        double L;
        double hmax;
        bool belowLimit;  ///< h < hm at 10 degrees C
    };
    const Case cases[] = {
        {"PVC-U PN 10 ciśnieniowe klejone", 1, 0.3, 100, 5, true},
        {"PE 100 SDR 17 PN 10", 2, 0.5, 100, 1.1, false},  // exact h 1.105 m
    };
    constexpr double kNuAt10 = 1.30629e-6;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.series);
        const SeriesRecords series = FindSeries(catalogue.rtab, catalogue.rtab_max, QString::fromUtf8(c.series), u'.');
        ASSERT_GT(series.records.size(), static_cast<size_t>(c.diameter));
        const int row = c.diameter - 1;
        const Rura &pipe = catalogue.rtab[static_cast<size_t>(series.records[static_cast<size_t>(row)])];
        const double reference = test::ReferenceUnitLoss(c.Q, pipe.Dw, pipe.k, kNuAt10);
        for (const double T : {9.99, 10.0, 10.01}) {
            const Overview o = MakeOverview(catalogue.rtab, series.records, Inputs(c.Q, c.L, c.hmax, T), u'.');
            const OverviewRow &r = o.rows[static_cast<size_t>(row)];
            EXPECT_NEAR(r.evaluation.i, reference, reference * 0.005) << T;
            EXPECT_EQ(r.belowLimit, c.belowLimit) << T;
        }
    }
}

// Dz and Dw keep their decimals in the table and the csv, so that the unit
// loss worked out again from an exported row is the exported one: every
// series of the sample catalogue at a few flows and temperatures.
TEST(Overview, ExportedDiametersGiveTheExportedLoss)
{
    const CatalogueLoad catalogue = SampleCatalogue();
    int decimals = 0;
    for (const QString &entry : catalogue.entries) {
        const SeriesRecords series = FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesNameFromEntry(entry), u',');
        for (const auto &[Q, T] : {std::pair(0.7, 10.0), std::pair(12.0, 35.0), std::pair(300.0, 4.0)}) {
            const Overview o = MakeOverview(catalogue.rtab, series.records, Inputs(Q, 100, 5, T), u',');
            const QList<QByteArray> lines = OverviewCsvBytes(catalogue.rtab, o, u',').split('\n');
            ASSERT_EQ(lines.size(), static_cast<qsizetype>(o.rows.size()) + 2);
            for (size_t n = 0; n < o.rows.size(); ++n) {
                const QStringList f = cp1250::decode(lines[static_cast<qsizetype>(n) + 1].chopped(1)).split(u';');
                Rura read;
                read.Dw = ParseInput(f[1]).value();
                read.k = ParseInput(f[3]).value();
                const double i = EvaluateAtViscosity(read, Q / 1000, 100, o.viscosity).evaluation.i;
                EXPECT_EQ(FormatFixed(i, 5, 2, u','), f[4]) << f.join(u';').toStdString();
                EXPECT_EQ(o.rows[n].texts.E_Sred, f[0] + QStringLiteral(" / ") + f[1]);
                decimals += f[1].contains(u',') ? 1 : 0;
            }
        }
    }
    EXPECT_GT(decimals, 0);
    // Dz 25 SDR 11: Dw 20.4, not 20.
    const auto pipe = PipeTable({{25, 2.3}});
    const Overview o = MakeOverview(pipe, std::vector<int>{0}, Inputs(1, 100, 5), u',');
    EXPECT_EQ(o.rows[0].texts.E_Sred, QStringLiteral("25 / 20,4"));
}

// A shown h or v never contradicts its flag: where the usual two decimals
// would round across the limit, the digits that decide are shown.
TEST(Overview, ShownNumbersAgreeWithTheirFlags)
{
    struct Case {
        double v;  ///< the velocity aimed at [m/s], the band 0.5 .. 1.5
        const char *shown;
        bool inBand;
    };
    const Case cases[] = {
        {0.4996, "0.4996", false}, {0.49996, "0.49996", false}, {0.5004, "0.50", true}, {0.8, "0.80", true},
        {1.4996, "1.50", true},    {1.5004, "1.5004", false},   {2.0, "2.00", false},
    };
    const auto pipe = PipeTable({{32, 2.9}});
    const double D = pipe[0].Dw / 1000;
    for (const Case &c : cases) {
        const double Q = c.v * std::numbers::pi * D * D / 4 * 1000;
        const Overview o = MakeOverview(pipe, std::vector<int>{0}, Inputs(Q, 100, std::nullopt), u'.');
        EXPECT_EQ(o.rows[0].texts.E_v, QString::fromLatin1(c.shown)) << c.v;
        EXPECT_EQ(o.rows[0].inBand, c.inBand) << c.v;
    }
    // The total loss against hm: just below the limit shows below it.
    const Overview at = MakeOverview(pipe, std::vector<int>{0}, Inputs(0.5, 100, std::nullopt), u'.');
    const double h = at.rows[0].evaluation.h;
    for (const double hmax : {h + 0.0004, h - 0.0004, h + 0.004}) {
        const Overview o = MakeOverview(pipe, std::vector<int>{0}, Inputs(0.5, 100, hmax), u'.');
        const double shown = ParseInput(o.rows[0].texts.E_scalk).value();
        EXPECT_EQ(shown < hmax, o.rows[0].belowLimit) << o.rows[0].texts.E_scalk.toStdString() << " " << hmax;
    }
}

// At every temperature, 10 degrees C included: turbulent and transitional
// rows by the exact Colebrook-White equation, laminar ones by
// Hagen-Poiseuille, each worked out here from the viscosity.
TEST(Overview, EveryTemperatureFollowsThePhysics)
{
    struct Case {
        double T;
        double Q;  // l/s
        int record;
        Regime regime;
    };
    const std::vector<Case> cases = {
        {20, 0.5, 2, Regime::Turbulent},    {60, 0.5, 0, Regime::Turbulent},     {90, 2.0, 3, Regime::Turbulent},
        {5, 0.05, 0, Regime::Transitional}, {40, 0.01, 3, Regime::Laminar},      {1, 0.02, 0, Regime::Laminar},
        {10, 0.5, 1, Regime::Turbulent},    {10, 0.06, 1, Regime::Transitional}, {10, 0.02, 2, Regime::Laminar},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " C, " << c.Q << " l/s, pipe " << c.record);
        const Overview o = MakeOverview(kFour, kAll, Inputs(c.Q, 100, 5, c.T), u'.');
        const OverviewRow &row = o.rows[static_cast<size_t>(c.record)];
        const double nu = WaterViscosity(c.T);
        const double D = kFour[c.record].Dw / 1000;
        const double v = c.Q / 1000 / (std::numbers::pi * D * D / 4);
        const double Re = v * D / nu;
        EXPECT_EQ(row.regime, c.regime) << "Re " << Re;
        EXPECT_NEAR(row.reynolds, Re, Re * 1e-12);
        EXPECT_NEAR(row.evaluation.v, v, v * 1e-12);
        double i = 0;  // per mille
        if (c.regime == Regime::Laminar)
            i = 1000 * 32 * nu * v / (9.81 * D * D);
        else
            i = 1000 * test::BisectColebrook(Re, kFour[c.record].k / 1000, D) / D * v * v / (2 * 9.81);
        EXPECT_NEAR(row.evaluation.i, i, i * 1e-9);
        EXPECT_NEAR(row.evaluation.h, i * 100 / 1000, i * 1e-9);
    }
}

// The transitional band's ends: Re 2300 is transitional, 4000 turbulent.
TEST(Overview, RegimeBoundaries)
{
    const double nu = WaterViscosity(20);
    const double D = kFour[0].Dw / 1000;
    const auto flowFor = [&](double Re) { return Re * nu / D * std::numbers::pi * D * D / 4 * 1000; };
    const auto regimeAt = [&](double Re) {
        return MakeOverview(kFour, std::vector<int>{0}, Inputs(flowFor(Re), 100, 5, 20), u'.').rows[0].regime;
    };
    EXPECT_EQ(regimeAt(2299), Regime::Laminar);
    EXPECT_EQ(regimeAt(2301), Regime::Transitional);
    EXPECT_EQ(regimeAt(3999), Regime::Transitional);
    EXPECT_EQ(regimeAt(4001), Regime::Turbulent);
}

// The chosen pipe is the search's; the smallest fitting one also keeps its
// velocity in the band; without a limit only the band counts.
TEST(Overview, ChosenAndSmallestFitting)
{
    struct Case {
        std::optional<double> hmax;
        VelocityBand band;
        int chosen;
        int smallest;
    };
    // Q 0.5 l/s, L 100 m: losses about 46.07, 15.02, 4.50, 1.41 m;
    // velocities 2.43, 1.53, 0.93, 0.60 m/s.
    const std::vector<Case> cases = {
        {5, {0.5, 1.5}, 2, 2},   {5, {0.3, 0.8}, 2, 3},         {20, {0.5, 1.6}, 1, 1},
        {1, {0.5, 1.5}, -1, -1}, {std::nullopt, {1, 2}, -1, 1}, {std::nullopt, {3, 4}, -1, -1},
    };
    for (const Case &c : cases) {
        const Overview o = MakeOverview(kFour, kAll, Inputs(0.5, 100, c.hmax, 10, c.band), u'.');
        EXPECT_EQ(o.chosen, c.chosen);
        EXPECT_EQ(o.smallestFitting, c.smallest);
    }
    // A loss equal to the limit is passed over, as the main window does.
    const double h2 = EvaluatePipe(kFour[2], 0.0005, 100).h;
    EXPECT_EQ(MakeOverview(kFour, kAll, Inputs(0.5, 100, h2), u'.').chosen, 3);
}

// A pipe without a usable inner diameter is a row without numbers; it is
// never chosen.
TEST(Overview, InvalidPipeIsARowWithoutNumbers)
{
    auto t = kFour;
    t[1].Dw = 0;
    const Overview o = MakeOverview(t, kAll, Inputs(0.5, 100, 50), u'.');
    ASSERT_EQ(o.rows.size(), 4U);
    EXPECT_FALSE(o.rows[1].valid);
    EXPECT_TRUE(o.rows[1].texts.E_sjedn.isEmpty());
    EXPECT_EQ(o.chosen, 0);
}

TEST(Overview, InputsRefused)
{
    struct Case {
        OverviewInputs in;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {Inputs(0.05, 10, 1), true},  // below the main window's 1 l/s
        {Inputs(5000, 10, 1), true},  // above its 2000 l/s
        {Inputs(0, 10, 1), false},
        {Inputs(-1, 10, 1), false},
        {Inputs(1, 0, 1), false},
        {Inputs(1, 10, 0), false},
        {Inputs(1, 10, std::nullopt), true},
        {Inputs(1, 10, 1, 1), true},
        {Inputs(1, 10, 1, 90), true},
        {Inputs(1, 10, 1, 0.9), false},
        {Inputs(1, 10, 1, 90.1), false},
        {Inputs(1, 10, 1, 10, {1.5, 0.5}), false},
        {Inputs(1, 10, 1, 10, {0, 0}), true},
        {Inputs(1, 10, 1, 10, {-1, 1}), false},
        {Inputs(std::nan(""), 10, 1), false},
    };
    for (size_t n = 0; n < cases.size(); ++n)
        EXPECT_EQ(CheckOverviewInputs(cases[n].in).ok(), cases[n].accepted) << "case " << n;
}

// The export's conventions: Windows-1250, semicolons, CR LF; the numbers
// with the given separator.
TEST(Overview, CsvBytes)
{
    const Overview o = MakeOverview(kFour, kAll, Inputs(0.5, 100, 5, 40), u',');
    const QByteArray bytes = OverviewCsvBytes(kFour, o, u',');
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 6);  // header, four rows, nothing after the last CR LF
    EXPECT_EQ(lines[0], "Dz;Dw;nr_kat;k_mm;i_permille;h_m;v_ms;Re;regime;fits\r");
    EXPECT_TRUE(lines[5].isEmpty());
    const QStringList third = cp1250::decode(lines[3].chopped(1)).split(u';');
    ASSERT_EQ(third.size(), 10);
    EXPECT_EQ(third[0], QStringLiteral("32"));
    EXPECT_EQ(third[1], QStringLiteral("26,2"));
    EXPECT_EQ(third[2], QStringLiteral("N2"));
    EXPECT_EQ(third[3], QStringLiteral("0,01"));
    EXPECT_EQ(third[4], o.rows[2].texts.E_sjedn);
    EXPECT_TRUE(third[4].contains(u','));
    EXPECT_EQ(third[7], o.rows[2].reynoldsText);
    EXPECT_EQ(third[8], QStringLiteral("turbulentny"));
    EXPECT_EQ(third[9], QStringLiteral("tak"));
    EXPECT_EQ(cp1250::decode(lines[1].chopped(1)).split(u';')[9], QStringLiteral("nie"));
    // "przejściowy" is written in the code page: ś is one byte.
    const Overview slow = MakeOverview(kFour, kAll, Inputs(0.05, 100, 5, 5), u',');
    EXPECT_TRUE(OverviewCsvBytes(kFour, slow, u',')
                    .contains("przej\x9c"
                              "ciowy"));
}

// The nomogram: a line a pipe, five lines of equal velocity, whole decades
// around the flow and the allowed unit loss, the operating point on the
// chosen (or selected) pipe.
TEST(Nomogram, Content)
{
    const OverviewInputs in = Inputs(0.5, 100, 5);
    const Overview o = MakeOverview(kFour, kAll, in, u'.');
    const Nomogram m = MakeNomogram(kFour, o, in, -1, u'.');
    ASSERT_EQ(m.pipes.size(), 4U);
    EXPECT_EQ(m.pipes[2].label, QStringLiteral("32"));
    EXPECT_EQ(m.pipes[2].row, 2);
    EXPECT_EQ(m.velocities.size(), kNomogramVelocities.size());
    EXPECT_EQ(m.velocities[2].label, QStringLiteral("v = 1.5 m/s"));
    EXPECT_DOUBLE_EQ(m.qMin, 0.01);
    EXPECT_DOUBLE_EQ(m.qMax, 10);
    // The allowed unit loss, 1000 * 5 / 100 = 50 per mille: decades 0.1 .. 1000.
    EXPECT_DOUBLE_EQ(m.iMin, 0.1);
    EXPECT_DOUBLE_EQ(m.iMax, 1000);
    ASSERT_TRUE(m.allowed);
    EXPECT_DOUBLE_EQ(m.allowed->points.front().y(), 50);
    EXPECT_DOUBLE_EQ(m.allowed->points.back().y(), 50);
    ASSERT_TRUE(m.operatingPoint);
    EXPECT_DOUBLE_EQ(m.operatingPoint->x(), 0.5);
    EXPECT_DOUBLE_EQ(m.operatingPoint->y(), o.rows[2].evaluation.i);
    EXPECT_EQ(m.operatingRow, 2);
    const Nomogram selected = MakeNomogram(kFour, o, in, 3, u'.');
    EXPECT_DOUBLE_EQ(selected.operatingPoint->y(), o.rows[3].evaluation.i);
    EXPECT_EQ(selected.operatingRow, 3);
    // Without a limit and a selected row, no pipe and no point.
    const OverviewInputs free = Inputs(0.5, 100, std::nullopt);
    const Nomogram none = MakeNomogram(kFour, MakeOverview(kFour, kAll, free, u'.'), free, -1, u'.');
    EXPECT_EQ(none.operatingRow, -1);
    EXPECT_FALSE(none.operatingPoint);

    // Each pipe's line rises with the flow and passes through its row.
    for (const NomogramLine &line : m.pipes) {
        ASSERT_GT(line.points.size(), 10U);
        for (size_t n = 1; n < line.points.size(); ++n) {
            EXPECT_GT(line.points[n].x(), line.points[n - 1].x());
            EXPECT_GT(line.points[n].y(), line.points[n - 1].y());
        }
    }
    const double at = EvaluateAtViscosity(kFour[2], 0.0005, 100, o.viscosity).evaluation.i;
    EXPECT_DOUBLE_EQ(at, o.rows[2].evaluation.i);
    // A point of a velocity line is that velocity in its pipe.
    for (const QPointF &p : m.velocities[1].points) {
        bool onAPipe = false;
        for (int n : kAll) {
            const double D = kFour[n].Dw / 1000;
            if (std::abs(p.x() / 1000 / (std::numbers::pi * D * D / 4) - 1.0) < 1e-9)
                onAPipe = true;
        }
        EXPECT_TRUE(onAPipe) << p.x();
    }
}

// The inputs read from their texts, as the window and the command line give
// them: the first text that is not a number is named, numbers that cannot
// be computed are refused with the reason, and inputs not given keep their
// defaults.
TEST(OverviewInputTextsTest, ReadsTheNumbersOrNamesTheFirstFault)
{
    using Band = std::pair<QString, QString>;
    struct Case {
        const char *name;
        OverviewInputTexts texts;
        std::optional<OverviewInput> malformed;
        QString refusal;
    };
    const Case cases[] = {
        {"length", {"x", "y", {}, {}, {}}, OverviewInput::Length, texts::overview::kBadLength},
        {"flow", {"1", "", {}, {}, {}}, OverviewInput::Flow, texts::overview::kBadFlow},
        {"blank limit", {"1", "1", QString(" "), {}, {}}, OverviewInput::LossLimit, texts::overview::kBadLossLimit},
        {"temperature",
         {"1", "1", {}, QString("ciepła"), {}},
         OverviewInput::Temperature,
         texts::overview::kBadTemperature},
        {"band end",
         {"1", "1", {}, QString("10"), Band("0,5", "1..5")},
         OverviewInput::Band,
         texts::overview::kBadBand},
        {"zero length", {"0", "1", {}, {}, {}}, std::nullopt, texts::overview::kBadLength},
        {"cold water", {"1", "1", {}, QString("0,5"), {}}, std::nullopt, texts::overview::kBadTemperature},
        {"band reversed", {"1", "1", {}, {}, Band("2", "1")}, std::nullopt, texts::overview::kBadBand},
    };
    for (const Case &c : cases) {
        const auto read = ParseOverviewInputs(c.texts);
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.failure().malformed, c.malformed) << c.name;
        EXPECT_EQ(read.error(), c.refusal) << c.name;
        // Reading alone refuses only what is not a number.
        EXPECT_EQ(!ReadOverviewInputs(c.texts), c.malformed.has_value()) << c.name;
    }

    const auto read = ParseOverviewInputs({" 120", "2,5", QString("4.5"), QString("20"), Band("0,4", "1,6")});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->L, 120);
    EXPECT_EQ(read->Q, 2.5);
    EXPECT_EQ(read->hmax, 4.5);
    EXPECT_EQ(read->temperature, 20);
    EXPECT_EQ(read->band.min, 0.4);
    EXPECT_EQ(read->band.max, 1.6);

    const auto defaults = ParseOverviewInputs({"1", "1", {}, {}, {}});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->hmax);
    EXPECT_EQ(defaults->temperature, kReferenceTemperature);
    EXPECT_EQ(defaults->band.min, kVelocityBandMin);
    EXPECT_EQ(defaults->band.max, kVelocityBandMax);
}

}  // namespace
}  // namespace korvena
