// The results table as a PDF file, through the window's print code.
#pragma once

#include "core/notepad/notepad.h"

#include <QString>
#include <optional>
#include <span>

namespace korvena::cli {

/// Prints the entries as the results table, twenty rows to a sheet, into a
/// PDF file (A4 landscape). Needs a QGuiApplication. The file at `path` is
/// replaced only once the whole document is written. Returns the reason in
/// Polish when it failed.
std::optional<QString> SaveTablePdf(const QString &path, std::span<const Fcis> entries);

}  // namespace korvena::cli
