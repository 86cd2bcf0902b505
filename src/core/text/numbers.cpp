// Number grammar of the input fields and the catalogue, and the Delphi-like
// fixed and general formats. Everything here is independent of the locale:
// the grammar is checked by hand and the conversion done by std::from_chars
// / std::to_chars, which never look at the locale.
#include "core/text/numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace korvena {
namespace {

template <class Char> bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

/// The pieces of a number that passed the grammar.
struct Lexed {
    bool negative = false;
    std::string intDigits;   // as written, may be empty
    std::string fracDigits;  // as written, may be empty
    bool hasExponent = false;
    bool expNegative = false;
    std::string expDigits;  // at least one when hasExponent
};

/// Checks `blanks sign? digits (point digits)? (E sign? digits+)? tail` on
/// text in which a point is the decimal separator. `trailingBlanks` allows
/// blanks after the number (the catalogue's conversion does, the input
/// fields do not); `needDigit` demands at least one mantissa digit.
/// `point` is the position of a comma read as the point (-1: none): the
/// input fields take their first comma for one. The grammar is the same on
/// the characters of a text and on its Windows-1250 bytes: every character
/// it names is ASCII, and every other byte stands for a character that is
/// none of them.
template <class Char>
std::optional<Lexed> Lex(const Char *s, qsizetype n, bool trailingBlanks, bool needDigit, qsizetype point = -1)
{
    Lexed out;
    // Raw characters: the texts can be megabytes long, and this stays
    // cheap also in unoptimised and sanitizer builds.
    qsizetype i = 0;
    auto digitsFrom = [&](qsizetype from, std::string &into) {
        qsizetype k = from;
        while (k < n && IsDigit(s[k]))
            ++k;
        into.resize(static_cast<std::size_t>(k - from));
        for (qsizetype m = from; m < k; ++m)
            into[static_cast<std::size_t>(m - from)] = static_cast<char>(s[m]);
        return k;
    };
    while (i < n && s[i] == u' ')
        ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        out.negative = s[i] == u'-';
        ++i;
    }
    // At least one character must follow the blanks and the sign.
    if (i == n)
        return std::nullopt;
    i = digitsFrom(i, out.intDigits);
    if (i < n && (s[i] == u'.' || i == point))
        i = digitsFrom(i + 1, out.fracDigits);
    if (needDigit && out.intDigits.empty() && out.fracDigits.empty())
        return std::nullopt;
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        ++i;
        out.hasExponent = true;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            out.expNegative = s[i] == u'-';
            ++i;
        }
        std::string digits;
        const qsizetype expStart = i;
        i = digitsFrom(i, digits);
        if (i == expStart)
            return std::nullopt;
        // Leading zeros carry nothing. An exponent of more than 12 significant
        // digits is beyond any mantissa a text can hold: it only says
        // "enormous" (or "zero" with a negative sign), so it is capped.
        const auto first = digits.find_first_not_of('0');
        out.expDigits = first == std::string::npos ? std::string("0") : digits.substr(first);
        if (out.expDigits.size() > 12)
            out.expDigits.assign(12, '9');
    }
    if (trailingBlanks) {
        while (i < n && s[i] == u' ')
            ++i;
    }
    if (i != n)
        return std::nullopt;
    return out;
}

