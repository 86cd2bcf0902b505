// The three subcommands of korvena-cli; each returns the exit status.
#pragma once

#include "cli/arguments.h"

namespace korvena::cli {

/// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  ///< a refusal, a rejected row, a faulty or unreadable file
inline constexpr int kExitUsage = 2;    ///< the command line cannot be run

int Size(const Arguments &a);
int Batch(const Arguments &a);
int Catalogue(const Arguments &a);

}  // namespace korvena::cli
