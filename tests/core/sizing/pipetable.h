// A catalogue table of made-up pipes for the sizing tests.
#pragma once

#include "core/catalogue/catalogue.h"

#include <array>
#include <utility>
#include <vector>

namespace korvena {

/// One series "S": a record a pair of outer diameter and wall [mm], all with
/// roughness `k`; catalogue numbers N0, N1, ...
inline std::array<Rura, kRtabSize> PipeTable(const std::vector<std::pair<double, double>> &dzWall, double k = 0.01)
{
    std::array<Rura, kRtabSize> t{};
    size_t n = 0;
    for (const auto &[dz, wall] : dzWall) {
        t[n].Typ = QStringLiteral("S");
        t[n].Dz = dz;
        t[n].Grub = wall;
        t[n].Dw = dz - 2 * wall;
        t[n].k = k;
        t[n].Nrkat = QStringLiteral("N%1").arg(n);
        ++n;
    }
    return t;
}

}  // namespace korvena
