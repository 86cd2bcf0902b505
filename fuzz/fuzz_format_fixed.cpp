// Fuzz target: the fixed format of the result fields (and the general
// format). Input: 8 bytes of a double, precision, decimals, separator flag.
// Checks the shape of the text, that the short way of the fixed format gives
// the exact digits' text, and that it parses back to within half a unit of
// its last kept digit.
#include "core/text/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace korvena;

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 11)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    // The program uses (5,2), (4,0), (2,2); the fuzzer also tries the rest,
    // within and a little beyond the clamped range.
    const int precision = static_cast<int8_t>(data[8]) % 24;
    const int digits = static_cast<int8_t>(data[9]) % 24;
    const QChar sep = (data[10] & 1) ? QChar(u',') : QChar(u'.');

    const QString text = FormatFixed(value, precision, digits, sep);
    const QString general = FormatGeneral(value, sep);
    // The short way (integer arithmetic on the binary value) and the long one
    // (the exact decimal digits) give the same text.
    Require(text == detail::FormatFixedExact(value, precision, digits, sep));
    if (!std::isfinite(value)) {
        Require(text == QStringLiteral("NAN") || text == QStringLiteral("INF") || text == QStringLiteral("-INF"));
        Require(general == text);
        return 0;
    }
    const int p = precision < 1 ? 1 : precision > 18 ? 18 : precision;
    const int d = digits < 0 ? 0 : digits > 18 ? 18 : digits;

    // Shape: [-]digits[sep d digits] with at most p integer digits, or
    // [-]digit[sep digits]E[-]digits without trailing or leading zeros.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const qsizetype intDigits = i - intStart;
    Require(intDigits >= 1);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0) {
        Require(intDigits <= p || (intDigits == 1 && text[intStart] == u'0'));
        Require(intDigits == 1 || text[intStart] != u'0');
        if (d > 0) {
            Require(i < text.size() && text[i] == sep);
            Require(text.size() - i - 1 == d);
            for (qsizetype k = i + 1; k < text.size(); ++k)
                Require(IsDigit(text[k]));
        } else {
            Require(i == text.size());
        }
    } else {
        Require(intDigits == 1 && text[intStart] != u'0');
        if (i < e) {
            Require(text[i] == sep && e - i - 1 >= 1 && text[e - 1] != u'0');
            for (qsizetype k = i + 1; k < e; ++k)
                Require(IsDigit(text[k]));
        }
        qsizetype k = e + 1;
        if (k < text.size() && text[k] == u'-')
            ++k;
        Require(k < text.size() && (text[k] != u'0' || k + 1 == text.size()));
        for (; k < text.size(); ++k)
            Require(IsDigit(text[k]));
    }
    // A minus only on a value that is not rounded to zero.
    if (text.startsWith(u'-'))
        Require(value < 0);

    // Round trip: the parser reads both separators (the first comma).
    const double a = std::fabs(value);
    const double mag = a > 0 ? std::floor(std::log10(a)) : 0;
    const double unit = std::fmax(std::pow(10.0, -d), std::pow(10.0, mag - p + 1));
    // Rounding up at the top of the range can give a number beyond it,
    // which the parser rejects; anything else must parse back.
    // (Near the top, max - a is exact.)
    const bool mayOverflow = unit / 2 > std::numeric_limits<double>::max() - a;
    const auto back = ParseInput(text);
    if (back)
        Require(std::fabs(*back - value) <= unit / 2 * (1 + 1e-9) + 1e-15 * a);
    else
        Require(mayOverflow);

    const auto backGeneral = ParseInput(general);
    if (backGeneral)
        Require(std::fabs(*backGeneral - value) <= 6e-15 * a);
    else
        Require(a > 1.79769313486231e308);
    return 0;
}
