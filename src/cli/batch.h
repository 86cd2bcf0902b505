// korvena-cli batch: a table in the export's format sized row by row.
#pragma once

#include "cli/arguments.h"
#include "core/catalogue/catalogue.h"

namespace korvena::cli {

/// Reads the table a.input (a file, "-" for standard input), sizes each row
/// over `catalogue` and writes the result table to a.output (standard output
/// when none or "-") and, with a.pdf, the printed table: a row at a time,
/// holding no more than one row (and the PDF's current sheet) in memory.
/// Messages go to standard error: the rows' with their line numbers, then
/// the failures of the outputs. Returns the exit status.
int SizeTable(const CatalogueLoad &catalogue, const Arguments &a);

}  // namespace korvena::cli
