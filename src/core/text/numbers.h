// Reading and writing numbers: the input grammar of the edit fields, the
// catalogue's numbers and the fixed format of the result fields.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace korvena {

/// The decimal separator of the user's regional settings (the default
/// QLocale), for every number shown.
QChar DecimalSeparator();

/// Parses a number typed into an input field. The first comma is taken as
/// the decimal point; then: leading blanks, an optional sign, digits, an
/// optional point and digits, an optional exponent (E/e, sign, at least one
/// digit), and nothing after it, not even a blank. A lone point is 0.
/// Returns nothing for malformed text and for values beyond the range of a
/// double (they are reported as malformed, never shown as inf); values too
/// small for a double read as zero. Blanks are spaces only, digits ASCII
/// only. Missing digits count as zero, so "e5" is 0 like ".".
std::optional<double> ParseInput(QStringView text);

/// ParseInput of a text given as its Windows-1250 bytes: the same grammar,
/// the same values.
std::optional<double> ParseInput(QByteArrayView bytes);

/// Parses a number field of the catalogue: a point is the decimal separator
/// whatever the user's locale; a whole number may have no point. Like the usual
/// text-to-number conversion it allows blanks before and after the number; it
/// needs at least one digit ("" and "." do not convert), and a value beyond
/// the range of a double does not convert either.
std::optional<double> ParseCatalogueNumber(QStringView field);

/// The fixed format of the result fields: rounds halves away from zero to
/// whichever is coarser, `precision` significant digits or `digits`
/// decimals; writes exactly `digits` decimals with `decimalSeparator`, or
/// the scientific form (1.2346E5) when the integer part has more than
/// `precision` digits. The rounding works on the double's exact binary
/// value, so a half is a half only when the value is one: 1.55 -> 1.60
/// (1.55 is 1.55000000000000004...), 2.675 -> 2.67 (2.67499999999999982...)
/// and 1.85e24 -> 1.8E24 with 2 digits (it is 1.8499999999999999958...e24).
/// A value that rounds to zero has no minus sign. precision is clamped to
/// 1..18, digits to 0..18. NaN and infinities give "NAN", "INF", "-INF"
/// (never shown to a user).
QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator);

/// The most bytes FormatFixed writes.
inline constexpr qsizetype kFixedBytesMax = 48;

/// FormatFixed's text as bytes, the separator a byte of the code page:
/// written at `out`, which has room for kFixedBytesMax; gives their number.
qsizetype FormatFixed(double value, int precision, int digits, char decimalSeparator, char *out);

namespace detail {
/// FormatFixed from the value's exact decimal digits, every time (FormatFixed
/// takes a shorter way where that gives the same text).
QString FormatFixedExact(double value, int precision, int digits, QChar decimalSeparator);
}  // namespace detail

/// A result text for a field of `width` characters, as a notepad entry
/// stores it. A text that fits is kept. A longer one in the fixed format's
/// scientific form (7.2644E22, with any separator) keeps its exponent: its
/// mantissa is rounded, halves away from zero, to as many digits as fit
/// (7.3E22), down to a bare digit (7E123, -7E-123), and a carry moves the
/// exponent (9.96E22 -> 1E23, 9.9996E99 -> 1E100). The rounding works on the
/// digits the text writes: an entry holds texts, and a field may have been
/// typed over. So a value just below a half of the shorter mantissa can
/// round up twice (7.24996e22 shows as 7.25E22 and is stored as 7.3E22).
/// Any other text, and a scientific one whose sign and exponent leave no
/// room for a digit, is cut to its first `width` characters
/// (12346.00 -> 12346.).
QString FitResultText(const QString &text, int width);

/// The general format (Delphi's FloatToStr): up to 15 significant digits, no
/// trailing zeros, no separator for a whole number (110, 12,5); the
/// scientific form (1E15, 1,5E-7) for 16 or more integer digits or a value
/// below 0.0001.
QString FormatGeneral(double value, QChar decimalSeparator);

}  // namespace korvena
