// The three subcommands of korvena-cli; each returns the exit status.
#pragma once

#include "argumenty.h"

namespace korvena::cli {

/// Exit statuses.
inline constexpr int KodOk = 0;
inline constexpr int KodOdmowa = 1;  ///< a refusal, a rejected row, a faulty or unreadable file
inline constexpr int KodUzycie = 2;  ///< the command line cannot be run

int Size(const Argumenty &a);
int Batch(const Argumenty &a);
int Catalogue(const Argumenty &a);

}  // namespace korvena::cli
