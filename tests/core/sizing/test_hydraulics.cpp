// SetLambda (literal, fast, fast from a stop hint) and the evaluation of one pipe.
#include "core/sizing/hydraulics.h"
#include "core/text/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace korvena {
namespace {

using detail::LambdaStepD;
using detail::LambdaX;

// Bit-for-bit equality, NaN included.
::testing::AssertionResult SameBits(double a, double b)
{
    if (std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (diff " << (a - b) << ")";
}

/// The step k (1 .. kLambdaTableSteps) with LambdaX(k) + 0.01 == x, as the
/// loop's result is made; 0 when x is no such value (beyond the table, or
/// inputs outside the domain).
int StopOf(double x)
{
    if (!(x >= 3.0 && x < 3.0 + 0.01 * (detail::kLambdaTableSteps + 2)))
        return 0;
    // X(k) is 3 + 0.01 k but for the drift of the additions, far below a step.
    const int near = static_cast<int>(std::lround((x - 3.01) * 100));
    for (int k = std::max(near - 2, 1); k <= std::min(near + 2, detail::kLambdaTableSteps); ++k) {
        if (std::bit_cast<uint64_t>(LambdaX(k) + 0.01) == std::bit_cast<uint64_t>(x))
            return k;
    }
    return 0;
}

/// Starting points for the hinted solver: none, absurd ones (below 1, far
/// beyond the table, the ends of int), the table's ends and the steps around
/// `stop`, where an off-by-one in the search would show.
std::vector<int> Hints(int stop)
{
    constexpr int N = detail::kLambdaTableSteps;
    std::vector<int> h = {kNoStopHint, -1, -1000, INT_MIN, 1, 2, N / 2, N - 1, N, N + 1, 100000, INT_MAX};
    for (int d = -4; d <= 4; ++d)
        h.push_back(stop + d);
    return h;
}

/// Q > 0, D > 0, r >= 0, all finite: where the fast solver searches (and
/// writes its hint); elsewhere it runs the loop.
bool Searched(double Q, double r, double D)
{
    return Q > 0 && r >= 0 && D > 0 && std::isfinite(Q) && std::isfinite(r) && std::isfinite(D);
}

/// SetLambdaFast from every hint of Hints gives `expected` bit for bit, and
/// writes back the step where the loop stops when it searched and that step
/// lies in the table.
::testing::AssertionResult FastFromEveryHint(double Q, double r, double D, double expected)
{
    const int stop = Searched(Q, r, D) ? StopOf(expected) : 0;
    for (const int start : Hints(stop)) {
        int hint = start;
        const double got = SetLambdaFast(Q, r, D, hint);
        if (!SameBits(got, expected))
            return ::testing::AssertionFailure() << "from hint " << start << ": " << got << " vs " << expected;
        if (stop > 0 && hint != stop)
            return ::testing::AssertionFailure() << "from hint " << start << ": wrote " << hint << ", stop " << stop;
    }
    return ::testing::AssertionSuccess();
}

Rura Pipe(double dwMm, double kMm)
{
    Rura r;
    r.Dz = dwMm;
    r.Dw = dwMm;
    r.k = kMm;
    return r;
}

TEST(SetLambda, WorkedExample)
{
    // Q = 1 l/s, Dw = 20.4 mm, k = 0.01 mm: 3.33.
    const double x = SetLambdaLiteral(0.001, 0.00001, 0.0204);
    EXPECT_NEAR(x, 3.33, 1e-9);
    EXPECT_TRUE(SameBits(SetLambdaFast(0.001, 0.00001, 0.0204), x));
}

/// The friction term as the plain stepped loop finds it, floor and all.
double SteppedLoop(double Q, double r, double D)
{
    double x = 3.0;
    double d = 100.0;
    while (d > x) {
        d = 5.287 - std::log10(D * x / Q + 52200 * r / D);
        x = x + 0.01;
    }
    return x + 0.01;
}

/// The Colebrook-White solution with the same constants, in long double.
long double ColebrookX(long double Q, long double r, long double D)
{
    long double x = 5;
    for (int it = 0; it < 200; ++it)
        x = 5.287L - std::log10(D * x / Q + 52200.0L * r / D);
    return x;
}

// Where the loop's first d is not above 3.01 it stops at its floor, 3.02,
// and SetLambda returns just that; the friction term of the evaluation is
// there the root of the same equation to the last bits. Just on the other
// side, and everywhere else, both are the loop's own result, bit for bit.
// Both solvers alike, from every hint.
TEST(SetLambda, AtTheFloorTheFrictionTermIsTheExactRoot)
{
    struct Case {
        double Q, r, D;  // m3/s, m, m
        bool floor;
    };
    // D 0.1 m, r 0.01 mm: the first d is 3.01 at Q = 0.3 / (10^2.277 - 5.22),
    // about 1.6305 l/s.
    const Case cases[] = {
        {0.0016, 1e-5, 0.1, true},    {0.00163, 1e-5, 0.1, true},
        {0.001631, 1e-5, 0.1, false}, {0.00166, 1e-5, 0.1, false},
        {0.001, 1e-5, 1, true},       {0.01, 1e-3, 0.1, true},  // steel 114.3 x 7.15, k 1 mm
        {0.01, 1e-3, 0.1143, true},   {1e-3, 0.0, 2.0, true},
        {0.5, 1e-4, 0.1, false},      {0.001, 1e-5, 0.0204, false},
        {2.0, 2e-3, 2.0, false},      {1e-3, 2e-3, 2.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "Q " << c.Q << " r " << c.r << " D " << c.D);
        const double literal = SetLambdaLiteral(c.Q, c.r, c.D);
        EXPECT_TRUE(SameBits(literal, SteppedLoop(c.Q, c.r, c.D)));
        EXPECT_TRUE(FastFromEveryHint(c.Q, c.r, c.D, literal));
        EXPECT_EQ(SameBits(literal, kSetLambdaFloor), c.floor);
        const double term = FrictionTerm(c.Q, c.r, c.D);
        EXPECT_TRUE(SameBits(FrictionTermFromSetLambda(c.Q, c.r, c.D, literal), term));
        for (const int start : Hints(StopOf(literal))) {
            int hint = start;
            EXPECT_TRUE(SameBits(FrictionTerm(c.Q, c.r, c.D, hint), term)) << start;
        }
        if (c.floor) {
            const long double exact = ColebrookX(c.Q, c.r, c.D);
            EXPECT_NEAR(term, static_cast<double>(exact), 4e-15 * term);
            EXPECT_LE(term, 3.01 + 1e-12);
        } else {
            EXPECT_TRUE(SameBits(term, literal));
        }
    }
}

// The smallest value SetLambda can return, for 1 l/s in a smooth pipe of 1 m.
TEST(SetLambda, SmallestValue)
{
    EXPECT_NEAR(SetLambdaLiteral(0.001, 0.00001, 1), 3.02, 1e-12);
    EXPECT_TRUE(SameBits(SetLambdaFast(0.001, 0.00001, 1), kSetLambdaFloor));
}

// Inputs outside the equation's reach keep the loop's floor: no positive
// root (a roughness above 3.71 diameters), and no number at all.
TEST(SetLambda, AtTheFloorWithoutARootTheLoopsValue)
{
    const double floor = kSetLambdaFloor;
    EXPECT_TRUE(SameBits(FrictionTerm(0.01, 0.5, 0.1), floor));
    EXPECT_TRUE(SameBits(FloorRoot(-1, 0.1, 1, floor), floor));
    EXPECT_TRUE(SameBits(FloorRoot(0.01, std::numeric_limits<double>::quiet_NaN(), 1, floor), floor));
    EXPECT_TRUE(SameBits(FloorRoot(1e-300, 1e300, 0, floor), floor));  // D / Q beyond the doubles
}

TEST(SetLambda, TableIsTheLoopsOwnSequence)
{
    double x = 3.0;
    for (int k = 0; k <= detail::kLambdaTableSteps; ++k) {
        ASSERT_TRUE(SameBits(LambdaX(k), x)) << k;
        x = x + 0.01;
    }
    // Repeated addition drifts from 3 + 0.01 k: the table must not be "fixed".
    EXPECT_NE(LambdaX(1000), 13.0);
}

TEST(SetLambda, FastEqualsLiteralOverADenseGrid)
{
    std::vector<double> flowsLps;
    for (int q = 1; q <= 2000; q += (q < 20 ? 1 : q < 200 ? 7 : 61))
        flowsLps.push_back(q);
    flowsLps.push_back(2000);
    for (double q = 1.0; q < 2000; q *= 1.61)
        flowsLps.push_back(q);  // non-integer flows too
    std::vector<double> dwMm;
    for (double d = 5; d <= 2000; d *= 1.09)
        dwMm.push_back(d);
    dwMm.push_back(2000);
    const double kMm[] = {0, 0.0015, 0.007, 0.01, 0.05, 0.1, 0.25, 0.5, 1, 1.5, 2};
    long count = 0;
    for (double q : flowsLps) {
        for (double dw : dwMm) {
            for (double k : kMm) {
                const double Q = q * 0.001, D = dw / 1000, r = k / 1000;
                const double literal = SetLambdaLiteral(Q, r, D);
                ASSERT_TRUE(SameBits(SetLambdaFast(Q, r, D), literal)) << "Q=" << Q << " D=" << D << " r=" << r;
                ASSERT_TRUE(FastFromEveryHint(Q, r, D, literal)) << "Q=" << Q << " D=" << D << " r=" << r;
                ++count;
            }
        }
    }
    EXPECT_GT(count, 50000);
}

TEST(SetLambda, LargestResultOfTheDomainIsWellInsideTheTable)
{
    // Largest x: the most flow through the narrowest smooth pipe.
    const double x = SetLambdaLiteral(2.0, 0.0, 0.005);
    EXPECT_LT(x, 7.2);
    EXPECT_LT(x, LambdaX(detail::kLambdaTableSteps) / 1.8);
}

TEST(SetLambda, BoundaryWhereDEqualsXToTheLastBit)
{
    // For a table step j, solve d(X[j-1]) = X[j] for Q, then scan Q ulp by
    // ulp around it: log10's output moves by less than an ulp of d per ulp
    // of Q, so some Q gives d == x exactly, and its neighbours d just above
    // and just below. The hinted solver is started at and around j too.
    int exactHits = 0;
    const double dwMm[] = {5, 16.2, 20.4, 110, 630, 2000};
    const double kMm[] = {0, 0.01, 2};
    for (double dw : dwMm) {
        for (double k : kMm) {
            const double D = dw / 1000, r = k / 1000;
            for (int j = 2; j < detail::kLambdaTableSteps; j += 37) {
                const long double arg = std::pow(10.0L, 5.287L - LambdaX(j)) - 52200.0L * r / D;
                if (!(arg > 0))
                    continue;
                const double Qc = static_cast<double>(D * static_cast<long double>(LambdaX(j - 1)) / arg);
                if (!(Qc > 0) || !std::isfinite(Qc))
                    continue;
                double Q = Qc;
                for (int n = 0; n < 150; ++n)
                    Q = std::nextafter(Q, 0.0);
                for (int n = 0; n < 300; ++n, Q = std::nextafter(Q, 1e300)) {
                    if (LambdaStepD(Q, r, D, LambdaX(j - 1)) == LambdaX(j))
                        ++exactHits;
                    const double literal = SetLambdaLiteral(Q, r, D);
                    ASSERT_TRUE(SameBits(SetLambdaFast(Q, r, D), literal))
                        << "Q=" << Q << " D=" << D << " r=" << r << " j=" << j;
                    ASSERT_TRUE(FastFromEveryHint(Q, r, D, literal))
                        << "Q=" << Q << " D=" << D << " r=" << r << " j=" << j;
                }
            }
        }
    }
    EXPECT_GT(exactHits, 50);
}

TEST(SetLambda, ArgumentBoundsAgreeWithLog10)
{
    // The fast search decides d > X[j] from the log10's argument outside a
    // narrow band; this library's log10 must agree at the band's very edges
    // (and a little further out) for every step.
    for (int j = 1; j <= detail::kLambdaTableSteps; ++j) {
        const auto band = detail::LambdaBand(j);
        ASSERT_LT(band.goesBelow, band.stopsAbove) << j;
        for (const double a :
             {std::nextafter(band.goesBelow, 0.0), band.goesBelow * (1 - 1e-12), band.goesBelow * (1 - 1e-6)})
            ASSERT_GT(5.287 - std::log10(a), LambdaX(j)) << "j=" << j << " a=" << a;
        for (const double a :
             {std::nextafter(band.stopsAbove, 1e300), band.stopsAbove * (1 + 1e-12), band.stopsAbove * (1 + 1e-6)})
            ASSERT_LT(5.287 - std::log10(a), LambdaX(j)) << "j=" << j << " a=" << a;
        // The band holds the crossing itself, and is no wider than it must be.
        const double crossing = std::pow(10.0, 5.287 - LambdaX(j));
        ASSERT_LT(band.goesBelow, crossing);
        ASSERT_GT(band.stopsAbove, crossing);
        ASSERT_LT(band.stopsAbove / band.goesBelow, 1 + 1e-8);
    }
}

TEST(SetLambda, BeyondTheTable)
{
    // Tiny diameters push x past the precomputed steps: the loop takes over.
    for (double D : {1e-6, 1e-9, 1e-12, 1e-20}) {
        for (double Q : {0.001, 2.0}) {
            const double literal = SetLambdaLiteral(Q, 0.0, D);
            EXPECT_TRUE(SameBits(SetLambdaFast(Q, 0.0, D), literal)) << D;
            EXPECT_TRUE(FastFromEveryHint(Q, 0.0, D, literal)) << D;
        }
    }
    EXPECT_GT(SetLambdaFast(2.0, 0.0, 1e-20), LambdaX(detail::kLambdaTableSteps));
    // Past the table the hint is left at its end, where the next such pipe
    // starts its loop at once.
    int hint = 7;
    SetLambdaFast(2.0, 0.0, 1e-20, hint);
    EXPECT_EQ(hint, detail::kLambdaTableSteps);
}

TEST(SetLambda, OutsideTheDomain)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][3] = {
        {0, 0.00001, 0.02},       {0.001, 0.00001, 0},      {0.001, 0, 0},        {-0.001, 0.00001, 0.02},
        {0.001, -0.001, 0.02},    {0.001, 0.00001, -0.02},  {nan, 0.00001, 0.02}, {0.001, nan, 0.02},
        {0.001, 0.00001, nan},    {inf, 0.00001, 0.02},     {0.001, inf, 0.02},   {0.001, 0.00001, inf},
        {1e300, 0.00001, 1e-300}, {1e-300, 0.00001, 1e300}, {-2, 0, -0.005},
    };
    for (const auto &c : cases) {
        const double literal = SetLambdaLiteral(c[0], c[1], c[2]);
        EXPECT_TRUE(SameBits(SetLambdaFast(c[0], c[1], c[2]), literal)) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_TRUE(FastFromEveryHint(c[0], c[1], c[2], literal)) << c[0] << " " << c[1] << " " << c[2];
        // Where the loop itself runs, the hint is left for the next pipe.
        int hint = 250;
        SetLambdaFast(c[0], c[1], c[2], hint);
        if (!Searched(c[0], c[1], c[2])) {
            EXPECT_EQ(hint, 250) << c[0] << " " << c[1] << " " << c[2];
        }
    }
    // Where the loop would never end (d stays +inf), the fast one says inf.
    EXPECT_EQ(SetLambdaFast(1e300, 0.0, 1e-300), inf);
    int hint = 3;
    EXPECT_EQ(SetLambdaFast(1e300, 0.0, 1e-300, hint), inf);
}

