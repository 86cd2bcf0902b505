// The friction term alone: the exact solvers (fast and step by step) beside
// one explicit Swamee-Jain evaluation, the least any friction solver spends,
// both for the bare friction factor and for the whole evaluation of a pipe.
#include "pomiary.h"

#include "core/hydraulics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

namespace korvena::bench {
namespace {

/// The kinematic viscosity of water behind the constants of the exact
/// solver [m2/s].
constexpr double Nu = 1.31e-6;

/// The explicit approximation of Colebrook-White by Swamee and Jain:
/// lambda = 0.25 / log10(r / (3.7 D) + 5.74 / Re^0.9)^2, Re = 4 Q / (pi D nu).
/// Q in m3/s, r and D in metres.
double SwameeJain(double Q, double r, double D)
{
    const double Re = 4 * Q / (std::numbers::pi * D * Nu);
    const double a = std::log10(r / (3.7 * D) + 5.74 / std::pow(Re, 0.9));
    return 0.25 / (a * a);
}

/// A whole pipe evaluated as EvaluatePipe does, with the Swamee-Jain factor
/// in place of the exact friction term (x = 1 / (2 sqrt(lambda))).
Ocena OcenaSwameeJain(const Rura &pipe, double Q, double L)
{
    Ocena o;
    const double D = pipe.Dw / 1000;
    const double lambda = SwameeJain(Q, pipe.k / 1000, D);
    o.x = 0.5 / std::sqrt(lambda);
    const double qx = Q / o.x;
    o.i = (20.66 / std::pow(D, 5)) * (qx * qx);
    o.v = Q / (std::numbers::pi * D * D / 4);
    o.h = o.i * L / 1000;
    return o;
}

struct Wejscie {
    double Q, r, D;  // m3/s, m, m
    Rura rura;
};

/// Inputs spread over the range the program meets: Q 1 to 2000 l/s and D 5 to
/// 2000 mm, both evenly on a logarithmic scale, r 0 to 2 mm; a fixed seed, so
/// every run measures the same cases. A power of two of them, so the index
/// wraps with a mask.
const std::vector<Wejscie> &Wejscia()
{
    static const std::vector<Wejscie> all = [] {
        std::mt19937_64 gen(20010401);
        const auto jednolita = [&] { return static_cast<double>(gen() >> 11) * 0x1.0p-53; };  // [0, 1)
        std::vector<Wejscie> w(4096);
        for (Wejscie &e : w) {
            e.Q = 1e-3 * std::pow(2000.0, jednolita());
            e.D = 5e-3 * std::pow(400.0, jednolita());
            e.r = 2e-3 * jednolita();
            e.rura.Dw = e.D * 1000;
            e.rura.k = e.r * 1000;
        }
        return w;
    }();
    return all;
}

/// Runs `ocena` over the inputs in turn, one per iteration.
template <class F>
void PoWejsciach(benchmark::State &state, F ocena)
{
    const auto &w = Wejscia();
    const std::size_t mask = w.size() - 1;
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ocena(w[n++ & mask]));
}

}  // namespace

void RejestrujTarcie()
{
    // The same spread of inputs for every solver; the medians give
    // floor_ratio (exact fast / Swamee-Jain).
    const auto zarejestruj = [](const char *nazwa, auto ocena) {
        Mediana(benchmark::RegisterBenchmark(nazwa, [ocena](benchmark::State &s) { PoWejsciach(s, ocena); }),
                benchmark::kNanosecond);
    };
    zarejestruj("Friction/SwameeJain", [](const Wejscie &e) { return SwameeJain(e.Q, e.r, e.D); });
    zarejestruj("Friction/ExactFast", [](const Wejscie &e) { return SetLambdaFast(e.Q, e.r, e.D); });
    zarejestruj("Friction/ExactLiteral", [](const Wejscie &e) { return SetLambdaLiteral(e.Q, e.r, e.D); });
    zarejestruj("Pipe/SwameeJain", [](const Wejscie &e) { return OcenaSwameeJain(e.rura, e.Q, 1000.0); });
    zarejestruj("Pipe/Exact", [](const Wejscie &e) { return EvaluatePipe(e.rura, e.Q, 1000.0); });
}

}  // namespace korvena::bench
