// The input grammar, the catalogue's numbers, and the fixed and general
// formats of the result fields and the diameter list.
#include "core/text/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>

namespace korvena {
namespace {

struct ParseCase {
    const char *text;  // UTF-8
    std::optional<double> value;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ParseInputTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInputTest, FollowsTheGrammar)
{
    const ParseCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const auto got = ParseInput(text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << (got ? *got : 0.0);
    if (c.value) {
        EXPECT_EQ(*got, *c.value);
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.value));
    }
    // The same text as a table's bytes reads the same (ASCII is the same in
    // the code page).
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
        const auto fromBytes = ParseInput(QByteArrayView(text.toLatin1()));
        ASSERT_EQ(fromBytes.has_value(), got.has_value());
        if (got) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*fromBytes), std::bit_cast<std::uint64_t>(*got));
        }
    }
}

const ParseCase kParseCases[] = {
    // The validation's own cases.
    {"12,5", 12.5},
    {"12.5", 12.5},
    {"1,2,3", std::nullopt},  // only the first comma becomes a point
    {" 12.5", 12.5},
    {"   12", 12},
    {"12.5 ", std::nullopt},  // nothing may follow
    {"1e3", 1000},
    {"   ", std::nullopt},  // blanks only: malformed, not empty
    {"", std::nullopt},
    {".", 0},  // missing digits count as zero
    {",", 0},
    {"-", std::nullopt},  // a sign alone
    {"+", std::nullopt},
    {"  -", std::nullopt},
    // Signs, points, exponents.
    {"+5", 5},
    {"-5", -5},
    {"-0", -0.0},
    {"-.", -0.0},
    {"5.", 5},
    {".5", 0.5},
    {",5", 0.5},
    {"-,25", -0.25},
    {"00012", 12},
    {"1E3", 1000},
    {"1e+3", 1000},
    {"1e-3", 0.001},
    {"1,5e3", 1500},
    {"2.5E-1", 0.25},
    {"e5", 0},  // no digits, exponent given: zero
    {".e1", 0},
    {"1e", std::nullopt},  // the exponent needs a digit
    {"1e+", std::nullopt},
    {"1e-", std::nullopt},
    {"1e5.5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1,2.3", std::nullopt},  // 1.2.3 after the comma rule
    {"--5", std::nullopt},
    {"+-5", std::nullopt},
    {"- 5", std::nullopt},
    {"12a", std::nullopt},
    {"a12", std::nullopt},
    {"\t12", std::nullopt},  // blanks are spaces only
    {"12\t", std::nullopt},
    {"1 000", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"１２", std::nullopt},  // full-width digits are not digits here
    {"١٢", std::nullopt},    // nor Arabic-Indic ones
    {"12\xC2\xA0", std::nullopt},
    // Range: beyond a double is malformed; below its smallest value is zero.
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e308", 1e308},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"1.8e308", std::nullopt},
    {"1e-400", 0},
    {"-1e-400", -0.0},
    {"0e999999999999999999999", 0},
    {"1e99999999999999999999", std::nullopt},
    {"1e-99999999999999999999", 0},
    {"1e0000000000000000000000003", 1000},
    {"0.00000000000000000000000000000000000000000001e44", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseInputTest, ::testing::ValuesIn(kParseCases));

TEST(ParseInput, LongTextsAreLinear)
{
    // Two million digits of a value far out of range, and far below it.
    const QString big(2'000'000, u'7');
    EXPECT_FALSE(ParseInput(big).has_value());
    const QString small = QStringLiteral("0.") + QString(2'000'000, u'0') + QStringLiteral("1");
    ASSERT_TRUE(ParseInput(small).has_value());
    EXPECT_EQ(*ParseInput(small), 0.0);
    const QString scaled = small + QStringLiteral("e2000001");
    EXPECT_EQ(*ParseInput(scaled), 1.0);
}

TEST(ParseInput, IndependentOfTheLocale)
{
    // Polish in Qt and in the C library, whose decimal comma strtod and
    // printf would follow.
    const QLocale before;
    const char *oldC = std::setlocale(LC_ALL, nullptr);
    const std::string saved = oldC ? oldC : "C";
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, saved.c_str());
        QLocale::setDefault(before);
    });
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr)
        << "the pl_PL.UTF-8 locale is not generated (scripts/setup.sh generates it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(*ParseInput(u"12.5"), 12.5);
    EXPECT_EQ(*ParseInput(u"12,5"), 12.5);
    EXPECT_EQ(*ParseCatalogueNumber(u"12.5"), 12.5);
    EXPECT_EQ(FormatFixed(527.3404, 5, 2, u'.'), QStringLiteral("527.34"));
}