/// The input grammar's plain decimals the short way: blanks, a sign, at most
/// 15 digits with a point among or after them, and nothing else. Their
/// digits make an integer below 2^53 and the power of ten a double exactly,
/// so one division is correctly rounded, as the conversion of the long way
/// is. Nothing for any other text (which the long way reads).
template <class Char> std::optional<double> ShortDecimal(const Char *s, qsizetype n, qsizetype point)
{
    constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    while (i < n && s[i] == Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == Char('+') || s[i] == Char('-'))) {
        negative = s[i] == Char('-');
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = -1;  // none before the point
    for (; i < n; ++i) {
        if (IsDigit(s[i])) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(s[i] - Char('0'));
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if ((s[i] == Char('.') || i == point) && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 15)
        return std::nullopt;
    const double value = static_cast<double>(mantissa) / kPowers[std::max(decimals, 0)];
    return negative ? -value : value;
}

/// Converts a lexed number. Out of the double's range: nothing; below its
/// smallest subnormal: zero (of the number's sign).
std::optional<double> Convert(const Lexed &lx)
{
    std::string text;
    text.reserve(lx.intDigits.size() + lx.fracDigits.size() + lx.expDigits.size() + 6);
    text += lx.intDigits.empty() ? std::string("0") : lx.intDigits;
    text += '.';
    text += lx.fracDigits.empty() ? std::string("0") : lx.fracDigits;
    long long exponent = 0;
    if (lx.hasExponent) {
        text += 'e';
        if (lx.expNegative)
            text += '-';
        text += lx.expDigits;
        // expDigits holds at most 12 digits, so this cannot overflow.
        for (char c : lx.expDigits)
            exponent = exponent * 10 + (c - '0');
        if (lx.expNegative)
            exponent = -exponent;
    }
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // The decimal magnitude tells overflow from underflow: the value lies
        // in [10^(mag-1), 10^mag).
        const auto firstNonZero = lx.intDigits.find_first_not_of('0');
        long long mag = 0;
        if (firstNonZero != std::string::npos) {
            mag = static_cast<long long>(lx.intDigits.size() - firstNonZero);
        } else {
            const auto fnz = lx.fracDigits.find_first_not_of('0');
            if (fnz == std::string::npos)
                return lx.negative ? -0.0 : 0.0;  // all zeros cannot be out of range
            mag = -static_cast<long long>(fnz);
        }
        mag += exponent;
        if (mag > 0)
            return std::nullopt;
        return lx.negative ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    return lx.negative ? -value : value;
}

/// A finite, non-zero magnitude as its decimal digits: value = 0.digits x
/// 10^exponent (Delphi's FloatToDecimal convention), trailing zeros dropped.
struct Decimal {
    std::string digits;  // empty for zero
    int exponent = 0;
    bool negative = false;
};

/// A finite, non-negative double as exactly mantissa x 2^exponent.
struct Binary {
    std::uint64_t mantissa = 0;  // below 2^53
    int exponent = 0;
};

Binary SplitBinary(double a)
{
    int e2 = 0;
    const double f = std::frexp(a, &e2);  // a = f x 2^e2, 0.5 <= f < 1
    // f has at most 53 significant bits: f x 2^53 is an integer.
    return {static_cast<std::uint64_t>(std::ldexp(f, 53)), e2 - 53};
}

/// The longest exact decimal expansion of a double, in significant digits (the
/// expansion always ends: a double is an integer times a power of 2).
constexpr int kMaxExactDigits = 767;

/// At least as many significant digits as the exact expansion of `a` (finite,
/// positive) has. With a = m x 2^q, m odd, it has -q decimals when q < 0;
/// a < 2^e2 bounds the digits before the point, and for a < 1 the zeros
/// right after it. A bound this close keeps the expansion short: some 50
/// digits for the values a calculation shows instead of 767.
int ExactDigits(double a)
{
    const Binary b = SplitBinary(a);
    const int e2 = b.exponent + 53;  // a < 2^e2
    const int q = b.exponent + std::countr_zero(b.mantissa);
    const int decimals = q < 0 ? -q : 0;
    // log10(2) = 0.30102999566...: rounded up for the integer digits, down
    // for the zeros, so both err on the long side.
    const int integerDigits = e2 > 0 ? e2 * 30103 / 100000 + 1 : 0;
    const int leadingZeros = e2 < 0 ? -e2 * 30102 / 100000 : 0;
    return std::min(integerDigits + decimals - leadingZeros + 1, kMaxExactDigits);
}

/// The magnitude's first `significant` digits, correctly rounded by
/// std::to_chars; with ExactDigits() of the magnitude, its exact value.
Decimal Decompose(double value, int significant)
{
    Decimal d;
    d.negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0)
        return d;
    // "d.ddd...de±X": the digits, a point, 'e', a sign and at most 3 digits.
    std::array<char, kMaxExactDigits + 8> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, significant - 1);
    const char *const first = buf.data();
    const char *const e = std::find(first, static_cast<const char *>(res.ptr), 'e');
    const char *last = e;  // trailing zeros are dropped
    while (last[-1] == '0')
        --last;
    d.digits.push_back(*first);
    if (last > first + 2)
        d.digits.append(first + 2, last);  // after the point
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, res.ptr, exponent);
    d.exponent = exponent + 1;
    return d;
}

/// Keeps `keep` leading digits, rounding halves away from zero on the digit
/// string, then drops trailing zeros. keep <= 0 rounds to the digit position
/// before the first. The rounding is the value's own only when the digits
/// are exact.
void RoundDigits(Decimal &d, int keep)
{
    if (d.digits.empty())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && d.digits[k] == '9') {
                d.digits[k] = '0';
                --k;
            }
            if (k >= 0) {
                ++d.digits[k];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

QString NonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

/// "1.2346E5": significant digits without trailing zeros, the first before
/// the separator, capital E, the exponent without leading zeros.
QString Scientific(const Decimal &d, QChar sep)
{
    QString out;
    if (d.negative)
        out += u'-';
    out += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) {
        out += sep;
        out += QLatin1String(d.digits.data() + 1, static_cast<qsizetype>(d.digits.size() - 1));
    }
    out += u'E';
    out += QString::number(d.exponent - 1);
    return out;
}

