// Raising the stack limit and restarting the program once.
#include "platform/stack.h"

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace korvena {

namespace {

// Set in the restarted program so that it does not restart again.
constexpr const char *kRestartMarker = "KORVENA_STACK_RESTARTED";

}  // namespace

void EnsureStackSize(int argc, char **argv)
{
    if (std::getenv(kRestartMarker)) {
        // Restarted already: the limit is what it could be made. Children
        // inherit the limit itself, not the marker.
        unsetenv(kRestartMarker);
        return;
    }
    if (argc < 1 || !argv || !argv[0])
        return;
    rlimit lim{};
    if (getrlimit(RLIMIT_STACK, &lim) != 0)
        return;
    const rlim_t needed = static_cast<rlim_t>(kStackNeeded);
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= needed)
        return;
    rlim_t raised = needed;
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < raised)
        raised = lim.rlim_max;
    if (raised <= lim.rlim_cur)
        return;
    lim.rlim_cur = raised;
    if (setrlimit(RLIMIT_STACK, &lim) != 0)
        return;
    if (setenv(kRestartMarker, "1", 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // The restart failed: go on with the stack there is.
    unsetenv(kRestartMarker);
}

}  // namespace korvena
