// Raising the stack limit and restarting the program once.
#include "stack.h"

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace korvena {

namespace {

// Set in the restarted program so that it does not restart again.
constexpr const char *Znacznik = "KORVENA_STACK_RESTARTED";

}  // namespace

void EnsureStackSize(int argc, char **argv)
{
    if (std::getenv(Znacznik)) {
        // Restarted already: the limit is what it could be made. Children
        // inherit the limit itself, not the marker.
        unsetenv(Znacznik);
        return;
    }
    if (argc < 1 || !argv || !argv[0])
        return;
    rlimit lim{};
    if (getrlimit(RLIMIT_STACK, &lim) != 0)
        return;
    const rlim_t potrzebny = static_cast<rlim_t>(StosPotrzebny);
    if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= potrzebny)
        return;
    rlim_t nowy = potrzebny;
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < nowy)
        nowy = lim.rlim_max;
    if (nowy <= lim.rlim_cur)
        return;
    lim.rlim_cur = nowy;
    if (setrlimit(RLIMIT_STACK, &lim) != 0)
        return;
    if (setenv(Znacznik, "1", 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // The restart failed: go on with the stack there is.
    unsetenv(Znacznik);
}

}  // namespace korvena
