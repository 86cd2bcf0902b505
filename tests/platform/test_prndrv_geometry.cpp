// Print object: opening the job, measuring the device, margins, inches,
// pixels and lines, at 300 and 600 pixels per inch.
#include "core/print/prndrv.h"
#include "print_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace korvena {
namespace {

using test::a4;
using Kind = RecordedOperation::Kind;

// Fixture that runs each test once per resolution, with a fresh recording device sized by a4 for
// that many pixels per inch and a print object bound to it.
class Geometry : public ::testing::TestWithParam<int> {
protected:
    int dpi() const { return GetParam(); }
    /// Pixels of an inch value that is exact at both resolutions.
    int px(double inches) const { return static_cast<int>(inches * dpi() + 0.5); }

    // The device is declared before prn, so it is fully built when prn is constructed around it
    // and is destroyed after prn.
    RecordingPrinterDevice device{a4(GetParam())};
    TPrintObject prn{device};
};

INSTANTIATE_TEST_SUITE_P(Dpi, Geometry, ::testing::Values(300, 600));

TEST_P(Geometry, InchesTruncateAfterRoundingToFloat)
{
    prn.Start(true);
    EXPECT_EQ(prn.InchesToPixelsHorizontal(0.8f), px(0.8));
    EXPECT_EQ(prn.InchesToPixelsVertical(0.8f), px(0.8));
    // 0.3333 * 300 = 99.99: truncated, never rounded up.
    EXPECT_EQ(prn.InchesToPixelsHorizontal(0.3333f), dpi() == 300 ? 99 : 199);
    // Negative inches convert symmetrically: -0.5 gives -150 at 300 dpi and -300 at 600.
    EXPECT_EQ(prn.InchesToPixelsVertical(-0.5f), -px(0.5));
    EXPECT_FLOAT_EQ(prn.PixelsToInchesHorizontal(px(0.8)), 0.8f);
    // dpi()/3 is 100 or 200 pixels, exactly a third of an inch at either resolution, so converting
    // back must give 1/3 within float tolerance.
    EXPECT_FLOAT_EQ(prn.PixelsToInchesVertical(dpi() / 3), 1.0f / 3.0f);
}

// 1e10 inches times 300 or 600 is far beyond int32; the results must stop at the int32 limits
// rather than wrap.
TEST_P(Geometry, ConversionsOfPositionsFarOffTheSheetSaturate)
{
    prn.Start(true);
    EXPECT_EQ(prn.InchesToPixelsVertical(1e10f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(prn.InchesToPixelsHorizontal(-1e10f), std::numeric_limits<int32_t>::min());
}

// After Start the margins equal the gutters the device reports, paging is on and the page number
// is 1.
TEST_P(Geometry, StartMeasuresTheSheetAndSetsMarginsToTheGutters)
{
    prn.Start(true);
    const RecordingSetup s = a4(dpi());
    EXPECT_EQ(prn.PixelsPerInchHorizontal, dpi());
    EXPECT_EQ(prn.PhysicalPageWidth, s.sheetWidth);
    EXPECT_EQ(prn.PhysicalPageHeight, s.sheetHeight);
    EXPECT_FLOAT_EQ(prn.PageWidthInches, float(double(s.sheetWidth) / dpi()));
    EXPECT_EQ(prn.LeftGutter, s.gutterLeft);
    EXPECT_EQ(prn.TopGutter, s.gutterTop);
    EXPECT_EQ(prn.RightGutter, s.gutterRight);
    EXPECT_EQ(prn.BottomGutter, s.gutterBottom);
    EXPECT_EQ(prn.LeftMargin, s.gutterLeft);
    EXPECT_EQ(prn.TopMargin, s.gutterTop);
    EXPECT_EQ(prn.RightMargin, s.gutterRight);
    EXPECT_EQ(prn.BottomMargin, s.gutterBottom);
    EXPECT_TRUE(prn.AutoPaging);
    EXPECT_EQ(prn.GetPageNumber(), 1);

    uint16_t top, bottom, left, right, w, h;
    prn.GetGutter(top, bottom, left, right);
    EXPECT_EQ(std::tuple(top, bottom, left, right),
              std::tuple(s.gutterTop, s.gutterBottom, s.gutterLeft, s.gutterRight));
    // Pixels per page is the sheet minus both gutters on each axis; here margins and gutters are
    // equal, so this does not tell the two apart.
    prn.GetPixelsPerPage(w, h);
    EXPECT_EQ(w, s.sheetWidth - s.gutterLeft - s.gutterRight);
    EXPECT_EQ(h, s.sheetHeight - s.gutterTop - s.gutterBottom);
}

// Start(false) asks for landscape: width and height swap, and the recording must show the
// orientation as the very first operation, ahead of Begin.
TEST_P(Geometry, LandscapeIsSetBeforeTheDocumentOpens)
{
    prn.Start(false);
    const RecordingSetup s = a4(dpi());
    EXPECT_EQ(prn.PhysicalPageWidth, s.sheetHeight);
    EXPECT_EQ(prn.PhysicalPageHeight, s.sheetWidth);
    // The assert guards the two indexed reads below against a shorter recording.
    ASSERT_GE(device.operations.size(), 2u);
    EXPECT_EQ(device.operations[0].kind, Kind::Orientation);
    EXPECT_EQ(device.operations[0].orientation, Orientation::Landscape);
    EXPECT_EQ(device.operations[1].kind, Kind::Begin);
    // The printer refuses to turn the paper in the middle of a document.
    EXPECT_THROW(prn.SetOrientation(Orientation::Portrait), PrintError);
}

// One SetMargins call and the margins it must leave; the Margins suite crosses every case with
// both resolutions.
struct MarginCase {
    const char *name;
    float top, bottom, left, right;
    // Expected margins in inches; a negative value stands for the side's gutter.
    double eTop, eBottom, eLeft, eRight;
};

class Margins : public ::testing::TestWithParam<std::tuple<int, MarginCase>> {};

TEST_P(Margins, FallBackToTheGutters)
{
    const auto &[dpi, c] = GetParam();
    RecordingPrinterDevice device(a4(dpi));
    TPrintObject prn(device);
    prn.Start(true);
    prn.SetMargins(c.top, c.bottom, c.left, c.right);
    // An expected inch value becomes pixels with the same rounding as px, for example 0.8 at 600
    // dpi gives 480; a negative expected value picks the side's gutter instead.
    const auto expect = [dpi](double inches, int gutter) {
        return inches < 0 ? gutter : static_cast<int>(inches * dpi + 0.5);
    };
    EXPECT_EQ(prn.TopMargin, expect(c.eTop, prn.TopGutter)) << c.name;
    EXPECT_EQ(prn.BottomMargin, expect(c.eBottom, prn.BottomGutter)) << c.name;
    EXPECT_EQ(prn.LeftMargin, expect(c.eLeft, prn.LeftGutter)) << c.name;
    EXPECT_EQ(prn.RightMargin, expect(c.eRight, prn.RightGutter)) << c.name;
}

constexpr double kGutter = -1;  // the gutter
// A side falls back to its gutter when zero, negative or narrower than the gutter; a pair falls
// back together when left plus right reaches the sheet's width, or top plus bottom passes its
// height.
const MarginCase kMarginCases[] = {
    {"as given", 0.8f, 0.8f, 0.8f, 0.8f, 0.8, 0.8, 0.8, 0.8},
    {"zero and negative", 0, -1, 0, -0.5f, kGutter, kGutter, kGutter, kGutter},
    {"smaller than the gutter", 0.05f, 0.05f, 0.05f, 0.05f, kGutter, kGutter, kGutter, kGutter},
    {"left and right reach the width", 1, 1, 4.5f, 4, 1, 1, kGutter, kGutter},
    {"top and bottom pass the height", 6, 6, 1, 1, kGutter, kGutter, 1, 1},
    // The sum is judged on the values passed: 8.5 + -0.5 is narrower than the
    // sheet, so left stays even though the right side then falls back.
    {"sum before the fall-back", 1, 1, 8.5f, -0.5f, 1, 1, 8.5, kGutter},
};

// Combine gives 2 x 6 = 12 instances; MarginCase has no PrintTo, which is why each expectation
// streams c.name to identify the failing case.
INSTANTIATE_TEST_SUITE_P(Cases, Margins,
                         ::testing::Combine(::testing::Values(300, 600), ::testing::ValuesIn(kMarginCases)));

// The assert makes sure the font has external leading, so the test can tell tmHeight plus leading
// apart from tmHeight alone.
TEST_P(Geometry, LinesAndTheDetailArea)
{
    prn.Start(true);
    prn.SetFontInformation(QStringLiteral("Arial"), 10, {});
    const TTextMetric m = device.textMetrics();
    const int lh = m.tmHeight + m.tmExternalLeading;
    ASSERT_GT(m.tmExternalLeading, 0);
    EXPECT_EQ(prn.CalculateLineHeight(), lh);
    EXPECT_EQ(prn.GetLineHeightPixels(), lh);
    EXPECT_FLOAT_EQ(prn.GetLineHeightInches(), float(double(lh) / dpi()));

    // LinesToPixels counts the gaps between lines: n lines span n - 1 line heights, so 1 or fewer
    // lines give 0 and 3 lines give 2 * lh.
    EXPECT_EQ(prn.LinesToPixels(-2), 0);
    EXPECT_EQ(prn.LinesToPixels(0), 0);
    EXPECT_EQ(prn.LinesToPixels(1), 0);
    EXPECT_EQ(prn.LinesToPixels(3), 2 * lh);

    EXPECT_EQ(prn.GetLinesInDetailArea(), 0);  // never set: both edges 0
    prn.SetDetailTopBottom(1, 5);
    EXPECT_EQ(prn.GetLinesInDetailArea(), 4 * dpi() / lh);
    // A detail area of 5 - 1 = 4 inches holds 4 * dpi pixels, divided by lh with integer division;
    // setting it also leaves the position one line above its top, so the next-line write lands on
    // the top itself.
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 1.0f - prn.GetLineHeightInches());
    // SetTopOfPage moves the position to the detail top exactly.
    prn.SetTopOfPage();
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 1.0f);

    // Lines per page and columns per line use the area between the gutters, not the margins or the
    // detail area; columns are counted in widths of "B".
    const int printableHeight = prn.PhysicalPageHeight - prn.TopGutter - prn.BottomGutter;
    EXPECT_EQ(prn.GetLinesPerPage(), printableHeight / lh);
    const int printableWidth = prn.PhysicalPageWidth - prn.LeftGutter - prn.RightGutter;
    EXPECT_EQ(prn.GetColumnsPerLine(), printableWidth / device.textWidth(QStringLiteral("B")));
}

// Changing the font must recompute every value counted in lines: 20-point bold lines are taller,
// so fewer fit in both the detail area and the page.
TEST_P(Geometry, EveryValueInLinesFollowsTheFont)
{
    prn.Start(true);
    prn.SetFontInformation(QStringLiteral("Arial"), 10, {});
    prn.SetDetailTopBottom(1, 5);
    const int lines10 = prn.GetLinesInDetailArea();
    const int perPage10 = prn.GetLinesPerPage();

    prn.SetFontInformation(QStringLiteral("Arial"), 20, FontStyles{.bold = true});
    EXPECT_EQ(prn.GetFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(prn.GetFontSize(), 20);
    const TTextMetric m = device.textMetrics();
    EXPECT_EQ(prn.CalculateLineHeight(), m.tmHeight + m.tmExternalLeading);
    EXPECT_LT(prn.GetLinesInDetailArea(), lines10);
    EXPECT_LT(prn.GetLinesPerPage(), perPage10);
    // Two lines span one line height of the new font.
    EXPECT_EQ(prn.LinesToPixels(2), m.tmHeight + m.tmExternalLeading);
}

// Quit ends the document with End and resets the page number to 0; the same object can then Start
// a new job.
TEST(PrintJob, QuitEndsAndAbortAbandonsTheDocument)
{
    RecordingPrinterDevice device(a4(300));
    TPrintObject prn(device);
    prn.Start(true);
    prn.Quit();
    EXPECT_EQ(device.operations.back().kind, Kind::End);
    EXPECT_EQ(prn.GetPageNumber(), 0);

    prn.Start(true);
    prn.Abort();
    EXPECT_EQ(device.operations.back().kind, Kind::Abort);
    // Abandoning when no document is open (a Start that failed) is harmless.
    const auto count = device.operations.size();
    // The first Abort closed the document, so this one finds none open and must record nothing.
    EXPECT_NO_THROW(prn.Abort());
    EXPECT_EQ(device.operations.size(), count);
}

// failBegin makes the device refuse Begin, and Start must let the PrintError through; an object
// never started must throw PrintError on writing and on Quit as well.
TEST(PrintJob, PrinterErrorsPassToTheCaller)
{
    RecordingPrinterDevice device(a4(300));
    device.failBegin = true;
    TPrintObject prn(device);
    EXPECT_THROW(prn.Start(true), PrintError);

    RecordingPrinterDevice idle(a4(300));
    TPrintObject notStarted(idle);
    EXPECT_THROW(notStarted.WriteLine(1, 1, QStringLiteral("x")), PrintError);
    EXPECT_THROW(notStarted.Quit(), PrintError);
}

}  // namespace
}  // namespace korvena
