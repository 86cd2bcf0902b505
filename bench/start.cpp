// Start-up to the main window shown: in this process (windows built and
// shown offscreen), in a fresh child process offscreen (which then also makes
// the worst descent, for the running window's peak memory), and the real
// program on a private X server, timed to its window being mapped.
#include "measure.h"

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
class WorkingDirectory {
public:
    WorkingDirectory()
    {
        QFile f(m_dir.filePath(QStringLiteral("pipe_wod.dat")));
        m_ok = m_dir.isValid() && f.open(QIODevice::WriteOnly) && f.write(SeriesCatalogue(kLongSeries)) > 0;
    }
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

/// The platform seams of the windows, answered without ever blocking.
struct Fakes {
    test::FakeBoxes boxes;
    test::FakeFileDialogs files;
    test::FakePrinterChooser printers;
    DesktopServices platform{boxes, files, printers};
};

/// Both windows, built in the order start-up builds them.
struct TwoWindows {
    TwoWindows(SharedState &shared, DesktopServices &platform)
        : Form1(std::make_unique<TForm1>(shared, platform)), Form2(std::make_unique<TForm2>(shared, platform, *Form1))
    {
        Form1->setForm2(Form2.get());
    }
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
};

/// Reads everything `fd` delivers until the writer closes it; at most `ms`.
std::string ReadAllFrom(int fd, int ms)
{
    std::string out;
    const std::int64_t end = NowNs() + std::int64_t(ms) * 1'000'000;
    char buf[4096];
    for (;;) {
        const std::int64_t remaining = (end - NowNs()) / 1'000'000;
        if (remaining <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(remaining));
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
bool WaitForExit(pid_t pid, int *status, int ms)
{
    for (int i = 0; i < ms / 10; ++i) {
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        usleep(10'000);
    }
    return false;
}

/// Ends a child of ours and collects it.
void StopChild(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (WaitForExit(pid, nullptr, 2000))
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string TenProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

void StartInProcess(benchmark::State &state)
{
    WorkingDirectory catalogue;
    const QString previous = QDir::currentPath();
    if (!catalogue.ok() || !QDir::setCurrent(catalogue.path())) {
        state.SkipWithError("no working directory with a catalogue");
        return;
    }
    Fakes fakes;
    for (auto _ : state) {
        const std::int64_t t0 = NowNs();
        auto shared = std::make_unique<SharedState>();
        auto windows = std::make_unique<TwoWindows>(*shared, fakes.platform);
        const bool shown = ShowAndWait(*windows->Form1);
        state.SetIterationTime(double(NowNs() - t0) * 1e-9);
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!shown || !fakes.boxes.shown.empty()) {
            state.SkipWithError("the main window was not shown, or a box was");
            break;
        }
    }
    QDir::setCurrent(previous);
    state.counters["peak_rss_mib"] = PeakMemoryMiB();
}

/// Reads "name=value" out of the child's line.
double ValueOf(const std::string &line, const std::string &name)
{
    const std::size_t p = line.find(" " + name + "=");
    return p == std::string::npos ? -1.0 : std::strtod(line.c_str() + p + name.size() + 2, nullptr);
}

void StartChildOffscreen(benchmark::State &state)
{
    WorkingDirectory catalogue;
    if (!catalogue.ok()) {
        state.SkipWithError("no working directory with a catalogue");
        return;
    }
    const std::string program = TenProgram();
    for (auto _ : state) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        const std::int64_t t0 = NowNs();
        const pid_t pid = Launch({program, "--window-child", catalogue.path().toStdString(), std::to_string(t0)}, "",
                                 {"QT_QPA_PLATFORM=offscreen"}, fds[1]);
        close(fds[1]);
        const std::string output = ReadAllFrom(fds[0], 120'000);
        close(fds[0]);
        // The child has closed its output: it is ending, or hangs after it.
        int status = -1;
        if (pid > 0 && !WaitForExit(pid, &status, 10'000)) {
            StopChild(pid);
            status = -1;
        }
        const std::size_t p = output.find("child:");
        if (pid <= 0 || p == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not show its window or did not end its descent as it must");
            break;
        }
        const std::string line = output.substr(p);
        state.SetIterationTime(ValueOf(line, "startup_ns") * 1e-9);
        state.counters["rss_startup_mib"] = ValueOf(line, "rss_startup_mib");
        state.counters["descent_ms"] = ValueOf(line, "descent_ns") * 1e-6;
        state.counters["rss_descent_mib"] = ValueOf(line, "rss_descent_mib");
        state.counters["stack_kib"] = ValueOf(line, "stack_kib");
        state.counters["stack_per_level_b"] = ValueOf(line, "stack_per_level_b");
    }
}

#ifdef KORVENA_BENCH_X11

/// A private X server (Xvfb) and a connection that watches the top-level
/// windows being mapped.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)  // inherited by Xvfb: it writes the display number there
            return;
        m_pid = Launch(
            {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            "", {}, -1, true);
        close(fds[1]);
        std::string number;
        const std::int64_t end = NowNs() + 10'000'000'000;
        while (number.find('\n') == std::string::npos && NowNs() < end) {
            const std::string chunk = ReadAllFrom(fds[0], 200);
            number += chunk;
            if (chunk.empty() && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos)
            return;
        m_display = number.substr(0, number.find('\n'));
        m_display.insert(0, 1, ':');
        m_dpy = XOpenDisplay(m_display.c_str());
        if (m_dpy) {
            XSelectInput(m_dpy, DefaultRootWindow(m_dpy), SubstructureNotifyMask);
            XSync(m_dpy, True);
        }
    }
    ~XServer()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
        StopChild(m_pid);
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool running() const { return m_dpy != nullptr; }
    const std::string &display() const { return m_display; }

    /// Waits up to `ms` for a top-level window to be mapped; the clock then.
    std::optional<std::int64_t> waitForWindow(int ms)
    {
        const std::int64_t end = NowNs() + std::int64_t(ms) * 1'000'000;
        for (;;) {
            while (XPending(m_dpy) > 0) {
                XEvent e;
                XNextEvent(m_dpy, &e);
                if (e.type == MapNotify && !e.xmap.override_redirect)
                    return NowNs();
            }
            const std::int64_t remaining = (end - NowNs()) / 1'000'000;
            if (remaining <= 0)
                return std::nullopt;
            pollfd p{ConnectionNumber(m_dpy), POLLIN, 0};
            poll(&p, 1, static_cast<int>(remaining));
        }
    }

    /// Drops the events of a program that has ended.
    void forget() { XSync(m_dpy, True); }

private:
    pid_t m_pid = -1;
    std::string m_display;
    Display *m_dpy = nullptr;
};

void StartProgramUnderX(benchmark::State &state)
{
    const std::string program = KORVENA_EXE;
    WorkingDirectory catalogue;
    if (!QFileInfo(QString::fromStdString(program)).isExecutable() || !QFileInfo::exists("/usr/bin/Xvfb") ||
        !catalogue.ok()) {
        state.SkipWithError("the program, Xvfb or a working directory is missing");
        return;
    }
    XServer x;
    if (!x.running()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    for (auto _ : state) {
        // The program as a user starts it: on the X server.
        const std::int64_t t0 = NowNs();
        const pid_t pid = Launch({program}, catalogue.path().toStdString(),
                                 {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb"}, -1, true);
        const auto t1 = pid > 0 ? x.waitForWindow(30'000) : std::nullopt;
        const double rss = pid > 0 ? PeakMemoryMiB(pid) : 0;
        // The address space it maps: its threads' stacks are reserved there.
        const double vmsize = pid > 0 ? ProcStatusKiB("VmSize", pid) / 1024.0 : 0;
        StopChild(pid);
        x.forget();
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

int ChildWindow(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const std::int64_t t0 = std::strtoll(argv[3], nullptr, 10);
    const QString catalogue = QString::fromLocal8Bit(argv[2]);
    // As the program starts: the application, its name, the fonts, then the
    // windows in the working directory with the catalogue.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    InstallFontSubstitutions();
    if (!QDir::setCurrent(catalogue))
        return 3;
    Fakes fakes;
    auto shared = std::make_unique<SharedState>();
    TwoWindows windows(*shared, fakes.platform);
    if (!ShowAndWait(*windows.Form1))
        return 4;
    const std::int64_t t1 = NowNs();
    const double rssStart = PeakMemoryMiB();

    PrepareDescent(*windows.Form1);
    const double stackBefore = ProcStatusKiB("VmStk");
    const std::int64_t d0 = NowNs();
    const bool ok = Descend(*windows.Form1);
    const std::int64_t d1 = NowNs();
    const double rssDescent = PeakMemoryMiB();
    // The main thread's stack at its deepest, and what each of the 1999
    // nested runs added to it (page-grained, so an average).
    const double stackAfter = ProcStatusKiB("VmStk");
    std::printf("child: startup_ns=%lld rss_startup_mib=%.2f descent_ns=%lld rss_descent_mib=%.2f "
                "stack_kib=%.0f stack_per_level_b=%.0f\n",
                static_cast<long long>(t1 - t0), rssStart, static_cast<long long>(d1 - d0), rssDescent, stackAfter,
                (stackAfter - stackBefore) * 1024 / 1999);
    std::fflush(stdout);
    return ok ? 0 : 5;
}

void RegisterWindow()
{
    Median(benchmark::RegisterBenchmark("Startup/InProcess", StartInProcess), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

void RegisterProcesses()
{
    // One process start per repetition.
    Median(benchmark::RegisterBenchmark("Startup/ChildOffscreen", StartChildOffscreen), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
#ifdef KORVENA_BENCH_X11
    Median(benchmark::RegisterBenchmark("Startup/ProgramX11", StartProgramUnderX), benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
#endif
}

}  // namespace korvena::bench
