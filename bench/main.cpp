// korvena-bench: runs the measurements and ends with one summary line of
// their medians.
#include "pomiary.h"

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
class Mediany : public benchmark::ConsoleReporter {
public:
    /// Colours only on a terminal, so that a saved report stays plain text.
    Mediany() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &r : reports) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                m_mediany[r.run_name.function_name] = r;
        }
    }

    /// The median time of one iteration [s].
    std::optional<double> sekundy(const std::string &nazwa) const
    {
        const auto it = m_mediany.find(nazwa);
        if (it == m_mediany.end())
            return std::nullopt;
        return it->second.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
    }

    std::optional<double> licznik(const std::string &nazwa, const std::string &licznik) const
    {
        const auto it = m_mediany.find(nazwa);
        if (it == m_mediany.end())
            return std::nullopt;
        const auto c = it->second.counters.find(licznik);
        if (c == it->second.counters.end())
            return std::nullopt;
        return c->second.value;
    }

private:
    std::map<std::string, Run> m_mediany;
};

std::optional<double> razy(std::optional<double> v, double k)
{
    return v ? std::optional(*v * k) : std::nullopt;
}

std::optional<double> iloraz(std::optional<double> a, std::optional<double> b)
{
    return a && b && *b > 0 ? std::optional(*a / *b) : std::nullopt;
}

std::string tekst(std::optional<double> v, int miejsca)
{
    if (!v || !std::isfinite(*v))
        return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", miejsca, *v);
    return buf;
}

QtMessageHandler domyslnaObsluga = nullptr;

/// Lets every Qt message through but one: the offscreen platform's note, on
/// each store into the notepad, that it cannot raise the notepad window.
void BezOstrzezenOfscreen(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg && msg == QLatin1String("This plugin does not support raise()"))
        return;
    if (domyslnaObsluga)
        domyslnaObsluga(type, context, msg);
}

/// The 1-minute load average: the other work on the machine while measuring.
std::string obciazenie()
{
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? tekst(l[0], 2) : std::string("n/a");
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace korvena::bench;

    if (argc >= 2 && std::strcmp(argv[1], "--window-child") == 0)
        return OknoPotomne(argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime directory for Qt here and in the child processes,
    // where none is set (as for root in a container); Qt warns without one.
    std::unique_ptr<QTemporaryDir> katalogUruchomieniowy;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        katalogUruchomieniowy = std::make_unique<QTemporaryDir>();
        if (katalogUruchomieniowy->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(katalogUruchomieniowy->path()));
    }
    domyslnaObsluga = qInstallMessageHandler(BezOstrzezenOfscreen);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    korvena::InstallFontSubstitutions();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RejestrujTarcie();
    RejestrujSzukanie();
    RejestrujKatalog();
    RejestrujOkno();
    RejestrujDruk();
    RejestrujOpadanie();
    RejestrujProcesy();

    Mediany mediany;
    benchmark::RunSpecifiedBenchmarks(&mediany);
    benchmark::Shutdown();

    const auto opadanie = razy(mediany.sekundy("Descent/Fast"), 1e3);
    const auto opadanieDoslowne = razy(mediany.sekundy("Descent/Literal"), 1e3);
    const auto szukanie = razy(mediany.sekundy("Search401/Window"), 1e6);
    // Start-up as a user meets it: the real program on an X server when that
    // could be measured, else a fresh process offscreen, else in this process.
    std::string zrodloStartu = "Startup/ProgramX11";
    auto start = razy(mediany.sekundy(zrodloStartu), 1e3);
    for (const char *inne : {"Startup/ChildOffscreen", "Startup/InProcess"}) {
        if (!start) {
            zrodloStartu = inne;
            start = razy(mediany.sekundy(zrodloStartu), 1e3);
        }
    }
    const auto pamiec = mediany.licznik("Startup/ChildOffscreen", "rss_descent_mib");
    const auto stackPerLevel = mediany.licznik("Startup/ChildOffscreen", "stack_per_level_b");
    const auto vmsize = mediany.licznik("Startup/ProgramX11", "vmsize_mib");
    const auto podloga = iloraz(mediany.sekundy("Friction/ExactFast"), mediany.sekundy("Friction/SwameeJain"));
    const auto podlogaRury = iloraz(mediany.sekundy("Pipe/Exact"), mediany.sekundy("Pipe/SwameeJain"));

    std::printf("\nload average (1 min) at the end: %s, on %d cores\n", obciazenie().c_str(), QThread::idealThreadCount());
    std::printf("startup_ms from %s; peak_rss_mb: a fresh process with both windows shown offscreen, after "
                "the worst descent (MiB)\n",
                zrodloStartu.c_str());
    std::printf("whole pipe evaluation, exact / Swamee-Jain: %s\n", tekst(podlogaRury, 2).c_str());
    std::printf("stack_per_level_b: main-thread stack per nested run of the descent; vmsize_mb: address space "
                "of the program on X when its window is mapped\n");
    std::printf("summary: descent_ms=%s literal_descent_ms=%s ratio=%s search_us=%s startup_ms=%s peak_rss_mb=%s "
                "floor_ratio=%s stack_per_level_b=%s vmsize_mb=%s\n",
                tekst(opadanie, 1).c_str(), tekst(opadanieDoslowne, 1).c_str(),
                tekst(iloraz(opadanieDoslowne, opadanie), 1).c_str(), tekst(szukanie, 1).c_str(),
                tekst(start, 1).c_str(), tekst(pamiec, 1).c_str(), tekst(podloga, 2).c_str(),
                tekst(stackPerLevel, 0).c_str(), tekst(vmsize, 0).c_str());
    std::fflush(stdout);
    return 0;
}
