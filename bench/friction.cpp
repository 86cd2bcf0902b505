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

/// Inputs spread over the range the program meets: Q kFlowMin to kFlowMax l/s
/// and D 5 to 2000 mm, both evenly on a logarithmic scale, r 0 to 2 mm; a
/// fixed seed, so every run measures the same cases. A power of two of them, so the index
/// wraps with a mask.
const std::vector<FrictionInput> &FrictionInputs()
{
    static const std::vector<FrictionInput> all = [] {
        std::mt19937_64 gen(20010401);
        const auto uniform = [&] { return static_cast<double>(gen() >> 11) * 0x1.0p-53; };  // [0, 1)
        std::vector<FrictionInput> w(4096);
        for (FrictionInput &e : w) {
            e.Q = 1e-3 * kFlowMin * std::pow(static_cast<double>(kFlowMax) / kFlowMin, uniform());
            e.D = 5e-3 * std::pow(400.0, uniform());
            e.r = 2e-3 * uniform();
            e.pipe.Dw = e.D * 1000;
            e.pipe.k = e.r * 1000;
        }
        return w;
    }();
    return all;
}

/// Runs `evaluation` over the inputs in turn, one per iteration.
template <class F> void OverInputs(benchmark::State &state, F evaluation)
{
    const auto &w = FrictionInputs();
    const std::size_t mask = w.size() - 1;
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluation(w[n++ & mask]));
}

}  // namespace

void RegisterFriction()
{
    // The same spread of inputs for every solver; the medians give
    // floor_ratio (exact fast / Swamee-Jain).
    const auto registerOne = [](const char *name, auto evaluation) {
        Median(benchmark::RegisterBenchmark(name, [evaluation](benchmark::State &s) { OverInputs(s, evaluation); }),
               benchmark::kNanosecond);
    };
    registerOne("Friction/SwameeJain", [](const FrictionInput &e) { return SwameeJain(e.Q, e.r, e.D); });
    registerOne("Friction/ExactFast", [](const FrictionInput &e) { return SetLambdaFast(e.Q, e.r, e.D); });
    registerOne("Friction/ExactLiteral", [](const FrictionInput &e) { return SetLambdaLiteral(e.Q, e.r, e.D); });
    registerOne("Pipe/SwameeJain", [](const FrictionInput &e) { return EvaluateSwameeJain(e.pipe, e.Q, 1000.0); });
    registerOne("Pipe/Exact", [](const FrictionInput &e) { return EvaluatePipe(e.pipe, e.Q, 1000.0); });
}

}  // namespace korvena::bench
