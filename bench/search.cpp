// The calculation through the main window: one search over a 401-pipe series,
// and the worst flow-bar descent; the descent's evaluations in the core with
// the fast and with the step-by-step friction term.
#include "measure.h"

#include "app/appwindows.h"
#include "core/limits.h"
#include "core/sizing/hydraulics.h"
#include "core/sizing/search.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <numeric>

namespace korvena::bench {
namespace {

using test::AppWindows;

/// The flow of the search [l/s] and the section's length [m] (E_long's
/// default).
constexpr double kSearchFlow = 100;
constexpr double kLength = 1000;

/// A loss limit that only the last pipe of the series is below: halfway
/// between the losses of the last two (the losses fall as the pipes grow), so
/// the search evaluates all 401 pipes and shows the last.
double LimitForLast(const std::array<Rura, kRtabSize> &rtab)
{
    const double Q = kSearchFlow * 0.001;
    const double hLast = EvaluatePipe(rtab[kLongSeries - 1], Q, kLength).h;
    const double hSecondLast = EvaluatePipe(rtab[kLongSeries - 2], Q, kLength).h;
    return (hLast + hSecondLast) / 2;
}

/// One press of Oblicz in search mode, through the window.
void SearchInWindow(benchmark::State &state)
{
    AppWindows o(SeriesCatalogue(kLongSeries));
    ShowAndWait(*o.Form1);
    TForm1 &f = *o.Form1;
    test::ui(f).Combo_Sred->setItemIndex(0);
    test::ui(f).E_Q->setText(QString::number(kSearchFlow));
    test::ui(f).E_Smax->setText(QString::number(LimitForLast(o.shared.rtab), 'g', 17));
    for (auto _ : state)
        test::ui(f).Oblicz->click();
    QCoreApplication::processEvents();
    if (test::ui(f).E_Nrkat->text() != QStringLiteral("PE-400") || o.shared.obliczone != 1 || !o.boxes.shown.empty())
        state.SkipWithError("the search did not end at the last pipe of the series");
    state.counters["pipes"] = kLongSeries;
}

/// The same search in the core alone, without the fields and their texts.
void SearchInCore(benchmark::State &state)
{
    const CatalogueLoad catalogue = ParseCatalogue(SeriesCatalogue(kLongSeries));
    std::vector<int> series(kLongSeries);
    std::iota(series.begin(), series.end(), 0);
    const double hmax = LimitForLast(catalogue.rtab);
    const auto search = [&] { return SearchSeries(catalogue.rtab, series, kSearchFlow * 0.001, kLength, hmax); };
    for (auto _ : state)
        benchmark::DoNotOptimize(search());  // a value, never a variable (GCC 12)
    if (search().record != kLongSeries - 1)
        state.SkipWithError("the search did not end at the last pipe of the series");
}

/// The worst descent from kFlowMax to kFlowMin through the window.
void Descent(benchmark::State &state)
{
    AppWindows o(SeriesCatalogue(kLongSeries));
    ShowAndWait(*o.Form1);
    TForm1 &f = *o.Form1;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareDescent(f);
        o.boxes.shown.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ok = Descend(f) && ok;
    }
    if (!ok)
        state.SkipWithError("the descent did not end at 1 with empty results");
    state.counters["pipe_evals"] = static_cast<double>(kFlowMax - kFlowMin + 1) * kLongSeries;
    state.counters["peak_rss_mib"] = PeakMemoryMiB();
}

/// The evaluations of the same descent in the core alone, every pipe of the
/// series at every flow, with the given way of finding the friction term:
/// the two solvers side by side, without the window's share.
void DescentEvaluations(benchmark::State &state, double (*frictionTerm)(double Q, double r, double D, int &hint))
{
    const CatalogueLoad catalogue = ParseCatalogue(SeriesCatalogue(kLongSeries));
    for (auto _ : state) {
        for (int q = kFlowMax; q >= kFlowMin; --q) {
            const double Q = q * 0.001;
            int hint = kNoStopHint;
            for (int n = 0; n < kLongSeries; ++n) {
                const Rura &pipe = catalogue.rtab[n];
                const double x = frictionTerm(Q, pipe.k / 1000, pipe.Dw / 1000, hint);
                benchmark::DoNotOptimize(EvaluateWithFrictionTerm(pipe, Q, kLength, x));
            }
        }
    }
    state.counters["pipe_evals"] = static_cast<double>(kFlowMax - kFlowMin + 1) * kLongSeries;
}

}  // namespace

void RegisterSearch()
{
    Median(benchmark::RegisterBenchmark("Search401/Window", SearchInWindow), benchmark::kMicrosecond);
    Median(benchmark::RegisterBenchmark("Search401/Core", SearchInCore), benchmark::kMicrosecond);
}

void RegisterDescent()
{
    // Each descent makes a calculation of 401 pipes at every flow; a few
    // suffice for a median. The step-by-step loop takes seconds, so it runs
    // fewer times.
    Median(benchmark::RegisterBenchmark("Descent/Fast", Descent), benchmark::kMillisecond)->Iterations(3);
    Median(benchmark::RegisterBenchmark(
               "Descent/CoreFast", DescentEvaluations,
               +[](double Q, double r, double D, int &hint) { return SetLambdaFast(Q, r, D, hint); }),
           benchmark::kMillisecond)
        ->Iterations(3);
    Median(benchmark::RegisterBenchmark(
               "Descent/CoreLiteral", DescentEvaluations,
               +[](double Q, double r, double D, int &) { return SetLambdaLiteral(Q, r, D); }),
           benchmark::kMillisecond, 3)
        ->Iterations(1);
}

}  // namespace korvena::bench