TEST(ParseCatalogueNumber, PointIsTheSeparator)
{
    EXPECT_EQ(ParseCatalogueNumber(u"110"), 110.0);
    EXPECT_EQ(ParseCatalogueNumber(u"2.0"), 2.0);
    EXPECT_EQ(ParseCatalogueNumber(u"0.01"), 0.01);
    EXPECT_EQ(ParseCatalogueNumber(u" 32"), 32.0);
    EXPECT_EQ(ParseCatalogueNumber(u"32 "), 32.0);  // blanks around, as StrToFloat
    EXPECT_EQ(ParseCatalogueNumber(u"-1.5"), -1.5);
    EXPECT_EQ(ParseCatalogueNumber(u"1e1"), 10.0);
    EXPECT_FALSE(ParseCatalogueNumber(u"1.2.3"));  // two points
    EXPECT_FALSE(ParseCatalogueNumber(u""));
    EXPECT_FALSE(ParseCatalogueNumber(u"   "));
    EXPECT_FALSE(ParseCatalogueNumber(u"."));    // no digit at all
    EXPECT_FALSE(ParseCatalogueNumber(u"1,5"));  // a comma is no separator here
    EXPECT_FALSE(ParseCatalogueNumber(u"\"32\""));
    EXPECT_FALSE(ParseCatalogueNumber(u"1e400"));
}

struct FixedCase {
    double value;
    int precision;
    int digits;
    const char *expected;  // with '.' as the separator
};

void PrintTo(const FixedCase &c, std::ostream *os)
{
    *os << std::setprecision(17) << c.value << " (" << c.precision << "," << c.digits << ")";
}

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, RoundsTheExactValueHalvesAway)
{
    const FixedCase &c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, u'.'), QString::fromUtf8(c.expected));
    // As bytes, with the separator of a Polish system.
    char bytes[kFixedBytesMax];
    const qsizetype n = FormatFixed(c.value, c.precision, c.digits, ',', bytes);
    EXPECT_EQ(QByteArrayView(bytes, n), QByteArray(c.expected).replace('.', ','));
}

