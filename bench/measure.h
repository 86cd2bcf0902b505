// Shared pieces of the benchmarks: the catalogues they run on, memory and
// clock readings, the child processes and the registration of each group.
#pragma once

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

class QWidget;

namespace korvena {
class TForm1;
}

namespace korvena::bench {

/// Records in the longest series the table can hold (RTAB_SIZE).
inline constexpr int kLongSeries = 401;

/// One PE series "PE 100 SDR 11" of `n` pipes with rising diameters, as the
/// catalogue file holds it: Dz = 20 + 5 k mm (k = 0 .. n-1, so 20 to 2020 mm
/// for 401 pipes), walls of Dz / 11 to 0.1 mm, roughness 0.01 mm, catalogue
/// numbers "PE-k".
QByteArray SeriesCatalogue(int n);

/// A size from /proc/PID/status of process `pid` (0: this one) in KiB, such
/// as "VmHWM" (peak resident set), "VmSize" (address space mapped) or
/// "VmStk" (the main thread's stack, which never shrinks: its deepest use);
/// 0.0 when it cannot be read.
double ProcStatusKiB(const char *field, pid_t pid = 0);

/// The peak resident set (VmHWM) of process `pid` (0: this one) in MiB;
/// 0.0 when it cannot be read.
double PeakMemoryMiB(pid_t pid = 0);

/// The monotonic clock in nanoseconds; the same clock in every process.
std::int64_t NowNs();

/// Starts `argv[0]` (a path) with `argv` in directory `directory` (here when
/// empty), with the environment of this process changed by `changes`
/// ("NAME=value" sets, "NAME" alone removes). Standard output goes to
/// `outputFd` when it is >= 0; standard error goes to /dev/null when
/// `quietErrors`. Returns the child's pid, or -1.
pid_t Launch(const std::vector<std::string> &argv, const std::string &directory,
             const std::vector<std::string> &changes, int outputFd, bool quietErrors = false);

/// A benchmark as registered, timed in `unit` and reported only by the
/// aggregates of `repetitions` repetitions, whose medians the summary uses.
inline benchmark::internal::Benchmark *Median(benchmark::internal::Benchmark *b, benchmark::TimeUnit unit,
                                              int repetitions = 5)
{
    return b->Unit(unit)->Repetitions(repetitions)->ReportAggregatesOnly();
}

/// Each group registers its benchmarks; main() calls them in this order.
void RegisterFriction();
void RegisterSearch();
void RegisterCatalogue();
void RegisterWindow();
void RegisterPrint();
void RegisterDescent();
void RegisterProcesses();
void RegisterBatch();
void RegisterProject();

/// Writes the batch benchmark's catalogue and table (pipe_wod.dat and
/// table.csv, 100 000 rows over realistic series) into `directory`, for the
/// side-by-side run with the peer; false when it cannot.
bool WriteBatchTable(const char *directory);

/// The child process of the running-window measurement, run as
/// `korvena-bench --window-child DIR START_NS`: builds both windows offscreen
/// over the catalogue in DIR, as start-up does, shows them, and makes the
/// worst descent. Prints one line "child: startup_ns=.. rss_startup_mib=..
/// descent_ns=.. rss_descent_mib=.. stack_kib=.. stack_per_level_b=..",
/// where start-up counts from START_NS
/// (the parent's monotonic clock before starting it). Returns the exit code:
/// 0 when the window was shown and the descent ended as it must.
int ChildWindow(int argc, char **argv);

/// Shows `window` and processes events until it has been painted for the first
/// time, as a user would first see it. False when that has not happened
/// within 10 s.
bool ShowAndWait(QWidget &window);

/// Sets up the worst flow-bar descent: search mode (the first diameter entry),
/// a flow of 5 l/s in E_Q and a loss limit of 0 m, which no pipe is ever
/// strictly below; the flow bar is put back at 1 without a calculation.
void PrepareDescent(TForm1 &f);

/// The descent itself: the flow bar moved from kFlowMin to kFlowMax, so that
/// every position from kFlowMax down to kFlowMin is calculated over the
/// whole series, nested one handler run per step. Returns whether it ended as it must: the bar and
/// E_Q at 1, the result fields empty, the stepping flag cleared.
bool Descend(TForm1 &f);

}  // namespace korvena::bench
