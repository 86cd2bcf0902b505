// Friction term and head loss of one pipe: Darcy-Weisbach with the
// Colebrook-White friction factor for water, solved with a fixed step.
#pragma once

#include "core/catalogue/catalogue.h"

namespace korvena {

/// The friction term x = 1/(2 sqrt(lambda)) as the fixed-step search
/// finds it: x from 3.0 by repeated addition of 0.01 while d > x, returning
/// x + 0.01. Q in m3/s, r and D in metres. Kept as the reference.
///
/// The loop only climbs from 3.0, so where the equation's root lies lower
/// (rough pipes, low Reynolds numbers) it stops at once at its floor, 3.02
/// (kSetLambdaFloor), far from the answer. The evaluation of a pipe does not
/// take that value: it uses FrictionTerm.
double SetLambdaLiteral(double Q, double r, double D);

/// Newton steps FloorRoot takes at the most; from its start it needs fewer
/// than ten for any pipe.
inline constexpr int kFloorRootIterations = 100;

/// What the stepped loop returns when its first d is not above 3.01: x after
/// two additions of 0.01 to 3.0.
inline constexpr double kSetLambdaFloor = 3.0 + 0.01 + 0.01;

/// The root of x = kColebrookTerm - log10(D x / Q + c), c the roughness term
/// kRoughnessFactor r / D, to the last bit or so: the friction term where the
/// stepped loop ends at its floor. `floor` (the loop's own result) for
/// inputs where the equation has no positive root or that lie outside
/// Q > 0, D > 0, c >= 0, all finite.
double FloorRoot(double Q, double D, double c, double floor);

/// The same value as SetLambdaLiteral, bit for bit, found without stepping:
/// the x values of the loop are precomputed by the same repeated addition,
/// and the step at which the loop stops (d <= x) is found by a search on
/// that monotone condition. Each test computes the argument of d's log10 with
/// the very same expression and compares it with precomputed bounds
/// (detail::LambdaBand); only an argument within a hair of the boundary
/// evaluates d itself, with the very same expression.
/// Q > 0, D > 0, r >= 0 (finite) take the fast path; anything else runs the
/// loop itself. The one difference: where the loop would never end (d stays
/// +inf, e.g. log10 of an underflowed 0), this returns +inf.
double SetLambdaFast(double Q, double r, double D);

/// A stop hint that holds no step: the solver starts from its own guess.
inline constexpr int kNoStopHint = 0;

/// SetLambdaFast starting its search from `stopHint`, the loop's stopping
/// step as a previous call left it (a pipe of a similar size at the same
/// flow), and writing back the step where this one stopped. The hint only
/// speeds the search up: the result is the same bits from any starting
/// value; one outside 1 .. kLambdaTableSteps (kNoStopHint included) counts
/// as none. Inputs where the loop itself runs leave the hint as it was.
double SetLambdaFast(double Q, double r, double D, int &stopHint);

/// The friction term a pipe's evaluation uses: SetLambda's result, bit for
/// bit, except where the stepped loop ends at its floor (kSetLambdaFloor):
/// there the root of the same equation with the same constants, FloorRoot.
/// Found by SetLambdaFast, with its stop hint.
double FrictionTerm(double Q, double r, double D, int &stopHint);
double FrictionTerm(double Q, double r, double D);

/// The same value from a SetLambda result `x` (literal or fast) for the
/// same inputs.
double FrictionTermFromSetLambda(double Q, double r, double D, double x);

namespace detail {
/// The two constants of d, the friction term's equation for water:
/// d = kColebrookTerm - log10(D x / Q + kRoughnessFactor r / D).
inline constexpr double kColebrookTerm = 5.287;
inline constexpr double kRoughnessFactor = 52200;

/// d of one step. The one expression that both solvers evaluate (never
/// inlined, so both get the same bits).
double LambdaStepD(double Q, double r, double D, double x);
/// Steps of 0.01 that are precomputed: x up to about 13.2, far above the
/// largest result for Q 0.001..2 m3/s, D 0.005..2 m, r 0..0.002 m (about 7.1).
inline constexpr int kLambdaTableSteps = 1024;
/// x after k additions of 0.01 to 3.0, 0 <= k <= kLambdaTableSteps.
double LambdaX(int k);

/// Bounds on the argument a = D x / Q + kRoughnessFactor r / D of the log10 in d, for
/// the test d > LambdaX(j), 1 <= j <= kLambdaTableSteps: a < goesBelow makes
/// d > LambdaX(j) certain, a > stopsAbove makes d < LambdaX(j) certain, and
/// only a between them needs log10 itself. They lie 1e-9 in log10 (a
/// relative 2.3e-9) on either side of 10^(kColebrookTerm - LambdaX(j)), 100,000 times
/// the errors of log10 and of the subtraction together, so the outcome is
/// always that of evaluating d.
struct LambdaArgBand {
    double goesBelow;
    double stopsAbove;
};
LambdaArgBand LambdaBand(int j);
}  // namespace detail

/// What the evaluation of a pipe computes from its catalogue record alone,
/// with the very expressions EvaluatePipe uses, so that an evaluation from
/// them gives the same bits. Computed once per catalogue load.
struct PipeTerms {
    double D = 0;           ///< inner diameter [m], Dw / 1000
    double r = 0;           ///< roughness [m], k / 1000
    double c = 0;           ///< the roughness term of the friction equation, kRoughnessFactor r / D
    double lossFactor = 0;  ///< 20.66 / D^5
    double area = 0;        ///< pi D^2 / 4
    /// The search may reason about the pipe (see PlanSeries): D between
    /// 0.1 mm and 1 km, r between 0 and 1 m, so that with a flow and length
    /// of a section every result is a finite number.
    bool tame = false;
};

PipeTerms MakePipeTerms(const Rura &pipe);

/// Results of one pipe.
struct PipeEvaluation {
    double x = 0;  ///< friction term
    double i = 0;  ///< unit loss [per mille]
    double h = 0;  ///< total loss [m of water column]
    double v = 0;  ///< velocity [m/s]
};

/// Evaluates one catalogue record for flow Q [m3/s] over length L [m].
PipeEvaluation EvaluatePipe(const Rura &pipe, double Q, double L);

/// The same, with the friction term's stop hint carried from one pipe to the
/// next (see the hinted SetLambdaFast): for a series evaluated in order at
/// one flow. The same results as without it.
PipeEvaluation EvaluatePipe(const Rura &pipe, double Q, double L, int &stopHint);

/// The same results from the pipe's terms (MakePipeTerms), with the stop hint.
PipeEvaluation EvaluatePipe(const PipeTerms &pipe, double Q, double L, int &stopHint);

/// The results of one pipe for a friction term `x` found beforehand (as
/// EvaluatePipe does: FrictionTerm).
PipeEvaluation EvaluateWithFrictionTerm(const Rura &pipe, double Q, double L, double x);

}  // namespace korvena
