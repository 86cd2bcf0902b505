// The friction term (the fixed-step search and an exact fast
// equivalent) and the evaluation of one pipe.
#include "core/sizing/hydraulics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace korvena {
namespace detail {

[[gnu::noinline]] double LambdaStepD(double Q, double r, double D, double x)
{
    return kColebrookTerm - std::log10(D * x / Q + kRoughnessFactor * r / D);
}

namespace {

using XTable = std::array<double, kLambdaTableSteps + 1>;

const XTable &Xs()
{
    static const XTable table = [] {
        XTable t{};
        double x = 3.0;
        for (int k = 0; k <= kLambdaTableSteps; ++k) {
            t[k] = x;
            x = x + 0.01;  // the loop's own repeated addition
        }
        return t;
    }();
    return table;
}

}  // namespace

double LambdaX(int k)
{
    return Xs()[std::clamp(k, 0, kLambdaTableSteps)];
}

namespace {

/// Half-width of the band of LambdaBand in log10 units. The computed d is
/// kColebrookTerm - log10(a) within the error of log10 (glibc: 2 ulps, under 4e-15
/// for a between 1e-9 and 1e3, where the bounds lie) and of the subtraction
/// (half an ulp of d, under 1e-15); the bounds' own subtraction and pow err
/// by as little. A margin of 1e-9 exceeds all that together 100,000 times.
constexpr double kBandLog10 = 1e-9;

using Bands = std::array<LambdaArgBand, kLambdaTableSteps + 1>;

const Bands &ArgBands()
{
    static const Bands bands = [] {
        Bands b{};
        const XTable &x = Xs();
        for (int j = 1; j <= kLambdaTableSteps; ++j) {
            // d > x[j] <=> log10(a) < kColebrookTerm - x[j], give or take the errors.
            const double edge = kColebrookTerm - x[j];
            b[j] = {std::pow(10.0, edge - kBandLog10), std::pow(10.0, edge + kBandLog10)};
        }
        b[0] = b[1];  // not a step; never used by the search
        return b;
    }();
    return bands;
}

}  // namespace

LambdaArgBand LambdaBand(int j)
{
    return ArgBands()[std::clamp(j, 1, kLambdaTableSteps)];
}

}  // namespace detail

