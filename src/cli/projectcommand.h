// project: an installation project computed from its file, without a window.
#pragma once

#include "cli/arguments.h"

namespace korvena::cli {

/// Reads the project file, finds its catalogue (--catalogue, else the one the
/// project names, relative to the project's folder, else the usual lookup),
/// checks the project against it, computes it and writes the result as text,
/// csv or json to standard output or the file of -o, and with --pdf the
/// printed report into a PDF file (which needs a QGuiApplication). The exit
/// status:
/// kExitOk, kExitShortfall when the available pressure does not cover the
/// required head (the result is written all the same), kExitRefused for a
/// file refused or not written, kExitUsage for an output on an input.
int Project(const Arguments &a);

}  // namespace korvena::cli
