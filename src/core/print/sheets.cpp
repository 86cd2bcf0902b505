// The results table over several sheets, each drawn by the one-sheet layout
// inside the window's own table-print sequence.
#include "core/print/sheets.h"

#include "core/print/prndrv.h"
#include "core/print/resultstable.h"

#include <algorithm>

namespace korvena {

void PrintTableSheets(PrinterDevice &device, std::span<const Fcis> entries)
{
    PrintTableSheets(device, [&entries](std::vector<Fcis> &sheet) {
        const size_t count = std::min<size_t>(entries.size(), kRowsPerSheet);
        sheet.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
        entries = entries.subspan(count);
    });
}

void PrintTableSheets(PrinterDevice &device, const std::function<void(std::vector<Fcis> &)> &nextSheet)
{
    TPrintObject Prn(device);
    PrintTable(Prn, [&] {
        // The layout places everything at absolute positions and ends with
        // the font it starts with, so each sheet is drawn alike. The first
        // sheet is drawn even without entries; a full sheet may be followed
        // by more.
        std::vector<Fcis> sheet;
        sheet.reserve(kRowsPerSheet);
        nextSheet(sheet);
        DrawTable(Prn, sheet);
        while (sheet.size() >= kRowsPerSheet) {
            sheet.clear();
            nextSheet(sheet);
            if (sheet.empty())
                break;
            Prn.NewPage();
            DrawTable(Prn, sheet);
        }
    });
}

}  // namespace korvena
