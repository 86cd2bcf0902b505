// The results table for any number of entries: twenty rows to a landscape
// sheet, as many sheets as the entries need, in one document.
#pragma once

#include "core/notepad/notepad.h"
#include "core/print/printerdevice.h"

#include <functional>
#include <span>
#include <vector>

namespace korvena {

/// Rows of the results table's grid on one sheet: a full notepad's entries.
inline constexpr int kRowsPerSheet = kTcSize;

/// Prints the entries as the results table, twenty to a sheet, each sheet
/// with its titles, headings and grid; no entry gives one empty table. One
/// document on one device, set up as the window's table print sets it up
/// (landscape, margins 0.8 inch, Arial 8). When anything fails the open
/// document is abandoned, never sent half-drawn, and the error passes on.
void PrintTableSheets(PrinterDevice &device, std::span<const Fcis> entries);

/// The same for entries that come a sheet at a time: each call of
/// `nextSheet` appends to its (empty) argument the next entries, up to
/// kRowsPerSheet of them, fewer only when no more follow. Only one sheet's
/// entries are held at a time.
void PrintTableSheets(PrinterDevice &device, const std::function<void(std::vector<Fcis> &)> &nextSheet);

}  // namespace korvena
