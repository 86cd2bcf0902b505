// The program's shared state: the catalogue table, the chosen series, the
// parsed inputs, the calculation flags and the notepad entries. One instance
// lives for the whole run and both windows work on it.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/notepad/notepad.h"
#include "core/notepad/notepadmodel.h"
#include "core/sizing/search.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvena {

struct SharedState {
    // Catalogue (read at start; another may be opened from the menu)
    std::array<Rura, kRtabSize> rtab{};
    int32_t rtab_max = 0;
    /// Full path of the catalogue file the table was read from.
    QString catalogueFile;

    // Selected series: start/stop as the series list last set them, and the
    // records behind the diameter list's entries 1..n (entry n -> diameterRecords[n-1]).
    int32_t start = 0;
    int32_t stop = 0;
    std::vector<int> diameterRecords;
    /// The selected series prepared for searches when the list was loaded;
    /// used only while it still fits rtab and diameterRecords (PlanFits).
    SeriesPlan plan;

    // Parsed inputs: L [m], Q [l/s, then m3/s inside the calculation], hmax [m]
    double L = 0;
    double Q = 0;
    double hmax = 0;

    // Calculation flags
    uint8_t obliczone = 0;  ///< a shown result may be stored
    uint8_t iter = 0;       ///< the calculation runs in search mode
    uint8_t petla = 0;      ///< a scroll bar is stepping: no message boxes

    // Notepad entries, and the notepad made of them (its text, both files);
    // Form2's memo shows its text.
    std::array<Fcis, kTcSize> tc{};
    int32_t twind = 0;  ///< number of the entry the next store fills
    NotepadModel notepad{tc, twind};
    /// The stored sections not yet saved, exported or printed: ending asks
    /// before it loses them.
    UnsavedSections unsaved;
};

}  // namespace korvena
