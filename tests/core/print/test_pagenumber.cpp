// The page-number pattern: one integer placeholder, never more, never a
// placeholder that wants another kind of argument.
#include "core/print/prndrv.h"

#include <gtest/gtest.h>

namespace korvena {
namespace {

// One accepted case: the pattern, the page number put into it, and the exact text FormatPageNumber
// must return.
struct Formatted {
    const char *pattern;
    int32_t number;
    const char *expected;
};

class PageNumberPattern : public ::testing::TestWithParam<Formatted> {};

TEST_P(PageNumberPattern, Formats)
{
    const Formatted &c = GetParam();
    // Both sides are built from UTF-8 and compared as QString, so the Polish letters in a pattern
    // survive the round trip.
    EXPECT_EQ(FormatPageNumber(QString::fromUtf8(c.pattern), c.number), QString::fromUtf8(c.expected));
}

// Width, left justification, zero padding and precision of the integer all pass through: "%5.3d"
// of 7 pads the three digits "007" to five. %u, %x, %X and %D are taken as integer placeholders.
// "%%" yields one literal percent, so "%%d" prints "%d" and leaves the number unused. A pattern
// without a placeholder, the empty one included, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Accepted, PageNumberPattern,
                         ::testing::Values(Formatted{"Strona %d", 7, "Strona 7"}, Formatted{"", 3, ""},
                                           Formatted{"bez numeru", 3, "bez numeru"}, Formatted{"- %d -", 12, "- 12 -"},
                                           Formatted{"%3d|", 7, "  7|"}, Formatted{"%-3d|", 7, "7  |"},
                                           Formatted{"%03d", 7, "007"}, Formatted{"%.3d", 7, "007"},
                                           Formatted{"%5.3d", 7, "  007"}, Formatted{"%u", 42, "42"},
                                           Formatted{"%x", 255, "ff"}, Formatted{"%X", 255, "FF"},
                                           Formatted{"%D", 5, "5"}, Formatted{"100%% - %d", 2, "100% - 2"},
                                           Formatted{"%%d", 2, "%d"}, Formatted{"Strona %d z", 1, "Strona 1 z"}));

class BadPageNumberPattern : public ::testing::TestWithParam<const char *> {};

TEST_P(BadPageNumberPattern, RaisesWithThePatternInTheMessage)
{
    const QString pattern = QString::fromUtf8(GetParam());
    // If FormatPageNumber returns instead of throwing, FAIL records which pattern got through.
    try {
        FormatPageNumber(pattern, 1);
        FAIL() << GetParam();
    } catch (const PrintError &e) {
        // The refusal must quote the offending pattern and carry the fixed word of the texts.
        EXPECT_TRUE(e.message().contains(pattern)) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("nieprawidłowy"))) << e.what();
    }
}

// Refused are conversions needing a non-integer argument, a second integer placeholder ("%d z %d",
// "%d%x", "%1d%%%d"), a trailing or unfinished specification ("koniec %", "%5", "%-", "%.d%"), and
// a width or precision as large as 999 or 300.
INSTANTIATE_TEST_SUITE_P(Refused, BadPageNumberPattern,
                         ::testing::Values("Strona %s", "%f", "%e", "%g", "%p", "%n", "%c", "%d z %d", "%d%x",
                                           "koniec %", "%5", "%-", "%.d%", "%999d", "%.300d", "%1d%%%d"));

}  // namespace
}  // namespace korvena