/// Digit at position `pos` of the number (0 = first digit before the point
/// when exponent >= 1), '0' outside the digit string.
char DigitAt(const Decimal &d, int indexFromFirst)
{
    return indexFromFirst >= 0 && indexFromFirst < static_cast<int>(d.digits.size()) ? d.digits[indexFromFirst] : '0';
}

/// Plain notation with exactly `decimals` decimals (none when 0).
QString Plain(const Decimal &d, int decimals, QChar sep)
{
    QString out;
    if (d.negative && !d.digits.empty())
        out += u'-';
    if (d.digits.empty() || d.exponent <= 0) {
        out += u'0';
    } else {
        for (int k = 0; k < d.exponent; ++k)
            out += QLatin1Char(DigitAt(d, k));
    }
    if (decimals > 0) {
        out += sep;
        for (int k = 0; k < decimals; ++k)
            out += d.digits.empty() ? u'0' : QChar(QLatin1Char(DigitAt(d, d.exponent + k)));
    }
    return out;
}

/// A text in the fixed format's scientific form, as written.
struct ScientificText {
    Decimal decimal;
    QChar separator = u'.';
};

/// Reads `-? [1-9] (separator digits+)? E -? digits`, the separator being
/// any character but a digit, a sign or E, the exponent of at most 9 digits.
std::optional<ScientificText> ReadScientific(QStringView t)
{
    ScientificText out;
    Decimal &d = out.decimal;
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto digit = [&](qsizetype k) { return k < n && IsDigit(t[k].unicode()); };
    if (i < n && t[i] == u'-') {
        d.negative = true;
        ++i;
    }
    if (!digit(i) || t[i] == u'0')
        return std::nullopt;
    d.digits.push_back(static_cast<char>(t[i++].unicode()));
    if (i < n && t[i] != u'E') {
        if (digit(i) || t[i] == u'-' || t[i] == u'+')
            return std::nullopt;
        out.separator = t[i++];
        if (!digit(i))
            return std::nullopt;
        while (digit(i))
            d.digits.push_back(static_cast<char>(t[i++].unicode()));
    }
    if (i == n || t[i] != u'E')
        return std::nullopt;
    ++i;
    const bool negativeExponent = i < n && t[i] == u'-';
    if (negativeExponent)
        ++i;
    const qsizetype from = i;
    int exponent = 0;
    while (digit(i) && i - from < 9)
        exponent = exponent * 10 + (t[i++].unicode() - u'0');
    if (i == from || i != n)
        return std::nullopt;
    d.exponent = (negativeExponent ? -exponent : exponent) + 1;
    return out;
}

/// ParseInput of `n` characters or bytes; `comma` is the first comma's
/// position (-1: none), which the input fields take for the point.
template <class Char> std::optional<double> ParseTyped(const Char *s, qsizetype n, qsizetype comma)
{
    if (const auto value = ShortDecimal(s, n, comma))
        return value;
    const auto lx = Lex(s, n, /*trailingBlanks=*/false, /*needDigit=*/false, comma);
    if (!lx)
        return std::nullopt;
    return Convert(*lx);
}

}  // namespace

std::optional<double> ParseInput(QStringView text)
{
    return ParseTyped(text.utf16(), text.size(), text.indexOf(u','));
}

std::optional<double> ParseInput(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const auto *comma =
        static_cast<const char *>(std::memchr(bytes.data(), ',', static_cast<std::size_t>(bytes.size())));
    return ParseTyped(bytes.data(), bytes.size(), comma ? comma - bytes.data() : -1);
}

std::optional<double> ParseCatalogueNumber(QStringView field)
{
    // The file's point is read directly, whatever the locale; blanks around
    // the number are allowed, as a locale conversion would allow them. A field without any digit does not convert.
    const auto lx = Lex(field.utf16(), field.size(), /*trailingBlanks=*/true, /*needDigit=*/true);
    if (!lx)
        return std::nullopt;
    return Convert(*lx);
}

