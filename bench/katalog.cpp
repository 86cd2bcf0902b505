// Loading a catalogue of 401 pipes: the parser over the file's bytes, and
// DataLoad through the main window (file, parser, series and diameter lists).
#include "pomiary.h"

#include "app/cis_extra.h"
#include "app/okna.h"
#include "core/catalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace korvena::bench {
namespace {

void Parser(benchmark::State &state)
{
    const QByteArray bajty = KatalogSerii(DlugaSeria);
    // DoNotOptimize is given values, never variables: its read-write form
    // (for non-const lvalues) is miscompiled by GCC 12 for small types, which
    // then read back garbage.
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseCatalogue(bajty));
    const int32_t ostatni = ParseCatalogue(bajty).rtab_max;
    if (ostatni != DlugaSeria - 1)
        state.SkipWithError(("the catalogue did not load whole: last record " + std::to_string(ostatni)).c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bajty.size());
}

void DataLoadWOknie(benchmark::State &state)
{
    test::Okna o(KatalogSerii(DlugaSeria));
    for (auto _ : state)
        DataLoad(*o.Form1);
    if (o.stan.rtab_max != DlugaSeria - 1 || o.Form1->Combo_Sred->count() != DlugaSeria + 1 ||
        !o.boxes.shown.empty())
        state.SkipWithError("the catalogue did not load whole");
}

}  // namespace

void RejestrujKatalog()
{
    Mediana(benchmark::RegisterBenchmark("Catalogue401/Parse", Parser), benchmark::kMicrosecond);
    Mediana(benchmark::RegisterBenchmark("Catalogue401/DataLoad", DataLoadWOknie), benchmark::kMicrosecond);
}

}  // namespace korvena::bench