namespace {

using detail::kColebrookTerm;
using detail::kRoughnessFactor;
using detail::LambdaStepD;

/// For finite d the loop cannot go on past x of about 330 (d <= kColebrookTerm -
/// log10 of the smallest positive double); beyond this only d = +inf keeps
/// it going, for ever.
constexpr double kNeverEnds = 1000.0;

/// The loop of SetLambdaLiteral from a given state, with the guard above.
double LoopFrom(double Q, double r, double D, double x, double d)
{
    while (d > x) {
        if (x > kNeverEnds)
            return std::numeric_limits<double>::infinity();
        d = LambdaStepD(Q, r, D, x);
        x = x + 0.01;
    }
    return x + 0.01;
}

/// log10 to about 1e-4, without a library call or a division: only used to
/// guess where the loop stops; the guess is then checked with the exact
/// expression, so its accuracy affects the speed only. v > 0 and finite.
double RoughLog10(double v)
{
    // v = m 2^e with m in [1, 2), then moved to [0.707, 1.414).
    const auto bits = std::bit_cast<uint64_t>(v);
    int e = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    double m = std::bit_cast<double>((bits & 0x000F'FFFF'FFFF'FFFFULL) | 0x3FF0'0000'0000'0000ULL);
    if (e == -1023)  // subnormal: good enough for a guess
        return -308.0;
    if (m > std::numbers::sqrt2) {
        m *= 0.5;
        ++e;
    }
    const double t = m - 1;  // -0.293 .. 0.415
    // ln(1 + t), Taylor to t^8.
    const double ln = t *
        (1 +
         t *
             (-1.0 / 2 +
              t * (1.0 / 3 + t * (-1.0 / 4 + t * (1.0 / 5 + t * (-1.0 / 6 + t * (1.0 / 7 + t * (-1.0 / 8))))))));
    return (ln + e * std::numbers::ln2) * (1 / std::numbers::ln10);
}

/// A guess of the step at which the loop stops, meant to be that step or the
/// one before (either costs the search two exact evaluations): the fixed
/// point of x = d(x), by two iterations and Aitken's extrapolation (d is
/// nearly linear over the few hundredths involved), shifted by the loop's
/// lag of one step and then by half a step down.
int GuessStop(double Q, double r, double D)
{
    const double a = D / Q;
    const double c = kRoughnessFactor * r / D;
    const double x0 = 5.2;
    const double arg0 = a * x0 + c;
    if (!(arg0 > 0) || !std::isfinite(arg0))
        return 1;
    const double x1 = kColebrookTerm - RoughLog10(arg0);
    const double arg1 = a * x1 + c;
    if (!(arg1 > 0) || !std::isfinite(arg1))
        return 1;
    const double x2 = kColebrookTerm - RoughLog10(arg1);
    const double d1 = x1 - x0;
    const double d2 = x2 - x1;
    const double x = d2 != d1 ? x2 - d2 * d2 / (d2 - d1) : x2;
    // The loop stops at the first step j with d(x_{j-1}) <= x_j, which is
    // 0.01 |d'| / (1 + |d'|) past the fixed point; |d'| <= 0.145 for x >= 3,
    // so 0.0006 is within 0.0008 of it.
    const double steps = (x + 0.0006 - 3.0) * 100 - 0.5;
    if (!(steps > 1))
        return 1;
    if (!(steps < detail::kLambdaTableSteps))
        return detail::kLambdaTableSteps;
    return static_cast<int>(std::ceil(steps));
}

}  // namespace

double FloorRoot(double Q, double D, double c, double floor)
{
    if (!(Q > 0 && D > 0 && c >= 0 && std::isfinite(Q) && std::isfinite(D) && std::isfinite(c)))
        return floor;
    // With log10(c) at or above kColebrookTerm the root is not positive: no
    // friction term at all. The pipe keeps the loop's floor.
    if (!(std::log10(c) < kColebrookTerm))
        return floor;
    // g(x) = x + log10(D x / Q + c) - kColebrookTerm rises and is concave,
    // negative near 0 and not negative at 3.01 (the loop's first d was not
    // above it). Newton's method from a point where g < 0 climbs to the root
    // without ever passing it, so it ends when a step no longer climbs.
    const auto g = [&](double x) { return x + std::log10(D * x / Q + c) - kColebrookTerm; };
    double x = 3.01;
    while (!(g(x) < 0)) {
        x *= 0.5;
        if (x == 0)  // D / Q beyond the doubles
            return floor;
    }
    for (int k = 0; k < kFloorRootIterations; ++k) {
        const double argument = D * x / Q + c;
        const double slope = 1 + D / Q / (argument * std::numbers::ln10);
        const double next = x - g(x) / slope;
        if (!(next > x))
            break;
        x = next;
    }
    return x;
}

double SetLambdaLiteral(double Q, double r, double D)
{
    double x = 3.0;
    double d = 100.0;
    while (d > x) {
        d = kColebrookTerm - std::log10(D * x / Q + kRoughnessFactor * r / D);
        x = x + 0.01;
    }
    return x + 0.01;
}

namespace {

/// SetLambdaFast with its roughness term c = kRoughnessFactor * r / D given.
double SetLambdaFastWithTerm(double Q, double r, double D, double c, int &stopHint)
{
    const bool monotone = Q > 0 && D > 0 && r >= 0 && std::isfinite(Q) && std::isfinite(D) && std::isfinite(r);
    if (!monotone)
        return LoopFrom(Q, r, D, 3.0, 100.0);

    // The loop checks d > x before step j (j = 1, 2, ...) with x = X[j-1]
    // and d = d(X[j-2]) (100 before the first); it stops before step j+1
    // when d(X[j-1]) <= X[j]. With Q, D > 0 and r >= 0, d falls as x grows
    // while X rises by 0.01 a step, so goes(j) = d(X[j-1]) > X[j] is true up
    // to some j and false after: the stop is the first j where it is false,
    // and the result is X[j] + 0.01. Any start in 1..N brackets it exactly;
    // the start only decides how many evaluations that takes.
    const auto &table = detail::Xs();
    auto X = [&table](int k) { return table[static_cast<std::size_t>(k)]; };
    constexpr int N = detail::kLambdaTableSteps;
    // d(X[j-1]) > X[j], told from the log10's argument where that is certain
    // (nearly always). The argument is LambdaStepD's own expression with its
    // second term hoisted, the same operations and so the same bits (an ulp
    // or two off would still lie far inside the band). An argument that is
    // NaN fails both comparisons and takes d.
    const auto &bands = detail::ArgBands();
    auto goes = [&](int j) {
        const double a = D * X(j - 1) / Q + c;
        const auto &band = bands[static_cast<std::size_t>(j)];
        if (a < band.goesBelow)
            return true;
        if (a > band.stopsAbove)
            return false;
        return LambdaStepD(Q, r, D, X(j - 1)) > X(j);
    };

    const int start = stopHint >= 1 && stopHint <= N ? stopHint : GuessStop(Q, r, D);
    int lo = 0;  // goes(lo) is true; 0 stands for the first check, d = 100
    int hi = 0;  // goes(hi) is false
    if (goes(start)) {
        lo = start;
        // Probes 1, 1, 2, 4, ... further: a start a step or two off costs
        // one or two evaluations more, a wild one a logarithmic number.
        for (int k = 0, step = 1;; ++k, step = k < 2 ? 1 : step * 2) {
            if (lo >= N) {  // still going at the table's end: the loop from there
                stopHint = N;
                return LoopFrom(Q, r, D, X(N), LambdaStepD(Q, r, D, X(N - 1)));
            }
            const int probe = std::min(lo + step, N);
            if (goes(probe)) {
                lo = probe;
            } else {
                hi = probe;
                break;
            }
        }
    } else {
        hi = start;
        for (int k = 0, step = 1; hi > 1; ++k, step = k < 2 ? 1 : step * 2) {
            const int probe = std::max(hi - step, 1);
            if (goes(probe)) {
                lo = probe;
                break;
            }
            hi = probe;
        }
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (goes(mid))
            lo = mid;
        else
            hi = mid;
    }
    stopHint = hi;
    return X(hi) + 0.01;
}

}  // namespace

double SetLambdaFast(double Q, double r, double D, int &stopHint)
{
    return SetLambdaFastWithTerm(Q, r, D, kRoughnessFactor * r / D, stopHint);
}

double SetLambdaFast(double Q, double r, double D)
{
    int hint = kNoStopHint;
    return SetLambdaFast(Q, r, D, hint);
}

namespace {

/// x, or the exact root where x is the stepped loop's floor.
double MendFloor(double Q, double D, double c, double x)
{
    if (std::bit_cast<uint64_t>(x) != std::bit_cast<uint64_t>(kSetLambdaFloor))
        return x;
    return FloorRoot(Q, D, c, x);
}

}  // namespace

double FrictionTermFromSetLambda(double Q, double r, double D, double x)
{
    return MendFloor(Q, D, kRoughnessFactor * r / D, x);
}

double FrictionTerm(double Q, double r, double D, int &stopHint)
{
    return FrictionTermFromSetLambda(Q, r, D, SetLambdaFast(Q, r, D, stopHint));
}

double FrictionTerm(double Q, double r, double D)
{
    int hint = kNoStopHint;
    return FrictionTerm(Q, r, D, hint);
}

PipeEvaluation EvaluatePipe(const Rura &pipe, double Q, double L)
{
    int hint = kNoStopHint;
    return EvaluatePipe(pipe, Q, L, hint);
}

PipeEvaluation EvaluatePipe(const Rura &pipe, double Q, double L, int &stopHint)
{
    return EvaluateWithFrictionTerm(pipe, Q, L, FrictionTerm(Q, pipe.k / 1000, pipe.Dw / 1000, stopHint));
}

PipeTerms MakePipeTerms(const Rura &pipe)
{
    // The expressions of SetLambdaFast and EvaluateWithFrictionTerm, operation
    // for operation.
    PipeTerms t;
    t.D = pipe.Dw / 1000;
    t.r = pipe.k / 1000;
    t.c = kRoughnessFactor * t.r / t.D;
    t.lossFactor = 20.66 / std::pow(t.D, 5);
    t.area = std::numbers::pi * t.D * t.D / 4;
    t.tame = t.D >= 1e-4 && t.D <= 1e3 && t.r >= 0 && t.r <= 1;
    return t;
}

PipeEvaluation EvaluatePipe(const PipeTerms &pipe, double Q, double L, int &stopHint)
{
    PipeEvaluation o;
    o.x = MendFloor(Q, pipe.D, pipe.c, SetLambdaFastWithTerm(Q, pipe.r, pipe.D, pipe.c, stopHint));
    const double qx = Q / o.x;
    o.i = pipe.lossFactor * (qx * qx);
    o.v = Q / pipe.area;
    o.h = o.i * L / 1000;
    return o;
}

PipeEvaluation EvaluateWithFrictionTerm(const Rura &pipe, double Q, double L, double x)
{
    PipeEvaluation o;
    const double D = pipe.Dw / 1000;
    o.x = x;
    const double qx = Q / o.x;
    o.i = (20.66 / std::pow(D, 5)) * (qx * qx);
    o.v = Q / (std::numbers::pi * D * D / 4);
    o.h = o.i * L / 1000;
    return o;
}

}  // namespace korvena