namespace {

/// FormatFixed the short way, where it applies: a value 0 <= v < 1e14 (its
/// sign bit clear) rounded to q <= 4 decimals, with precision >= digits.
/// With v = m 2^e (m < 2^53) and 10^q = 5^q 2^q, v 10^q = m 5^q 2^(e+q) where
/// m 5^q < 2^63: the kept digits and the first bit past them are read off
/// that integer exactly, and a half rounds away from zero as on the exact
/// decimal digits. Writes the text at `out` (room for kFixedBytesMax) with
/// `sep` and gives its length; 0 where it does not apply, or where the result
/// takes the scientific form.
qsizetype ShortFixed(double value, int precision, int digits, char sep, char *out)
{
    if (std::signbit(value) || !(value < 1e14) || precision < digits)
        return 0;
    int integerDigits = 0;  // of the value, 0 below 1
    for (double p = 1; value >= p; p *= 10)
        ++integerDigits;
    const int q = std::min(digits, precision - integerDigits);
    if (q < 0 || q > 4)
        return 0;
    constexpr std::uint64_t kFives[] = {1, 5, 25, 125, 625};
    const std::uint64_t power = kFives[q] << q;  // 10^q
    const Binary b = SplitBinary(value);
    const std::uint64_t n = b.mantissa * kFives[q];
    const int shift = b.exponent + q;  // v 10^q = n 2^shift
    std::uint64_t k = 0;               // v 10^q rounded, halves up
    if (shift >= 0) {
        k = n << shift;  // an integer below 1e18
    } else if (shift > -64) {
        const int s = -shift;
        k = (n >> s) + ((n >> (s - 1)) & 1);
    }  // else n < 2^63 <= 2^(-shift - 1): below a half, 0
    const std::uint64_t integer = k / power;
    const auto res = std::to_chars(out, out + 24, integer);
    if (res.ptr - out > precision)
        return 0;  // rounded up past the precision: scientific
    char *p = res.ptr;
    if (digits > 0) {
        *p++ = sep;
        std::uint64_t fraction = k % power;
        for (int i = q - 1; i >= 0; --i, fraction /= 10)
            p[i] = static_cast<char>('0' + fraction % 10);
        for (int i = q; i < digits; ++i)
            p[i] = '0';
        p += digits;
    }
    return p - out;
}

}  // namespace

QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    std::array<char, kFixedBytesMax> buf{};
    if (const qsizetype n =
            ShortFixed(value, std::clamp(precision, 1, 18), std::clamp(digits, 0, 18), '.', buf.data())) {
        QString text = QLatin1StringView(buf.data(), n);
        if (digits > 0)
            text[n - std::clamp(digits, 0, 18) - 1] = decimalSeparator;
        return text;
    }
    return detail::FormatFixedExact(value, precision, digits, decimalSeparator);
}

qsizetype FormatFixed(double value, int precision, int digits, char decimalSeparator, char *out)
{
    if (std::isfinite(value)) {
        if (const qsizetype n =
                ShortFixed(value, std::clamp(precision, 1, 18), std::clamp(digits, 0, 18), decimalSeparator, out))
            return n;
    }
    // The long way writes only ASCII and the separator.
    const QString text = FormatFixed(value, precision, digits, QChar(QLatin1Char(decimalSeparator)));
    const qsizetype n = std::min<qsizetype>(text.size(), kFixedBytesMax);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = text[i] == QLatin1Char(decimalSeparator) ? decimalSeparator : static_cast<char>(text[i].unicode());
    return n;
}

QString detail::FormatFixedExact(double value, int precision, int digits, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    // Rounded from the exact binary value: a copy rounded to fewer digits
    // could itself end in a half that the value lies below (1.85e24 is
    // 1.8499999999999999958e24 and gives 1.8E24, not 1.9E24).
    Decimal d = Decompose(value, ExactDigits(std::fabs(value)));
    if (!d.digits.empty()) {
        // The coarser of p significant digits and d decimals: fewer digits kept.
        const long long byDecimals = static_cast<long long>(d.exponent) + digits;
        RoundDigits(d, static_cast<int>(std::min<long long>(precision, byDecimals)));
    }
    if (!d.digits.empty() && d.exponent > precision)
        return Scientific(d, decimalSeparator);
    return Plain(d, digits, decimalSeparator);
}

QString FitResultText(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    if (const auto scientific = ReadScientific(text)) {
        for (auto keep = static_cast<int>(scientific->decimal.digits.size()); keep >= 1; --keep) {
            Decimal d = scientific->decimal;
            RoundDigits(d, keep);
            QString shorter = Scientific(d, scientific->separator);
            if (shorter.size() <= width)
                return shorter;
        }
    }
    return text.left(width);
}

QString FormatGeneral(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    constexpr int kPrecision = 15;
    // Delphi's FloatToStr rounds a copy of 18 significant digits.
    Decimal d = Decompose(value, 18);
    RoundDigits(d, kPrecision);
    if (d.digits.empty())
        return QStringLiteral("0");
    // Delphi's ffGeneral: plain while the integer part fits the precision and
    // the value is at least 0.0001; scientific otherwise (1E20, 1E-5).
    if (d.exponent > kPrecision || d.exponent < -3)
        return Scientific(d, decimalSeparator);
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Plain(d, decimals, decimalSeparator);
}

QChar DecimalSeparator()
{
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? QLatin1Char('.') : p.front();
}

}  // namespace korvena
