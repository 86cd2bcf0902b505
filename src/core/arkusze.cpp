// The results table over several sheets, each drawn by the one-sheet layout
// inside the window's own table-print sequence.
#include "arkusze.h"

#include "prndrv.h"
#include "tabela.h"

#include <algorithm>

namespace korvena {

void DrukujTabeleArkusze(PrinterDevice &device, std::span<const Fcis> wpisy)
{
    TPrintObject Prn(device);
    DrukujTabele(Prn, [&] {
        // The layout places everything at absolute positions and ends with
        // the font it starts with, so each sheet is drawn alike.
        size_t od = 0;
        do {
            if (od > 0)
                Prn.NewPage();
            const size_t ile = std::min<size_t>(wpisy.size() - od, WierszyNaArkuszu);
            RysujTabele(Prn, wpisy.subspan(od, ile));
            od += ile;
        } while (od < wpisy.size());
    });
}

}  // namespace korvena
