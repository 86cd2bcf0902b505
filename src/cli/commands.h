// The subcommands size, batch and catalogue of korvena-cli; each returns the exit status.
#pragma once

#include "cli/arguments.h"
#include "core/catalogue/catalogue.h"

#include <optional>

namespace korvena::cli {

/// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  ///< a refusal, a rejected row, a faulty or unreadable file
inline constexpr int kExitUsage = 2;    ///< the command line cannot be run

/// The catalogue for sizing. A file the loader stopped in, or one with more
/// pipes than the table holds, is refused: a search over part of a series
/// could report another pipe than the whole series gives. A missing end line
/// (the whole file was read) is only reported. Reasons go to standard error.
std::optional<CatalogueLoad> LoadCatalogueForSizing(const std::optional<QString> &path);

int Size(const Arguments &a);
int Batch(const Arguments &a);
int Catalogue(const Arguments &a);

}  // namespace korvena::cli
