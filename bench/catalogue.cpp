// Loading a catalogue of 401 pipes: the parser over the file's bytes, and
// DataLoad through the main window (file, parser, series and diameter lists).
#include "measure.h"

#include "app/appwindows.h"
#include "app/cis_extra.h"
#include "core/catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace korvena::bench {
namespace {

void Parser(benchmark::State &state)
{
    const QByteArray bytes = SeriesCatalogue(kLongSeries);
    // DoNotOptimize is given values, never variables: its read-write form
    // (for non-const lvalues) is miscompiled by GCC 12 for small types, which
    // then read back garbage.
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseCatalogue(bytes));
    const int32_t last = ParseCatalogue(bytes).rtab_max;
    if (last != kLongSeries - 1)
        state.SkipWithError(("the catalogue did not load whole: last record " + std::to_string(last)).c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

void DataLoadInWindow(benchmark::State &state)
{
    test::AppWindows o(SeriesCatalogue(kLongSeries));
    const MainWindowParts parts = test::WindowAccess::parts(*o.Form1);
    for (auto _ : state)
        benchmark::DoNotOptimize(DataLoad(parts));
    if (o.shared.rtab_max != kLongSeries - 1 || test::ui(*o.Form1).Combo_Sred->count() != kLongSeries + 1 ||
        !o.boxes.shown.empty())
        state.SkipWithError("the catalogue did not load whole");
}

}  // namespace

void RegisterCatalogue()
{
    Median(benchmark::RegisterBenchmark("Catalogue401/Parse", Parser), benchmark::kMicrosecond);
    Median(benchmark::RegisterBenchmark("Catalogue401/DataLoad", DataLoadInWindow), benchmark::kMicrosecond);
}

}  // namespace korvena::bench