TEST(SetLambda, WithinOneStepOfTheExactSolution)
{
    // The loop returns two steps beyond the last x it used, which lies within
    // one step below the fixed point: x* + 0.01 <= result < x* + 0.03; at
    // its floor the friction term is the fixed point itself.
    for (double q = 1; q <= 2000; q *= 1.37) {
        for (double dw = 5; dw <= 2000; dw *= 1.29) {
            for (double k : {0.0, 0.01, 0.1, 2.0}) {
                const double Q = q * 0.001, D = dw / 1000, r = k / 1000;
                const long double exact = ColebrookX(Q, r, D);
                const long double got = SetLambdaFast(Q, r, D);
                if (SameBits(SteppedLoop(Q, r, D), LambdaX(1) + 0.01)) {
                    EXPECT_NEAR(FrictionTerm(Q, r, D), exact, 1e-14L) << Q << " " << D << " " << r;
                    continue;
                }
                EXPECT_GE(got - exact, 0.0099L) << Q << " " << D << " " << r;
                EXPECT_LT(got - exact, 0.0301L) << Q << " " << D << " " << r;
            }
        }
    }
}

TEST(EvaluatePipe, WorkedExample)
{
    // Q = 1 l/s, L = 1000 m, Dw = 20.4 mm, k = 0.01 mm.
    const PipeEvaluation o = EvaluatePipe(Pipe(20.4, 0.01), 0.001, 1000);
    EXPECT_NEAR(o.x, 3.33, 1e-9);
    EXPECT_EQ(FormatFixed(o.i, 5, 2, u'.'), QStringLiteral("527.34"));
    EXPECT_EQ(FormatFixed(o.h, 5, 2, u'.'), QStringLiteral("527.34"));
    EXPECT_EQ(FormatFixed(o.v, 5, 2, u'.'), QStringLiteral("3.06"));
    EXPECT_EQ(FormatFixed(o.i, 5, 2, u','), QStringLiteral("527,34"));
}

