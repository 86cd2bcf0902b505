// The friction term alone: the exact solvers (fast and step by step) beside
// one explicit Swamee-Jain evaluation, the least any friction solver spends,
// both for the bare friction factor and for the whole evaluation of a pipe.
#include "measure.h"

#include "core/limits.h"
#include "core/sizing/hydraulics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace korvena::bench {
namespace {

/// The kinematic viscosity of water behind the constants of the exact
/// solver [m2/s].
constexpr double kNu = 1.31e-6;

/// The explicit approximation of Colebrook-White by Swamee and Jain:
/// lambda = 0.25 / log10(r / (3.7 D) + 5.74 / Re^0.9)^2, Re = 4 Q / (pi D nu).
/// Q in m3/s, r and D in metres.
double SwameeJain(double Q, double r, double D)
{
    const double Re = 4 * Q / (std::numbers::pi * D * kNu);
    const double a = std::log10(r / (3.7 * D) + 5.74 / std::pow(Re, 0.9));
    return 0.25 / (a * a);
}

/// A whole pipe evaluated as EvaluatePipe does, with the Swamee-Jain factor
/// in place of the exact friction term (x = 1 / (2 sqrt(lambda))).
PipeEvaluation EvaluateSwameeJain(const Rura &pipe, double Q, double L)
{
    const double lambda = SwameeJain(Q, pipe.k / 1000, pipe.Dw / 1000);
    return EvaluateWithFrictionTerm(pipe, Q, L, 0.5 / std::sqrt(lambda));
}

struct FrictionInput {
    double Q, r, D;  // m3/s, m, m
    Rura pipe;
};

/// Inputs as sections meet them: Q 1 to 400 l/s evenly on a logarithmic
/// scale, a pipe chosen for a velocity of 0.5 to 2.5 m/s (D from the flow),
/// r 0 to 0.05 mm (plastics to new steel); a fixed seed, so every run
/// measures the same cases. (Inputs spread evenly over the whole domain, Q
/// 1 to 2000 l/s and D 5 to 2000 mm independently, stop at the loop's first
/// step three times in four, which flatters any solver.) A power of two of
/// them, so the index wraps with a mask.
const std::vector<FrictionInput> &FrictionInputs()
{
    static const std::vector<FrictionInput> all = [] {
        std::mt19937_64 gen(20010401);
        const auto uniform = [&] { return static_cast<double>(gen() >> 11) * 0x1.0p-53; };  // [0, 1)
        std::vector<FrictionInput> w(4096);
        for (FrictionInput &e : w) {
            e.Q = 1e-3 * std::pow(400.0, uniform());
            const double v = 0.5 + 2 * uniform();
            e.D = std::sqrt(4 * e.Q / (std::numbers::pi * v));
            e.r = 5e-5 * uniform();
            e.pipe.Dw = e.D * 1000;
            e.pipe.k = e.r * 1000;
        }
        return w;
    }();
    return all;
}

/// The share of the inputs whose friction term the loop finds at its first
/// step (x = 3.02).
double FirstStepShare()
{
    int first = 0;
    for (const FrictionInput &e : FrictionInputs())
        first += SetLambdaFast(e.Q, e.r, e.D) == detail::LambdaX(2) ? 1 : 0;
    return static_cast<double>(first) / static_cast<double>(FrictionInputs().size());
}

/// Runs `evaluation` over the inputs in turn, one per iteration.
template <class F> void OverInputs(benchmark::State &state, F evaluation)
{
    const auto &w = FrictionInputs();
    const std::size_t mask = w.size() - 1;
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluation(w[n++ & mask]));
    state.counters["first_step_share"] = FirstStepShare();
}

}  // namespace

void RegisterFriction()
{
    // The same spread of inputs for every solver; the medians give
    // floor_ratio (exact fast / Swamee-Jain).
    const auto registerOne = [](const char *name, auto evaluation) {
        Median(benchmark::RegisterBenchmark(name, [evaluation](benchmark::State &s) { OverInputs(s, evaluation); }),
               benchmark::kNanosecond)
            ->MeasureProcessCPUTime();
    };
    registerOne("Friction/SwameeJain", [](const FrictionInput &e) { return SwameeJain(e.Q, e.r, e.D); });
    registerOne("Friction/ExactFast", [](const FrictionInput &e) { return SetLambdaFast(e.Q, e.r, e.D); });
    registerOne("Friction/ExactLiteral", [](const FrictionInput &e) { return SetLambdaLiteral(e.Q, e.r, e.D); });
    registerOne("Pipe/SwameeJain", [](const FrictionInput &e) { return EvaluateSwameeJain(e.pipe, e.Q, 1000.0); });
    registerOne("Pipe/Exact", [](const FrictionInput &e) { return EvaluatePipe(e.pipe, e.Q, 1000.0); });
}

}  // namespace korvena::bench
