// Print object: header and footer lines, their boxes, the page number and
// the client's font around them.
#include "core/print/prndrv.h"
#include "print_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvena {
namespace {

using Kind = RecordedOperation::Kind;

// Every test starts a portrait job at 300 dpi with the client's font set to Arial 10, which header
// and footer writes must bring back afterwards.
class Header : public ::testing::Test {
protected:
    void SetUp() override
    {
        prn.Start(true);
        prn.SetFontInformation(QStringLiteral("Arial"), 10, {});
    }

    QStringList texts() const { return device.texts(); }

    RecordingPrinterDevice device{test::a4(300)};
    TPrintObject prn{device};
};

TEST_F(Header, LinesAreWrittenInOrderInTheirOwnFontsAndEmptyOnesSkipped)
{
    const FontStyles bold{.bold = true};
    prn.SetHeaderInformation(3, 1.0f, QStringLiteral("three"), 2, QStringLiteral("Times"), 14, bold);
    prn.SetHeaderInformation(1, 0.5f, QStringLiteral("one"), 0, QStringLiteral("Courier"), 9, {});
    prn.SetHeaderInformation(2, 0.7f, QString(), 1, QStringLiteral("Courier"), 9, {});
    prn.SetHeaderInformation(5, 1.5f, QStringLiteral("five"), 1, QStringLiteral("Arial"), 12, {});
    prn.SetHeaderInformation(0, 1, QStringLiteral("zero"), 0, QStringLiteral("Arial"), 12, {});
    prn.SetHeaderInformation(6, 1, QStringLiteral("six"), 0, QStringLiteral("Arial"), 12, {});
    prn.WriteHeader();

    const auto written = device.of(Kind::Text);
    ASSERT_EQ(texts(), QStringList({"one", "three", "five"}));
    // Each line is drawn in the font set with it: "one" in Courier 9, "three" in Times 14 bold.
    EXPECT_EQ(written[0].font, (FontSpec{"Courier", 9, {}}));
    EXPECT_EQ(written[1].font, (FontSpec{"Times", 14, bold}));
    // Alignment 0 starts at the left margin; recorded x is counted from the left gutter, so adding
    // the gutter gives the sheet position.
    EXPECT_EQ(written[0].x1 + prn.LeftGutter, prn.LeftMargin);
    // Alignment 2 ends where WriteLineRight does, the printable width counted from the sheet's
    // edge, with one pixel of slack for the round trip through inches.
    EXPECT_NEAR(written[1].x2 + prn.LeftGutter, prn.PhysicalPageWidth - prn.LeftGutter - prn.RightGutter, 1);
    // The client's font is in force again, with its line height.
    EXPECT_EQ(device.font(), (FontSpec{"Arial", 10, {}}));
    // 50 pixels is Arial 10's line height on the recording device, so the height was recomputed
    // for the restored font, not left at Times 14's.
    EXPECT_EQ(prn.CalculateLineHeight(), 50);
}

// Texts are kept to 240 characters and font names to 80, for header, footer and page-number
// settings alike; longer input is cut, never refused.
TEST_F(Header, TextsAndNamesAreCutToTheirCapacity)
{
    const QString long300(300, QLatin1Char('h'));
    const QString name90(90, QLatin1Char('n'));
    prn.SetHeaderInformation(1, 1, long300, 0, name90, 10, {});
    prn.SetFooterInformation(5, 1, long300, 0, name90, 10, {});
    prn.SetPageNumberInformation(1, long300, 0, name90, 10, {});
    EXPECT_EQ(prn.HeaderLines[0].Text.str(), long300.left(240));
    EXPECT_EQ(prn.HeaderLines[0].FontName.str(), name90.left(80));
    EXPECT_EQ(prn.FooterLines[4].Text.str(), long300.left(240));
    EXPECT_EQ(prn.PageNumberInformation.Text.str(), long300.left(240));
    EXPECT_EQ(prn.PageNumberInformation.FontName.str(), name90.left(80));
}

// The client's font name is kept to 30 characters, shorter than the 80 a header line's font name
// gets; size and italic survive the header write.
TEST_F(Header, ClientFontNameComesBackCutToThirtyCharacters)
{
    const QString name40 = QStringLiteral("A font whose name is forty characters...");
    ASSERT_EQ(name40.size(), 40);
    prn.SetFontInformation(name40, 11, FontStyles{.italic = true});
    prn.SetHeaderInformation(1, 1, QStringLiteral("x"), 0, QStringLiteral("Arial"), 8, {});
    prn.WriteHeader();
    EXPECT_EQ(prn.GetFontName(), name40.left(30));
    EXPECT_EQ(prn.GetFontSize(), 11);
    EXPECT_TRUE(device.font().style.italic);
}

// One shade case: whether header and footer boxes are on, the shade passed, how many rectangles
// must result (one per box) and the fill they must carry.
struct BoxCase {
    bool box;
    uint16_t shade;
    int rectangles;
    Rgb fill;
};

class HeaderBox : public Header, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(HeaderBox, IsDrawnAfterTheLinesWithItsShade)
{
    const BoxCase &c = GetParam();
    prn.SetHeaderInformation(1, 1, QStringLiteral("line"), 0, QStringLiteral("Arial"), 10, {});
    // Both boxes use pen width 6, which every recorded rectangle must carry.
    prn.SetHeaderDimensions(0.5f, 0.5f, 7.5f, 1.5f, c.box, 6, c.shade);
    prn.SetFooterDimensions(0.5f, 10, 7.5f, 11, c.box, 6, c.shade);
    prn.WriteHeader();
    prn.WriteFooter();
    const auto boxes = device.of(Kind::Rectangle);
    ASSERT_EQ(static_cast<int>(boxes.size()), c.rectangles);
    for (const auto &b : boxes) {
        EXPECT_EQ(b.fill, c.fill);
        EXPECT_EQ(b.pen, 6);
    }
    // The opaque box comes after its lines and covers them.
    const auto &ops = device.operations;
    // Only the first text and the first rectangle are compared: the header's box must follow the
    // header's line.
    const auto line = std::find_if(ops.begin(), ops.end(), [](const auto &op) { return op.kind == Kind::Text; });
    const auto box = std::find_if(ops.begin(), ops.end(), [](const auto &op) { return op.kind == Kind::Rectangle; });
    ASSERT_NE(line, ops.end());
    if (c.box) {
        EXPECT_GT(box, line);
    }
}

// Shade 0 fills white, grey 255; any other shade fills with that grey level; with the box off no
// rectangle is drawn whatever the shade.
INSTANTIATE_TEST_SUITE_P(Shades, HeaderBox,
                         ::testing::Values(BoxCase{true, 0, 2, Rgb::grey(255)}, BoxCase{true, 200, 2, Rgb::grey(200)},
                                           BoxCase{false, 200, 0, Rgb{}}));

// A footer write must not page, even with the position below the detail area, and must leave
// AutoPaging as it found it in both states; a header line at the next line under the same
// conditions does page.
TEST_F(Header, FooterNeverPagesAndRestoresAutoPaging)
{
    prn.SetDetailTopBottom(1, 1.1f);
    prn.SetYPosition(5);  // below the detail area: a next-line write would page
    prn.SetFooterInformation(1, -1, QStringLiteral("footer"), 0, QStringLiteral("Arial"), 10, {});
    for (bool paging : {true, false}) {
        prn.SetAutoPaging(paging);
        prn.WriteFooter();
        EXPECT_EQ(prn.AutoPaging, paging);
    }
    EXPECT_TRUE(device.of(Kind::NewPage).empty());

    // A header line may start a sheet.
    prn.SetAutoPaging(true);
    prn.SetHeaderInformation(1, -1, QStringLiteral("header"), 0, QStringLiteral("Arial"), 10, {});
    prn.WriteHeader();
    EXPECT_EQ(device.of(Kind::NewPage).size(), 1u);
}

// Alignments 3 and 7 lie outside 0 to 2; such a line is skipped silently, without an exception.
TEST_F(Header, AlignmentOutsideZeroToTwoWritesNothing)
{
    prn.SetHeaderInformation(1, 1, QStringLiteral("h"), 3, QStringLiteral("Arial"), 10, {});
    prn.SetPageNumberInformation(1, QStringLiteral("%d"), 7, QStringLiteral("Arial"), 10, {});
    prn.WriteHeader();
    prn.WritePageNumber();
    EXPECT_TRUE(texts().isEmpty());
}

// Each NewPage writes the page number on the sheet it ends, filling %d with the count, so two
// calls print 1 and 2 and leave the counter at 3.
TEST_F(Header, PageNumbersCountTheSheetsThatNewPageEnds)
{
    prn.SetPageNumberInformation(11, QStringLiteral("Strona %d"), 2, QStringLiteral("Arial"), 8, {});
    prn.NewPage();
    prn.NewPage();
    EXPECT_EQ(texts(), QStringList({"Strona 1", "Strona 2"}));
    EXPECT_EQ(prn.GetPageNumber(), 3);
    prn.Quit();  // writes nothing on the last sheet
    EXPECT_EQ(texts().size(), 2);
    EXPECT_EQ(prn.GetPageNumber(), 0);
}

// Quit then Start must keep fonts and line widths but empty the texts and turn the boxes off with
// shade 0, so header and footer record nothing while the page-number writer still writes, with an
// empty text.
TEST_F(Header, StartEmptiesTheLinesAndBoxesButKeepsTheirSettings)
{
    prn.SetHeaderInformation(1, 1, QStringLiteral("h"), 1, QStringLiteral("Times"), 12, {});
    prn.SetFooterInformation(2, 10, QStringLiteral("f"), 1, QStringLiteral("Times"), 12, {});
    prn.SetHeaderDimensions(1, 1, 2, 2, true, 4, 100);
    prn.SetPageNumberInformation(10, QStringLiteral("%d"), 1, QStringLiteral("Times"), 9, {});
    prn.Quit();
    prn.Start(true);
    EXPECT_EQ(prn.HeaderLines[0].FontName.str(), QStringLiteral("Times"));
    EXPECT_EQ(prn.HeaderBox.LineWidth, 4);
    EXPECT_FALSE(prn.HeaderBox.Box);
    EXPECT_EQ(prn.HeaderBox.Shade, 0);

    const auto before = device.operations.size();
    prn.WriteHeader();
    prn.WriteFooter();
    EXPECT_EQ(device.operations.size(), before);
    prn.WritePageNumber();
    EXPECT_EQ(texts(), QStringList({QString()}));
}

// %s takes no integer, so NewPage must fail before anything reaches the device: no new sheet, the
// client's font still set and AutoPaging unchanged.
TEST_F(Header, PatternThatTakesNoIntegerRaisesAndLeavesTheJobAsItWas)
{
    prn.SetPageNumberInformation(10, QStringLiteral("Strona %s"), 1, QStringLiteral("Arial"), 8, {});
    prn.SetAutoPaging(true);
    EXPECT_THROW(prn.NewPage(), PrintError);
    EXPECT_TRUE(device.of(Kind::NewPage).empty());
    EXPECT_EQ(device.font(), (FontSpec{"Arial", 10, {}}));
    EXPECT_TRUE(prn.AutoPaging);
}

}  // namespace
}  // namespace korvena
