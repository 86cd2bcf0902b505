// The calculation through the main window: one search over a 401-pipe series,
// and the worst flow-bar descent with the fast and with the step-by-step
// friction term.
#include "pomiary.h"

#include "app/okna.h"
#include "core/hydraulics.h"
#include "core/sizing.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <numeric>

namespace korvena::bench {
namespace {

using test::Okna;

/// The flow of the search [l/s] and the section's length [m] (E_long's
/// default).
constexpr double SzukanyPrzeplyw = 100;
constexpr double Dlugosc = 1000;

/// A loss limit that only the last pipe of the series is below: halfway
/// between the losses of the last two (the losses fall as the pipes grow), so
/// the search evaluates all 401 pipes and shows the last.
double LimitDlaOstatniej(const std::array<Rura, RTAB_SIZE> &rtab)
{
    const double Q = SzukanyPrzeplyw * 0.001;
    const double hOstatnia = EvaluatePipe(rtab[DlugaSeria - 1], Q, Dlugosc).h;
    const double hPrzedostatnia = EvaluatePipe(rtab[DlugaSeria - 2], Q, Dlugosc).h;
    return (hOstatnia + hPrzedostatnia) / 2;
}

/// One press of Oblicz in search mode, through the window.
void SzukanieWOknie(benchmark::State &state)
{
    Okna o(KatalogSerii(DlugaSeria));
    PokazIPoczekaj(*o.Form1);
    TForm1 &f = *o.Form1;
    f.Combo_Sred->setItemIndex(0);
    f.E_Q->setText(QString::number(SzukanyPrzeplyw));
    f.E_Smax->setText(QString::number(LimitDlaOstatniej(o.stan.rtab), 'g', 17));
    for (auto _ : state)
        f.Oblicz->click();
    QCoreApplication::processEvents();
    if (f.E_Nrkat->text() != QStringLiteral("PE-400") || o.stan.obliczone != 1 || !o.boxes.shown.empty())
        state.SkipWithError("the search did not end at the last pipe of the series");
    state.counters["pipes"] = DlugaSeria;
}

/// The same search in the core alone, without the fields and their texts.
void SzukanieWRdzeniu(benchmark::State &state)
{
    const CatalogueLoad katalog = ParseCatalogue(KatalogSerii(DlugaSeria));
    std::vector<int> seria(DlugaSeria);
    std::iota(seria.begin(), seria.end(), 0);
    const double hmax = LimitDlaOstatniej(katalog.rtab);
    const auto szukaj = [&] { return Szukaj(katalog.rtab, seria, SzukanyPrzeplyw * 0.001, Dlugosc, hmax); };
    for (auto _ : state)
        benchmark::DoNotOptimize(szukaj());  // a value, never a variable (GCC 12)
    if (szukaj().rekord != DlugaSeria - 1)
        state.SkipWithError("the search did not end at the last pipe of the series");
}

/// The worst descent from 2000 to 1 with the given friction-term solver.
void Opadanie(benchmark::State &state, SetLambdaFn solver)
{
    Okna o(KatalogSerii(DlugaSeria));
    PokazIPoczekaj(*o.Form1);
    TForm1 &f = *o.Form1;
    const SetLambdaFn poprzedni = SetLambdaImpl;
    SetLambdaImpl = solver;
    bool dobrze = true;
    for (auto _ : state) {
        state.PauseTiming();
        PrzygotujOpadanie(f);
        o.boxes.shown.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        dobrze = Opadaj(f) && dobrze;
    }
    SetLambdaImpl = poprzedni;
    if (!dobrze)
        state.SkipWithError("the descent did not end at 1 with empty results");
    state.counters["pipe_evals"] = 2000.0 * DlugaSeria;
    state.counters["peak_rss_mib"] = SzczytPamieciMiB();
}

}  // namespace

void RejestrujSzukanie()
{
    Mediana(benchmark::RegisterBenchmark("Search401/Window", SzukanieWOknie), benchmark::kMicrosecond);
    Mediana(benchmark::RegisterBenchmark("Search401/Core", SzukanieWRdzeniu), benchmark::kMicrosecond);
}

void RejestrujOpadanie()
{
    // Each descent makes 2000 calculations of 401 pipes; a few suffice for a
    // median. The step-by-step loop takes seconds, so it runs fewer times.
    // Both solvers are overloaded: the casts pick the ones EvaluatePipe calls.
    Mediana(benchmark::RegisterBenchmark("Descent/Fast", Opadanie, static_cast<SetLambdaFn>(&SetLambdaFast)),
            benchmark::kMillisecond)
        ->Iterations(3);
    Mediana(benchmark::RegisterBenchmark("Descent/Literal", Opadanie,
                                         static_cast<SetLambdaFn>(&SetLambdaLiteral)),
            benchmark::kMillisecond, 3)
        ->Iterations(1);
}

}  // namespace korvena::bench
