// series and chart: the series overview and its nomogram from the command
// line; each returns the exit status.
#pragma once

#include "cli/arguments.h"

namespace korvena::cli {

/// One row a pipe of the series, as text, csv or json on standard output
/// or into the file of -o.
int Series(const Arguments &a);

/// The nomogram into the file of -o (.svg, .png or .pdf). Needs a
/// QApplication (the offscreen platform serves).
int Chart(const Arguments &a);

}  // namespace korvena::cli
