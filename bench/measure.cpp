// Catalogues, memory and clock readings, child processes and the window
// steps that several benchmarks share.
#include "measure.h"

#include "app/cis2001.h"
#include "app/controls.h"
#include "core/limits.h"
#include "support/windowaccess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

extern char **environ;

namespace korvena::bench {

QByteArray SeriesCatalogue(int n)
{
    QByteArray out = "\"RURTYP\",\"PE 100 SDR 11\"\r\n";
    for (int k = 0; k < n; ++k) {
        const int dz = 20 + 5 * k;
        const double wall = std::round(dz / 11.0 * 10) / 10;
        out += QByteArray::number(dz) + ',' + QByteArray::number(wall, 'f', 1) + ",0.01,\"PE-" + QByteArray::number(k) +
            "\"\r\n";
    }
    out += "\"END\"\r\n";
    return out;
}

double ProcStatusKiB(const char *field, pid_t pid)
{
    // A pid of 0 reads this process's own status file.
    const std::string path = pid == 0 ? std::string("/proc/self/status") : "/proc/" + std::to_string(pid) + "/status";
    const std::string prefix = std::string(field) + ':';
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Builds a header record, then one CRLF-terminated row per pipe with diameter 20 + 5 k and
        // wall Dz / 11 rounded to one decimal, then an END record; for example, k = 0 gives
        // 20/11*10 = 18.18, which rounds to 18, so the row is 20,1.8,0.01,"PE-0".
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr);  // kB
    }
    return 0.0;
}

double PeakMemoryMiB(pid_t pid)
{
    return ProcStatusKiB("VmHWM", pid) / 1024.0;
}

std::int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

pid_t Launch(const std::vector<std::string> &argv, const std::string &directory,
             const std::vector<std::string> &changes, int outputFd, bool quietErrors)
{
    // Everything the child needs is prepared before fork(): between fork()
    // and exec only async-signal-safe calls are allowed.
    std::vector<std::string> env;
    // Copies every inherited entry whose name no change mentions; a change without '=' compares as
    // a whole name, so it only removes.
    for (char **e = environ; *e; ++e) {
        const std::string s(*e);
        const std::string name = s.substr(0, s.find('='));
        bool changed = false;
        for (const std::string &z : changes)
            changed = changed || z.substr(0, z.find('=')) == name;
        if (!changed)
            env.push_back(s);
    }
    for (const std::string &z : changes) {
        if (z.find('=') != std::string::npos)
            env.push_back(z);
    }
    std::vector<char *> envp, args;
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // The copy supplies the non-const char pointers that execve needs, and keeps them alive until
    // exec.
    std::vector<std::string> argvCopy = argv;
    for (std::string &s : argvCopy)
        args.push_back(s.data());
    args.push_back(nullptr);

    // O_CLOEXEC keeps this descriptor from leaking into the child's program; the dup2 copy on
    // stderr does not carry the flag and survives exec.
    const int devNull = quietErrors ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    const pid_t pid = fork();
    // A failed fork (-1) also takes this branch, so the caller receives -1 and the descriptor is
    // closed.
    if (pid != 0) {
        if (devNull >= 0)
            close(devNull);
        return pid;
    }
    if (!directory.empty() && chdir(directory.c_str()) != 0)
        _exit(127);
    if (outputFd >= 0)
        dup2(outputFd, STDOUT_FILENO);
    if (devNull >= 0)
        dup2(devNull, STDERR_FILENO);
    execve(args[0], args.data(), envp.data());
    _exit(127);
}

namespace {

/// Notes the first paint event of the widget it watches.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Passing to the base filter lets the paint through, so the watcher only observes.
        return QObject::eventFilter(obj, event);
    }
};

}  // namespace

bool ShowAndWait(QWidget &window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    // processEvents() returns once the paint event it delivered has been
    // handled, so the window is painted when the loop ends.
    const QDeadlineTimer limit(10'000);
    // Each round waits at most 50 ms for events, so the 10 s limit is checked regularly.
    while (!watcher.painted && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The watcher lives on this stack, so it must be removed before it is destroyed.
    window.removeEventFilter(&watcher);
    return watcher.painted;
}

void PrepareDescent(TForm1 &f)
{
    test::ui(f).Combo_Sred->setItemIndex(0);
    test::ui(f).E_Q->setText(QStringLiteral("5"));
    test::ui(f).E_Smax->setText(QStringLiteral("0"));
    // Blocking the bar's signals until return keeps its handler from calculating when the value
    // resets.
    const QSignalBlocker silence(test::ui(f).ScrollBar1);
    test::ui(f).ScrollBar1->setValue(kFlowMin);
}

bool Descend(TForm1 &f)
{
    // The handler runs from here, and every nested step completes before setValue returns.
    test::ui(f).ScrollBar1->setValue(kFlowMax);
    // Success means the descent fell back to kFlowMin with no result and both flags at 0.
    return test::ui(f).ScrollBar1->value() == kFlowMin && test::ui(f).E_Q->text() == QString::number(kFlowMin) &&
        test::ui(f).E_Sred->text().isEmpty() && f.shared.petla == 0 && f.shared.obliczone == 0;
}

}  // namespace korvena::bench
