// Outputs that would be written over an input or over each other.
#pragma once

#include "cli/arguments.h"

namespace korvena::cli {

/// Refuses, before anything is read or written, an output of `a` (-o,
/// --pdf, standard output redirected to a file) that is the same file as
/// one of its inputs (the table or the project, standard input, the
/// catalogue named or found; project passes the catalogue its project names
/// as `a.catalogue`) or as another output. Files that exist are compared by device and
/// inode, so links and other spellings of a path count; an output not yet
/// there can only be another output named by a path to the same place.
/// The refusal is a usage error.
Status CheckOutputsApart(const Arguments &a);

}  // namespace korvena::cli
