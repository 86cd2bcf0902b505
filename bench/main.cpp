// korvena-bench: runs the measurements and ends with one summary line of
// their medians.
#include "measure.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// The console report, keeping the median of every benchmark for the summary.
class Medians : public benchmark::ConsoleReporter {
public:
    /// Colours only on a terminal, so that a saved report stays plain text.
    Medians() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &r : reports) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                m_medians[r.run_name.function_name] = r;
            // A measurement made once has no aggregates: its one run stands.
            if (r.run_type == Run::RT_Iteration && r.repetitions <= 1 && !r.error_occurred)
                m_medians[r.run_name.function_name] = r;
        }
    }

    /// The median time of one iteration [s].
    std::optional<double> seconds(const std::string &name) const
    {
        const auto it = m_medians.find(name);
        if (it == m_medians.end())
            return std::nullopt;
        return it->second.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
    }

    /// The median CPU time of one iteration [s].
    std::optional<double> cpuSeconds(const std::string &name) const
    {
        const auto it = m_medians.find(name);
        if (it == m_medians.end())
            return std::nullopt;
        return it->second.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
    }

    std::optional<double> counter(const std::string &name, const std::string &counter) const
    {
        const auto it = m_medians.find(name);
        if (it == m_medians.end())
            return std::nullopt;
        const auto c = it->second.counters.find(counter);
        if (c == it->second.counters.end())
            return std::nullopt;
        return c->second.value;
    }

private:
    std::map<std::string, Run> m_medians;
};

std::optional<double> times(std::optional<double> v, double k)
{
    return v ? std::optional(*v * k) : std::nullopt;
}

std::optional<double> ratio(std::optional<double> a, std::optional<double> b)
{
    return a && b && *b > 0 ? std::optional(*a / *b) : std::nullopt;
}

std::string text(std::optional<double> v, int places)
{
    if (!v || !std::isfinite(*v))
        return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, *v);
    return buf;
}

QtMessageHandler defaultHandler = nullptr;

/// Lets every Qt message through but one: the offscreen platform's note, on
/// each store into the notepad, that it cannot raise the notepad window.
void SilenceOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg && msg == QLatin1String("This plugin does not support raise()"))
        return;
    if (defaultHandler)
        defaultHandler(type, context, msg);
}

/// The 1-minute load average: the other work on the machine while measuring.
std::string loadAverage()
{
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? text(l[0], 2) : std::string("n/a");
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace korvena::bench;

    if (argc >= 2 && std::strcmp(argv[1], "--window-child") == 0)
        return ChildWindow(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write-batch-table") == 0)
        return WriteBatchTable(argv[2]) ? 0 : 1;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime directory for Qt here and in the child processes,
    // where none is set (as for root in a container); Qt warns without one.
    std::unique_ptr<QTemporaryDir> runDirectory;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runDirectory = std::make_unique<QTemporaryDir>();
        if (runDirectory->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runDirectory->path()));
    }
    defaultHandler = qInstallMessageHandler(SilenceOffscreenWarnings);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    korvena::InstallFontSubstitutions();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterFriction();
    RegisterSearch();
    RegisterCatalogue();
    RegisterWindow();
    RegisterPrint();
    RegisterDescent();
    RegisterProcesses();
    RegisterBatch();
    RegisterProject();

    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    const auto descent = times(medians.seconds("Descent/Fast"), 1e3);
    const auto descentLiteral = times(medians.seconds("Descent/CoreLiteral"), 1e3);
    const auto search = times(medians.seconds("Search401/Window"), 1e6);
    // Start-up as a user meets it: the real program on an X server when that
    // could be measured, else a fresh process offscreen, else in this process.
    std::string startupSource = "Startup/ProgramX11";
    auto start = times(medians.seconds(startupSource), 1e3);
    for (const char *other : {"Startup/ChildOffscreen", "Startup/InProcess"}) {
        if (!start) {
            startupSource = other;
            start = times(medians.seconds(startupSource), 1e3);
        }
    }
    const auto memory = medians.counter("Startup/ChildOffscreen", "rss_descent_mib");
    const auto stackPerLevel = medians.counter("Startup/ChildOffscreen", "stack_per_level_b");
    const auto vmsize = medians.counter("Startup/ProgramX11", "vmsize_mib");
    // Ratios of CPU times: they hold on a machine busy with other work.
    const auto floor = ratio(medians.cpuSeconds("Friction/ExactFast"), medians.cpuSeconds("Friction/SwameeJain"));
    const auto pipeFloor = ratio(medians.cpuSeconds("Pipe/Exact"), medians.cpuSeconds("Pipe/SwameeJain"));

    // The batch: the real command's CPU time (its iteration time) against the
    // sizing loop's.
    const auto batch = medians.seconds("Batch/File/Realistic");
    const auto sizing = medians.cpuSeconds("Batch/SizingLoop/Realistic");
    const auto batchRows = ratio(std::optional(100000.0), batch);
    const auto batchRss = medians.counter("Batch/File/Realistic", "rss_mib");
    std::printf("\nbatch of 100000 rows, CPU time: korvena-cli file to file %s ms (%s MiB peak), in memory %s ms, "
                "sizing loop alone %s ms; over one 401-pipe series: file %s ms, in memory %s ms, sizing loop %s ms; "
                "1000000 rows: %s ms, %s MiB peak\n",
                text(times(batch, 1e3), 1).c_str(), text(batchRss, 1).c_str(),
                text(times(medians.cpuSeconds("Batch/Memory/Realistic"), 1e3), 1).c_str(),
                text(times(sizing, 1e3), 1).c_str(),
                text(times(medians.seconds("Batch/File/Series401"), 1e3), 1).c_str(),
                text(times(medians.cpuSeconds("Batch/Memory/Series401"), 1e3), 1).c_str(),
                text(times(medians.cpuSeconds("Batch/SizingLoop/Series401"), 1e3), 1).c_str(),
                text(times(medians.seconds("Batch/File1M/Realistic"), 1e3), 1).c_str(),
                text(medians.counter("Batch/File1M/Realistic", "rss_mib"), 1).c_str());
    std::printf("\nload average (1 min) at the end: %s, on %d cores\n", loadAverage().c_str(),
                QThread::idealThreadCount());
    std::printf("startup_ms from %s; peak_rss_mb: a fresh process with both windows shown offscreen, after "
                "the worst descent (MiB)\n",
                startupSource.c_str());
    std::printf("whole pipe evaluation, exact / Swamee-Jain: %s\n", text(pipeFloor, 2).c_str());
    std::printf("stack_per_level_b: main-thread stack per nested run of the descent; vmsize_mb: address space "
                "of the program on X when its window is mapped\n");
    std::printf(
        "summary: descent_ms=%s literal_descent_ms=%s ratio=%s search_us=%s startup_ms=%s peak_rss_mb=%s "
        "floor_ratio=%s stack_per_level_b=%s vmsize_mb=%s batch_rows_per_s=%s batch_floor_ratio=%s "
        "batch_rss_mb=%s\n",
        text(descent, 1).c_str(), text(descentLiteral, 1).c_str(),
        text(ratio(medians.cpuSeconds("Descent/CoreLiteral"), medians.cpuSeconds("Descent/CoreFast")), 1).c_str(),
        text(search, 1).c_str(), text(start, 1).c_str(), text(memory, 1).c_str(), text(floor, 2).c_str(),
        text(stackPerLevel, 0).c_str(), text(vmsize, 0).c_str(), text(batchRows, 0).c_str(),
        text(ratio(batch, sizing), 2).c_str(), text(batchRss, 1).c_str());
    std::fflush(stdout);
    return 0;
}
