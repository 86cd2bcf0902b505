// Reading and writing numbers: the input grammar of the edit fields, the
// catalogue's numbers and the fixed format of the result fields.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace korvena {

/// Parses a number typed into an input field. The first comma is taken as
/// the decimal point; then: leading blanks, an optional sign, digits, an
/// optional point and digits, an optional exponent (E/e, sign, at least one
/// digit), and nothing after it, not even a blank. A lone point is 0.
/// Returns nothing for malformed text and for values beyond the range of a
/// double (they are reported as malformed, never shown as inf).
std::optional<double> ParseInput(QStringView text);

/// Parses a number field of the catalogue: a point is the decimal separator
/// whatever the user's locale; a whole number may have no point.
std::optional<double> ParseCatalogueNumber(QStringView field);

/// The fixed format of the result fields: rounds halves away from zero to
/// whichever is coarser, `precision` significant digits or `digits`
/// decimals; writes exactly `digits` decimals with `decimalSeparator`, or
/// the scientific form (1.2346E5) when the integer part has more than
/// `precision` digits.
QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator);

/// The general format: up to 15 significant digits, no trailing zeros, no
/// separator for a whole number (110, 12,5).
QString FormatGeneral(double value, QChar decimalSeparator);

}  // namespace korvena