const FixedCase kFixedCases[] = {
    // The result fields' examples.
    {527.3404, 5, 2, "527.34"},
    {12345.678, 5, 2, "12346.00"},
    {123456.7, 5, 2, "1.2346E5"},
    {20.4, 4, 0, "20"},
    {20.5, 4, 0, "21"},
    {0.007, 2, 2, "0.01"},
    {0.0015, 2, 2, "0.00"},  // 0.00150000000000000003...
    {1.55, 2, 2, "1.60"},    // 1.55000000000000004440...
    // Zero, signs, values rounding to zero.
    {0.0, 5, 2, "0.00"},
    {-0.0, 5, 2, "0.00"},
    {0.0, 4, 0, "0"},
    {-527.3404, 5, 2, "-527.34"},
    {-0.001, 5, 2, "0.00"},
    {-0.005, 5, 2, "-0.01"},  // 0.005000000000000000104...
    {-123456.7, 5, 2, "-1.2346E5"},
    {5e-324, 5, 2, "0.00"},
    {0.0005, 5, 2, "0.00"},  // rounds at a position before its first digit
    {0.5, 4, 0, "1"},
    {0.49999999999999994, 4, 0, "0"},
    // Halves and values just below them.
    {0.125, 5, 2, "0.13"},
    {-0.125, 5, 2, "-0.13"},
    {2.675, 5, 2, "2.67"},  // 2.67499999999999982...
    {0.045, 2, 2, "0.04"},  // 0.04499999999999999833...
    {1.005, 5, 2, "1.00"},  // 1.00499999999999989...
    {12345.5, 5, 0, "12346"},
    {300.004, 5, 2, "300.00"},
    {299.995, 5, 2, "300.00"},  // 299.99500000000000455
    // Carries into a new digit and into the scientific form.
    {9.995, 5, 2, "9.99"},  // 9.99499999999999922...
    {9.9951, 5, 2, "10.00"},
    {99999.4, 5, 2, "99999.00"},
    {99999.996, 5, 2, "1E5"},
    {999.96, 2, 2, "1E3"},
    {1e300, 5, 2, "1E300"},
    {1.7976931348623157e308, 5, 2, "1.7977E308"},
    {123456.7, 5, 0, "1.2346E5"},
    {1234.5, 4, 0, "1235"},
    {12345.0, 4, 0, "1.235E4"},
    {16.2, 4, 0, "16"},
    {103.6, 4, 0, "104"},
    // Only the exact binary value tells these from a half: their first 18
    // digits end in a 5 followed by zeros, the rest lies below it.
    {1.85e24, 2, 2, "1.8E24"},  // 1.8499999999999999958e24
    {-1.85e24, 2, 2, "-1.8E24"},
    {1.00265e23, 5, 2, "1.0026E23"},  // 1.00264999999999999974e23
    {1.00625e300, 5, 2, "1.0062E300"},
    {1.00005e300, 5, 2, "1E300"},  // the kept digits' zeros are dropped
    {1.00075e307, 5, 2, "1.0007E307"},
    {9.9995e22, 4, 2, "1E23"},  // 9.9995000000000000076e22: up, with a carry
    // Exact halves go away from zero, also where the even neighbour is
    // nearer in digits.
    {2.5, 4, 0, "3"},
    {-2.5, 4, 0, "-3"},
    {1.00005e20, 5, 2, "1.0001E20"},  // exactly 100005 x 10^15
    {-1.00005e20, 5, 2, "-1.0001E20"},
    // One step of the double below and above an exact half.
    {20.499999999999996, 4, 0, "20"},
    {20.500000000000004, 4, 0, "21"},
    {0.12499999999999999, 5, 2, "0.12"},
    {0.015, 5, 2, "0.01"},  // 0.01499999999999999944...
    {0.025, 5, 2, "0.03"},  // 0.02500000000000000138...
    // The longest exact expansions: subnormals and the smallest normal.
    {-5e-324, 5, 2, "0.00"},
    {2.2250738585072009e-308, 5, 2, "0.00"},
    // Out-of-range arguments are clamped, not trusted.
    {1.5, 0, 2, "2.00"},
    {1.5, 40, 40, "1.500000000000000000"},
    {1.5, 5, -3, "2"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatFixedTest, ::testing::ValuesIn(kFixedCases));

TEST(FormatFixed, UsesTheGivenSeparator)
{
    EXPECT_EQ(FormatFixed(527.3404, 5, 2, u','), QStringLiteral("527,34"));
    EXPECT_EQ(FormatFixed(123456.7, 5, 2, u','), QStringLiteral("1,2346E5"));
    EXPECT_EQ(FormatFixed(20.4, 4, 0, u','), QStringLiteral("20"));
}

TEST(FormatFixed, NonFiniteValuesDoNotCrash)
{
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 5, 2, u'.'), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2, u'.'), QStringLiteral("INF"));
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5, 2, u'.'), QStringLiteral("-INF"));
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), u'.'), QStringLiteral("NAN"));
}

TEST(FormatFixed, RoundTripsThroughTheParser)
{
    // Every text parses back to within half a unit of its last kept digit:
    // the coarser of 5 significant digits and 2 decimals.
    uint64_t state = 12345;
    for (int n = 0; n < 20000; ++n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1)
        const int exponent = static_cast<int>((state >> 3) % 13) - 5;                   // 1e-5 .. 1e7
        const double v = (n % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
        const QString text = FormatFixed(v, 5, 2, u',');
        const auto back = ParseInput(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        const double mag = std::floor(std::log10(std::abs(v)));
        const double unit = std::max(0.01, std::pow(10.0, mag - 4));
        EXPECT_LE(std::abs(*back - v), unit / 2 * (1 + 1e-9)) << v << " -> " << text.toStdString();
    }
}

struct FitCase {
    const char *text;  // UTF-8
    int width;
    const char *expected;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" in " << c.width;
}

class FitResultTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitResultTextTest, KeepsTheExponentOfATooLongNumber)
{
    const FitCase &c = GetParam();
    const QString fitted = FitResultText(QString::fromUtf8(c.text), c.width);
    EXPECT_EQ(fitted, QString::fromUtf8(c.expected));
    EXPECT_LE(fitted.size(), c.width);
}

