// Fuzz target: the input-field grammar. Differential: a regular expression
// of the input grammar and the C library's strtod (C locale) must agree
// with ParseInput on every short ASCII text. The catalogue's number parser
// and the general format's round trip are checked on the way.
#include "core/text/numbers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

using namespace korvena;

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

/// The input grammar after the comma rule: blanks, sign, at least one more
/// character, digits, point and digits, exponent with a digit, nothing else.
const std::regex &Grammar()
{
    static const std::regex re(R"(^ *[+-]?(?=.)([0-9]*)(\.([0-9]*))?([eE][+-]?[0-9]+)?$)");
    return re;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const auto got = ParseInput(text);
    if (got) {
        Require(std::isfinite(*got));
        // The general format keeps 15 significant digits; near the top of the
        // range they can round to a number beyond it, which then does not parse.
        const auto back = ParseInput(FormatGeneral(*got, u','));
        if (back)
            Require(std::abs(*back - *got) <= 6e-15 * std::abs(*got));
        else
            Require(std::abs(*got) > 1.79769313486231e308);
    }
    if (const auto cat = ParseCatalogueNumber(text))
        Require(std::isfinite(*cat));

    // Differential check on ASCII texts of reasonable length.
    if (size > 200)
        return 0;
    for (char ch : bytes) {
        if (static_cast<unsigned char>(ch) >= 0x80 || ch == '\0')
            return 0;
    }
    std::string s = bytes;
    if (const auto comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';
    std::smatch m;
    const bool grammatical = std::regex_match(s, m, Grammar());
    if (!grammatical) {
        Require(!got);
        return 0;
    }
    // The grammar lets digits be missing; strtod does not: write them as 0.
    std::string normal;
    const auto firstNonBlank = s.find_first_not_of(' ');
    if (s[firstNonBlank] == '-' || s[firstNonBlank] == '+')
        normal += s[firstNonBlank];
    normal += m[1].length() ? m[1].str() : std::string("0");
    normal += '.';
    normal += m[3].length() ? m[3].str() : std::string("0");
    normal += m[4].str();
    std::setlocale(LC_NUMERIC, "C");
    errno = 0;
    char *end = nullptr;
    const double ref = std::strtod(normal.c_str(), &end);
    Require(end == normal.c_str() + normal.size());
    if (errno == ERANGE && std::isinf(ref)) {
        Require(!got);  // beyond the range: malformed
    } else {
        Require(got.has_value());
        Require(*got == ref);  // both correctly rounded; underflow gives 0 or a subnormal in both
    }
    return 0;
}
