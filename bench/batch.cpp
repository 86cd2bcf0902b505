// The batch: 100 000 generated rows over a catalogue of realistic series and
// over one series of 401 pipes, sized in this process from memory to memory
// (the command's own line reader and row sizer) and by the real
// korvena-cli from a file to a file; and the sizing loop alone, the search or
// chosen pipe of every row that reaches a calculation, for the floor ratio.
// Every figure is CPU time.
#include "measure.h"

#include "cli/texts.h"
#include "core/catalogue/catalogue.h"
#include "core/io/lines.h"
#include "core/notepad/notepad.h"
#include "core/notepad/tablefile.h"
#include "core/sizing/batchrow.h"
#include "core/sizing/calculation.h"
#include "core/sizing/seriesindex.h"
#include "core/sizing/validation.h"
#include "core/text/codepage.h"
#include "support/batchtable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace korvena::bench {
namespace {

constexpr int kBatchRows = 100000;

/// A table and its catalogue, made once.
struct BatchCase {
    QByteArray catalogue;
    QByteArray table;
};

const BatchCase &Case(bool longSeries)
{
    static const BatchCase realistic{test::BatchCatalogue(), test::BatchTable(kBatchRows)};
    static const BatchCase series401 = [] {
        const QByteArray catalogue = SeriesCatalogue(kLongSeries);
        return BatchCase{catalogue, test::BatchTable(kBatchRows, 20261217, catalogue)};
    }();
    return longSeries ? series401 : realistic;
}

/// The batch's per-row work over in-memory lines: the command's line reader
/// and row sizer, the table lines and messages written to memory that is
/// emptied as the command's pieces are.
void BatchInMemory(benchmark::State &state, bool longSeries)
{
    const BatchCase &c = Case(longSeries);
    const CatalogueLoad catalogue = ParseCatalogue(c.catalogue);
    const SeriesIndex index(catalogue, u'.');
    const BatchRowSizer sizer(index);
    QByteArray out;
    QString messages;
    std::int64_t stored = 0;
    for (auto _ : state) {
        stored = 0;
        QBuffer input;
        input.setData(c.table);
        input.open(QIODevice::ReadOnly);
        StreamLineReader lines(input, TableLineMax() + 1);
        lines.next();  // the header
        qint64 lineNumber = 1;
        while (const auto line = lines.next()) {
            ++lineNumber;
            const std::optional<BatchRow> row = sizer.size(line->text, line->tooLong, out);
            if (!row)
                continue;
            if (row->stored) {
                ++stored;
            } else {
                for (const QString &k : row->messages)
                    messages += texts::cli::kRowPrefix.arg(lineNumber) + k + u'\n';
            }
            if (out.size() >= (1 << 16))
                out.resize(0);
            if (messages.size() >= (1 << 14))
                messages.resize(0);
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(kBatchRows, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["stored"] = static_cast<double>(stored);
}

/// A row that reaches the calculation: its series and diameter entry and
/// its numbers.
struct Prepared {
    int series;
    int itemIndex;
    CalculationInputs inputs;
};

/// The sizing loop alone: the search over the planned series or the chosen
/// pipe, for every row that passed its checks; no texts at all.
void SizingLoop(benchmark::State &state, bool longSeries)
{
    const BatchCase &c = Case(longSeries);
    const CatalogueLoad catalogue = ParseCatalogue(c.catalogue);
    const SeriesIndex index(catalogue, u'.');
    std::vector<Prepared> rows;
    LineReader lines(QByteArrayView(c.table));
    std::string_view raw;
    lines.next(raw);  // the header
    while (lines.next(raw)) {
        std::array<QByteArrayView, 6> bytes;
        SplitFields(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())), bytes);
        QString f[6];
        for (std::size_t n = 0; n < bytes.size(); ++n)
            f[n] = cp1250::decode(bytes[n]);
        const int series = index.findEntry(f[1]);
        if (series < 0)
            continue;
        const int item = index.findDiameter(series, f[2]);
        const FieldCheck check = CheckFields({f[3], f[4], f[5], f[0], item == 0});
        if (!check || (item != 0 && (item < 0 || item > int(index.series(series).records.records.size()))))
            continue;
        rows.push_back({series, item, *check});
    }
    for (auto _ : state) {
        for (const Prepared &p : rows) {
            const IndexedSeries &s = index.series(p.series);
            const double Q = p.inputs.Q * 0.001;
            if (p.inputs.hmax) {
                benchmark::DoNotOptimize(SearchSeries(catalogue.rtab, s.plan, Q, p.inputs.L, *p.inputs.hmax).record);
            } else {
                const int record = s.records.records[static_cast<std::size_t>(p.itemIndex - 1)];
                benchmark::DoNotOptimize(EvaluateChosen(catalogue.rtab, record, Q, p.inputs.L).record);
            }
        }
    }
    state.counters["sized_rows"] = static_cast<double>(rows.size());
}

/// A directory holding pipe_wod.dat and table.csv of `rows` rows.
std::unique_ptr<QTemporaryDir> TableDirectory(const BatchCase &c, int rows)
{
    auto dir = std::make_unique<QTemporaryDir>();
    QFile catalogue(dir->filePath(QStringLiteral("pipe_wod.dat")));
    QFile table(dir->filePath(QStringLiteral("table.csv")));
    if (!catalogue.open(QIODevice::WriteOnly) || !table.open(QIODevice::WriteOnly))
        return nullptr;
    catalogue.write(c.catalogue);
    table.write(rows == kBatchRows ? c.table : test::BatchTable(rows, 20261217, c.catalogue));
    return dir;
}

/// VmHWM of process `pid` once it runs korvena-cli: between the fork and the
/// exec the child is still a copy of this process, with its high-water mark.
double CliHighWaterKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    bool cli = false;
    while (std::getline(in, line)) {
        if (line.rfind("Name:", 0) == 0)
            cli = line.find("korvena-cli") != std::string::npos;
        else if (cli && line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr);
    }
    return 0.0;
}

/// The real korvena-cli from table.csv to out.csv: its CPU time (user and
/// system) is the iteration's time, its peak resident set a counter.
void BatchProcess(benchmark::State &state, bool longSeries, int rows)
{
    const auto dir = TableDirectory(Case(longSeries), rows);
    if (!dir) {
        state.SkipWithError("cannot write the table");
        return;
    }
    const std::string directory = dir->path().toStdString();
    double peakMiB = 0;
    for (auto _ : state) {
        const pid_t pid =
            Launch({KORVENA_CLI_EXE, "batch", "table.csv", "-o", "out.csv"}, directory, {"LC_ALL=C.UTF-8"}, -1, true);
        // The child's own high-water mark, read while it runs: its ru_maxrss
        // would start from this (large) process's, which the fork copied.
        int status = 0;
        rusage usage{};
        double hwmKiB = 0;
        pid_t done = 0;
        while (pid > 0 && (done = wait4(pid, &status, WNOHANG, &usage)) == 0) {
            hwmKiB = std::max(hwmKiB, CliHighWaterKiB(pid));
            usleep(2000);
        }
        if (pid < 0 || done != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("korvena-cli batch failed");
            return;
        }
        peakMiB = std::max(peakMiB, hwmKiB / 1024.0);
        state.SetIterationTime(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6);
    }
    if (QFileInfo(dir->filePath(QStringLiteral("out.csv"))).size() < rows * 20)
        state.SkipWithError("the result table is missing or short");
    state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rss_mib"] = peakMiB;
}

}  // namespace