TEST(EvaluatePipe, FormulasAsWritten)
{
    const double Q = 0.0005, L = 100;
    const PipeEvaluation o = EvaluatePipe(Pipe(26.2, 0.01), Q, L);
    const double D = 26.2 / 1000;
    EXPECT_EQ(o.i, (20.66 / std::pow(D, 5)) * ((Q / o.x) * (Q / o.x)));
    EXPECT_DOUBLE_EQ(o.v, Q / (std::numbers::pi * D * D / 4));
    EXPECT_EQ(o.h, o.i * L / 1000);
    // Darcy-Weisbach with lambda = 1 / (4 x^2), g = 9.81: i = 1000 * 8 lambda Q^2 / (pi^2 g D^5).
    const double lambda = 1 / (4 * o.x * o.x);
    const double dw = 1000 * 8 * lambda * Q * Q / (std::numbers::pi * std::numbers::pi * 9.81 * std::pow(D, 5));
    EXPECT_NEAR(o.i / dw, 1.0, 0.001);
}

::testing::AssertionResult SameEvaluation(const PipeEvaluation &a, const PipeEvaluation &b)
{
    for (const auto field : {&PipeEvaluation::x, &PipeEvaluation::i, &PipeEvaluation::h, &PipeEvaluation::v}) {
        if (!SameBits(a.*field, b.*field))
            return SameBits(a.*field, b.*field);
    }
    return ::testing::AssertionSuccess();
}