const FitCase kFitCases[] = {
    // Texts that fit are kept, whatever they hold.
    {"1.2346E5", 8, "1.2346E5"},
    {"1.23E5", 6, "1.23E5"},
    {"527.34", 6, "527.34"},
    {"", 6, ""},
    // The mantissa gives up digits, rounding halves away from zero.
    {"7.2644E22", 6, "7.3E22"},
    {"1.2346E5", 6, "1.23E5"},
    {"1.2346E5", 7, "1.235E5"},
    {"1.225E5", 6, "1.23E5"},   // a half goes up
    {"1.2249E5", 6, "1.22E5"},  // the text's digits decide: 1.2249 -> 1.22
    {"-7.2644E5", 6, "-7.3E5"},
    {"-2.5E22", 6, "-3E22"},     // away from zero also below it
    {"7,2644E22", 6, "7,3E22"},  // the text's own separator
    {"1.2996E5", 6, "1.3E5"},    // zeros the rounding leaves are dropped
    // No room for a digit after the separator.
    {"7.2644E123", 6, "7E123"},
    {"7.2644E-123", 6, "7E-123"},
    {"-7.2644E22", 6, "-7E22"},
    {"-1.7977E308", 6, "-2E308"},
    // A carry moves the exponent, also to one more digit.
    {"9.96E22", 6, "1E23"},
    {"9.9996E99", 6, "1E100"},
    {"-9.6E99", 6, "-1E100"},
    {"9.95E-10", 6, "1E-9"},
    // Too long even for one digit: cut like any text.
    {"-7.2E-123", 6, "-7.2E-"},
    {"-9.6E999", 6, "-9.6E9"},  // the carry would need 7 characters
    // Not the scientific form: the first characters are kept.
    {"12346.00", 6, "12346."},
    {"-527.34", 6, "-527.3"},
    {"1.2346e22", 6, "1.2346"},  // the format writes a capital E
    {"12.346E5", 6, "12.346"},   // one digit before the separator
    {"0.1234E5", 6, "0.1234"},
    {"1.2346E+22", 6, "1.2346"},
    {"1.E22000", 6, "1.E220"},
    {"1.2346E1234567890", 6, "1.2346"},  // an exponent beyond 9 digits
    {"Ala ma kota", 6, "Ala ma"},
};

INSTANTIATE_TEST_SUITE_P(Table, FitResultTextTest, ::testing::ValuesIn(kFitCases));

struct GeneralCase {
    double value;
    const char *expected;  // with ',' as the separator
};

void PrintTo(const GeneralCase &c, std::ostream *os)
{
    *os << c.value;
}

class FormatGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, Writes15SignificantDigits)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, u','), QString::fromUtf8(GetParam().expected));
}

const GeneralCase kGeneralCases[] = {
    {110, "110"},
    {12.5, "12,5"},
    {20, "20"},
    {0, "0"},
    {-0.0, "0"},
    {-2.5, "-2,5"},
    {32.6, "32,6"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {123456789012345.0, "123456789012345"},
    {1e15, "1E15"},
    {1e20, "1E20"},
    {0.0001, "0,0001"},
    {0.00001, "1E-5"},
    {1.5e-7, "1,5E-7"},
    {630, "630"},
    {0.999999999999999944, "1"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatGeneralTest, ::testing::ValuesIn(kGeneralCases));

// The short way of FormatFixed gives the exact digits' text: values near and
// at the halves of every kept digit, exact halves of binary fractions, every
// magnitude, the formats the program uses and others.
TEST(FormatFixed, ShortWayGivesTheExactText)
{
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    const int formats[][2] = {{5, 2}, {4, 0}, {2, 2}, {3, 1}, {6, 4}, {5, 3}, {1, 0}, {8, 2}};
    std::vector<double> values{0.0,  0.005,   0.015,    0.125,    0.375,           2.675,   1.005,
                               1.55, 99999.5, 99999.49, 9999.995, 9999.996,        999.995, 12345.5,
                               0.5,  1.5,     1e-320,   1e13,     99999999999999.0};
    for (int i = 0; i < 60000; ++i) {
        const int scale = static_cast<int>(next() % 9);                           // 10^0 .. 10^8 units
        const double unit = std::pow(10.0, -static_cast<int>(next() % 5));        // of 1 .. 0.0001
        const double half = (static_cast<double>(next() % 100000) + 0.5) * unit;  // near a half
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
        values.push_back(static_cast<double>(next() >> 11) * 0x1.0p-42 * std::pow(10.0, scale - 4));
        values.push_back(static_cast<double>(next() % 4096) / 64);  // exact binary halves and quarters
    }
    for (const double v : values) {
        for (const auto &f : formats) {
            ASSERT_EQ(FormatFixed(v, f[0], f[1], u','), detail::FormatFixedExact(v, f[0], f[1], u','))
                << std::setprecision(17) << v << ' ' << f[0] << ' ' << f[1];
        }
    }
}

}  // namespace
}  // namespace korvena