void RegisterBatch()
{
    for (const bool longSeries : {false, true}) {
        const std::string suffix = longSeries ? "Series401" : "Realistic";
        Median(benchmark::RegisterBenchmark(("Batch/Memory/" + suffix).c_str(), BatchInMemory, longSeries),
               benchmark::kMillisecond, 3)
            ->Iterations(1)
            ->MeasureProcessCPUTime();
        Median(benchmark::RegisterBenchmark(("Batch/SizingLoop/" + suffix).c_str(), SizingLoop, longSeries),
               benchmark::kMillisecond, 3)
            ->Iterations(1)
            ->MeasureProcessCPUTime();
        Median(benchmark::RegisterBenchmark(("Batch/File/" + suffix).c_str(), BatchProcess, longSeries, kBatchRows),
               benchmark::kMillisecond, 3)
            ->Iterations(1)
            ->UseManualTime();
    }
    // The same command over ten times the rows: its memory must not grow.
    Median(benchmark::RegisterBenchmark("Batch/File1M/Realistic", BatchProcess, false, 10 * kBatchRows),
           benchmark::kMillisecond, 1)
        ->Iterations(1)
        ->UseManualTime();
}

bool WriteBatchTable(const char *directory)
{
    const BatchCase &c = Case(false);
    QFile catalogue(QDir(QString::fromLocal8Bit(directory)).filePath(QStringLiteral("pipe_wod.dat")));
    QFile table(QDir(QString::fromLocal8Bit(directory)).filePath(QStringLiteral("table.csv")));
    return catalogue.open(QIODevice::WriteOnly) && table.open(QIODevice::WriteOnly) &&
        catalogue.write(c.catalogue) == c.catalogue.size() && table.write(c.table) == c.table.size();
}

}  // namespace korvena::bench
