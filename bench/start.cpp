// Start-up to the main window shown: in this process (windows built and
// shown offscreen), in a fresh child process offscreen (which then also makes
// the worst descent, for the running window's peak memory), and the real
// program on a private X server, timed to its window being mapped.
#include "pomiary.h"

#include "app/cis2001.h"
#include "app/not95.h"
#include "platform/fonts.h"
#include "support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KORVENA_BENCH_X11
#include <X11/Xlib.h>
#endif

namespace korvena::bench {
namespace {

/// A working directory holding the 401-pipe catalogue as pipe_wod.dat.
class KatalogRoboczy {
public:
    KatalogRoboczy()
    {
        QFile f(m_dir.filePath(QStringLiteral("pipe_wod.dat")));
        m_ok = m_dir.isValid() && f.open(QIODevice::WriteOnly) && f.write(KatalogSerii(DlugaSeria)) > 0;
    }
    bool ok() const { return m_ok; }
    QString sciezka() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

/// The platform seams of the windows, answered without ever blocking.
struct Atrapy {
    test::FakeBoxes boxes;
    test::FakeFileDialogs files;
    test::FakePrinterChooser printers;
    Platforma platforma{boxes, files, printers};
};

/// Both windows, built in the order start-up builds them.
struct DwaOkna {
    DwaOkna(Stan &stan, Platforma &platforma)
        : Form1(std::make_unique<TForm1>(stan, platforma)),
          Form2(std::make_unique<TForm2>(stan, platforma, *Form1))
    {
        Form1->setForm2(Form2.get());
    }
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
};

/// Reads everything `fd` delivers until the writer closes it; at most `ms`.
std::string CzytajWszystko(int fd, int ms)
{
    std::string out;
    const std::int64_t koniec = TerazNs() + std::int64_t(ms) * 1'000'000;
    char buf[4096];
    for (;;) {
        const std::int64_t zostalo = (koniec - TerazNs()) / 1'000'000;
        if (zostalo <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(zostalo));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

/// Waits up to `ms` for a child of ours to end; false when it has not.
bool Zaczekaj(pid_t pid, int *status, int ms)
{
    for (int i = 0; i < ms / 10; ++i) {
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        usleep(10'000);
    }
    return false;
}

/// Ends a child of ours and collects it.
void Zakoncz(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (Zaczekaj(pid, nullptr, 2000))
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string TenProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

void StartWProcesie(benchmark::State &state)
{
    KatalogRoboczy katalog;
    const QString poprzedni = QDir::currentPath();
    if (!katalog.ok() || !QDir::setCurrent(katalog.sciezka())) {
        state.SkipWithError("no working directory with a catalogue");
        return;
    }
    Atrapy atrapy;
    for (auto _ : state) {
        const std::int64_t t0 = TerazNs();
        auto stan = std::make_unique<Stan>();
        auto okna = std::make_unique<DwaOkna>(*stan, atrapy.platforma);
        const bool pokazane = PokazIPoczekaj(*okna->Form1);
        state.SetIterationTime(double(TerazNs() - t0) * 1e-9);
        okna.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!pokazane || !atrapy.boxes.shown.empty()) {
            state.SkipWithError("the main window was not shown, or a box was");
            break;
        }
    }
    QDir::setCurrent(poprzedni);
    state.counters["peak_rss_mib"] = SzczytPamieciMiB();
}

/// Reads "name=value" out of the child's line.
double Wartosc(const std::string &linia, const std::string &nazwa)
{
    const std::size_t p = linia.find(" " + nazwa + "=");
    return p == std::string::npos ? -1.0 : std::strtod(linia.c_str() + p + nazwa.size() + 2, nullptr);
}

void StartPotomnyOffscreen(benchmark::State &state)
{
    KatalogRoboczy katalog;
    if (!katalog.ok()) {
        state.SkipWithError("no working directory with a catalogue");
        return;
    }
    const std::string program = TenProgram();
    for (auto _ : state) {
        int rura[2];
        if (pipe2(rura, O_CLOEXEC) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        const std::int64_t t0 = TerazNs();
        const pid_t pid = Uruchom({program, "--window-child", katalog.sciezka().toStdString(), std::to_string(t0)},
                                  "", {"QT_QPA_PLATFORM=offscreen"}, rura[1]);
        close(rura[1]);
        const std::string wyjscie = CzytajWszystko(rura[0], 120'000);
        close(rura[0]);
        // The child has closed its output: it is ending, or hangs after it.
        int status = -1;
        if (pid > 0 && !Zaczekaj(pid, &status, 10'000)) {
            Zakoncz(pid);
            status = -1;
        }
        const std::size_t p = wyjscie.find("child:");
        if (pid <= 0 || p == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not show its window or did not end its descent as it must");
            break;
        }
        const std::string linia = wyjscie.substr(p);
        state.SetIterationTime(Wartosc(linia, "startup_ns") * 1e-9);
        state.counters["rss_startup_mib"] = Wartosc(linia, "rss_startup_mib");
        state.counters["descent_ms"] = Wartosc(linia, "descent_ns") * 1e-6;
        state.counters["rss_descent_mib"] = Wartosc(linia, "rss_descent_mib");
        state.counters["stack_kib"] = Wartosc(linia, "stack_kib");
        state.counters["stack_per_level_b"] = Wartosc(linia, "stack_per_level_b");
    }
}

#ifdef KORVENA_BENCH_X11

/// A private X server (Xvfb) and a connection that watches the top-level
/// windows being mapped.
class SerwerX {
public:
    SerwerX()
    {
        int rura[2];
        if (pipe(rura) != 0)  // inherited by Xvfb: it writes the display number there
            return;
        m_pid = Uruchom({"/usr/bin/Xvfb", "-displayfd", std::to_string(rura[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        "", {}, -1, true);
        close(rura[1]);
        std::string numer;
        const std::int64_t koniec = TerazNs() + 10'000'000'000;
        while (numer.find('\n') == std::string::npos && TerazNs() < koniec) {
            const std::string czesc = CzytajWszystko(rura[0], 200);
            numer += czesc;
            if (czesc.empty() && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
        }
        close(rura[0]);
        if (numer.find('\n') == std::string::npos)
            return;
        m_display = numer.substr(0, numer.find('\n'));
        m_display.insert(0, 1, ':');
        m_dpy = XOpenDisplay(m_display.c_str());
        if (m_dpy) {
            XSelectInput(m_dpy, DefaultRootWindow(m_dpy), SubstructureNotifyMask);
            XSync(m_dpy, True);
        }
    }
    ~SerwerX()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
        Zakoncz(m_pid);
    }
    SerwerX(const SerwerX &) = delete;
    SerwerX &operator=(const SerwerX &) = delete;

    bool dziala() const { return m_dpy != nullptr; }
    const std::string &display() const { return m_display; }

    /// Waits up to `ms` for a top-level window to be mapped; the clock then.
    std::optional<std::int64_t> czekajNaOkno(int ms)
    {
        const std::int64_t koniec = TerazNs() + std::int64_t(ms) * 1'000'000;
        for (;;) {
            while (XPending(m_dpy) > 0) {
                XEvent e;
                XNextEvent(m_dpy, &e);
                if (e.type == MapNotify && !e.xmap.override_redirect)
                    return TerazNs();
            }
            const std::int64_t zostalo = (koniec - TerazNs()) / 1'000'000;
            if (zostalo <= 0)
                return std::nullopt;
            pollfd p{ConnectionNumber(m_dpy), POLLIN, 0};
            poll(&p, 1, static_cast<int>(zostalo));
        }
    }

    /// Drops the events of a program that has ended.
    void zapomnij() { XSync(m_dpy, True); }

private:
    pid_t m_pid = -1;
    std::string m_display;
    Display *m_dpy = nullptr;
};

void StartProgramuPodX(benchmark::State &state)
{
    const std::string program = KORVENA_EXE;
    KatalogRoboczy katalog;
    if (!QFileInfo(QString::fromStdString(program)).isExecutable() || !QFileInfo::exists("/usr/bin/Xvfb") ||
        !katalog.ok()) {
        state.SkipWithError("the program, Xvfb or a working directory is missing");
        return;
    }
    SerwerX x;
    if (!x.dziala()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    for (auto _ : state) {
        // The program as a user starts it: on the X server.
        const std::int64_t t0 = TerazNs();
        const pid_t pid = Uruchom({program}, katalog.sciezka().toStdString(),
                                  {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}, -1, true);
        const auto t1 = pid > 0 ? x.czekajNaOkno(30'000) : std::nullopt;
        const double rss = pid > 0 ? SzczytPamieciMiB(pid) : 0;
        // The address space it maps: its threads' stacks are reserved there.
        const double vmsize = pid > 0 ? ProcStatusKiB("VmSize", pid) / 1024.0 : 0;
        Zakoncz(pid);
        x.zapomnij();
        if (!t1) {
            state.SkipWithError("the program's window was not mapped");
            break;
        }
        state.SetIterationTime(double(*t1 - t0) * 1e-9);
        state.counters["peak_rss_mib"] = rss;
        state.counters["vmsize_mib"] = vmsize;
    }
}

#endif

}  // namespace

int OknoPotomne(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const std::int64_t t0 = std::strtoll(argv[3], nullptr, 10);
    const QString katalog = QString::fromLocal8Bit(argv[2]);
    // As the program starts: the application, its name, the fonts, then the
    // windows in the working directory with the catalogue.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    InstallFontSubstitutions();
    if (!QDir::setCurrent(katalog))
        return 3;
    Atrapy atrapy;
    auto stan = std::make_unique<Stan>();
    DwaOkna okna(*stan, atrapy.platforma);
    if (!PokazIPoczekaj(*okna.Form1))
        return 4;
    const std::int64_t t1 = TerazNs();
    const double rssStart = SzczytPamieciMiB();

    PrzygotujOpadanie(*okna.Form1);
    const double stackBefore = ProcStatusKiB("VmStk");
    const std::int64_t d0 = TerazNs();
    const bool dobrze = Opadaj(*okna.Form1);
    const std::int64_t d1 = TerazNs();
    const double rssOpadanie = SzczytPamieciMiB();
    // The main thread's stack at its deepest, and what each of the 1999
    // nested runs added to it (page-grained, so an average).
    const double stackAfter = ProcStatusKiB("VmStk");
    std::printf("child: startup_ns=%lld rss_startup_mib=%.2f descent_ns=%lld rss_descent_mib=%.2f "
                "stack_kib=%.0f stack_per_level_b=%.0f\n",
                static_cast<long long>(t1 - t0), rssStart, static_cast<long long>(d1 - d0), rssOpadanie, stackAfter,
                (stackAfter - stackBefore) * 1024 / 1999);
    std::fflush(stdout);
    return dobrze ? 0 : 5;
}

void RejestrujOkno()
{
    Mediana(benchmark::RegisterBenchmark("Startup/InProcess", StartWProcesie), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

void RejestrujProcesy()
{
    // One process start per repetition.
    Mediana(benchmark::RegisterBenchmark("Startup/ChildOffscreen", StartPotomnyOffscreen), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
#ifdef KORVENA_BENCH_X11
    Mediana(benchmark::RegisterBenchmark("Startup/ProgramX11", StartProgramuPodX), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
#endif
}

}  // namespace korvena::bench
