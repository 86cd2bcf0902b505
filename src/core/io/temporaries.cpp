#include "core/io/temporaries.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korvena {
namespace {

enum Kind : int { kFree, kFilling, kFile, kFolder };

/// A name the handlers may read at any moment: `kind` says whether `path`
/// is complete, and is set only after it is.
struct Slot {
    std::atomic<int> kind{kFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

/// A save and a print at the same time need three; the rest is spare.
std::array<Slot, 8> g_slots;

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

/// Only calls the C library allows in a signal handler.
void removeAndEnd(int signal)
{
    const int savedErrno = errno;
    for (const int kind : {kFile, kFolder}) {
        for (Slot &slot : g_slots) {
            if (slot.kind.load() != kind)
                continue;
            if (kind == kFile)
                unlink(slot.path);
            else
                rmdir(slot.path);
        }
    }
    errno = savedErrno;
    // The handler was reset on entry: the signal, raised again, ends the
    // program once this returns, with the status the caller expects.
    raise(signal);
}

/// A free slot holding `path` (not yet visible to the handlers), or -1 when
/// none is free or the path does not fit.
int claim(const QByteArray &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (size_t n = 0; n < g_slots.size(); ++n) {
        int expected = kFree;
        if (g_slots[n].kind.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(g_slots[n].path, path.constData(), static_cast<size_t>(path.size()) + 1);
            return static_cast<int>(n);
        }
    }
    return -1;
}

}  // namespace

TemporaryName::~TemporaryName()
{
    release();
}

int TemporaryName::createFile(const QByteArray &pattern)
{
    return make(pattern, false);
}

bool TemporaryName::createFolder(const QByteArray &pattern)
{
    return make(pattern, true) == 0;
}

int TemporaryName::make(const QByteArray &pattern, bool folder)
{
    release();
    m_slot = claim(pattern);
    QByteArray own = pattern;
    char *name = m_slot >= 0 ? g_slots[static_cast<size_t>(m_slot)].path : own.data();
    // Named before it exists: a signal while it is made still finds it.
    if (m_slot >= 0)
        g_slots[static_cast<size_t>(m_slot)].kind.store(folder ? kFolder : kFile);
    const int made = folder ? (mkdtemp(name) ? 0 : -1) : mkostemp(name, O_CLOEXEC);
    const int err = errno;
    m_path = name;
    if (made < 0) {
        release();
        errno = err;
    }
    return made;
}

void TemporaryName::expectFile(const QByteArray &path)
{
    release();
    m_slot = claim(path);
    m_path = path;
    if (m_slot >= 0)
        g_slots[static_cast<size_t>(m_slot)].kind.store(kFile);
}

void TemporaryName::release()
{
    if (m_slot >= 0)
        g_slots[static_cast<size_t>(m_slot)].kind.store(kFree);
    m_slot = -1;
    m_path.clear();
}

void RemoveTemporariesOnSignals()
{
    for (const int signal : kSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (const int other : kSignals)
            sigaddset(&action.sa_mask, other);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace korvena
