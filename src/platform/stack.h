// A main-thread stack deep enough for the scroll bars' nested stepping.
#pragma once

namespace korvena {

/// The stack the main thread needs: up to 1999 nested recalculations, each
/// with Qt's signal dispatch, also under AddressSanitizer.
inline constexpr unsigned long long kStackNeeded = 512ULL * 1024 * 1024;

/// When the soft stack limit is below kStackNeeded (and not unlimited),
/// raises it as far as the hard limit allows and starts the program again
/// with the same arguments, since the main thread's stack is sized when a
/// program starts. Does this at most once; returns when nothing is to be
/// done or the restart fails. Call first thing in main(); `argv` must end
/// with a null pointer, as main()'s does.
void EnsureStackSize(int argc, char **argv);

}  // namespace korvena
