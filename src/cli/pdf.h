// The results table as a PDF file, through the window's print code.
#pragma once

#include "core/notepad/notepad.h"
#include "core/result.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace korvena::cli {

/// Prints the entries as the results table, twenty rows to a sheet, into a
/// PDF file (A4 landscape). Needs a QGuiApplication. The file at `path` is
/// replaced only once the whole document is written. Returns the reason in
/// Polish when it failed.
Status SaveTablePdf(const QString &path, std::span<const Fcis> entries);

/// The same for entries that come a sheet at a time (PrintTableSheets):
/// only the current sheet's entries are held.
Status SaveTablePdf(const QString &path, const std::function<void(std::vector<Fcis> &)> &nextSheet);

}  // namespace korvena::cli