TEST(EvaluatePipe, CarriedHintAndLiteralLoopChangeNothing)
{
    // Pipes one after another at one flow, as a search runs through a series
    // (rising diameters, then a jump back to a rough small one): with the hint
    // carried from pipe to pipe, and with the friction term of the literal
    // loop, each gives the bits of a fresh evaluation.
    std::vector<Rura> series;
    for (int k = 0; k < 60; ++k)
        series.push_back(Pipe(16.2 + 7.3 * k, 0.01));
    series.push_back(Pipe(10, 2));
    series.push_back(Pipe(1500, 0));
    for (const double Q : {0.001, 0.05, 2.0}) {
        int hint = kNoStopHint;
        for (const Rura &pipe : series) {
            const PipeEvaluation fresh = EvaluatePipe(pipe, Q, 250);
            EXPECT_TRUE(SameEvaluation(EvaluatePipe(pipe, Q, 250, hint), fresh)) << Q << " " << pipe.Dw;
            const double r = pipe.k / 1000;
            const double D = pipe.Dw / 1000;
            const double literal = FrictionTermFromSetLambda(Q, r, D, SetLambdaLiteral(Q, r, D));
            EXPECT_TRUE(SameEvaluation(EvaluateWithFrictionTerm(pipe, Q, 250, literal), fresh)) << Q << " " << pipe.Dw;
        }
    }
}

}  // namespace
}  // namespace korvena
