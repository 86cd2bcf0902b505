// The results table over several sheets, each drawn by the one-sheet layout
// inside the window's own table-print sequence.
#include "core/print/sheets.h"

#include "core/print/prndrv.h"
#include "core/print/resultstable.h"

#include <algorithm>

namespace korvena {

void PrintTableSheets(PrinterDevice &device, std::span<const Fcis> entries)
{
    TPrintObject Prn(device);
    PrintTable(Prn, [&] {
        // The layout places everything at absolute positions and ends with
        // the font it starts with, so each sheet is drawn alike.
        size_t from = 0;
        do {
            if (from > 0)
                Prn.NewPage();
            const size_t count = std::min<size_t>(entries.size() - from, kRowsPerSheet);
            DrawTable(Prn, entries.subspan(from, count));
            from += count;
        } while (from < entries.size());
    });
}

}  // namespace korvena
