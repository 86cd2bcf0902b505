// How the results of a calculation are rounded for display: every field,
// table, print and command that shows a pipe's diameters, its roughness or a
// loss or velocity takes its rounding from here.
#pragma once

#include "core/text/numbers.h"

#include <QChar>
#include <QString>

namespace korvena {

/// A rounding of FormatFixed: significant digits and decimals.
struct DisplayPrecision {
    int significant;
    int decimals;
};

/// The outer and inner diameters, Dz and Dw [mm].
inline constexpr DisplayPrecision kDiameterPrecision{4, 0};
/// The wall roughness k [mm].
inline constexpr DisplayPrecision kRoughnessPrecision{2, 2};
/// The unit loss i [per mille], the total loss h [m] and the velocity v [m/s].
inline constexpr DisplayPrecision kResultPrecision{5, 2};

inline QString FormatFixed(double value, DisplayPrecision p, QChar decimalSeparator)
{
    return FormatFixed(value, p.significant, p.decimals, decimalSeparator);
}

inline qsizetype FormatFixed(double value, DisplayPrecision p, char decimalSeparator, char *out)
{
    return FormatFixed(value, p.significant, p.decimals, decimalSeparator, out);
}

}  // namespace korvena
