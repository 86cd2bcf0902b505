// Print object: text writers, columns, the vertical position, paging, lines
// and boxes, checked on the operations a recording printer receives.
#include "core/print/prndrv.h"
#include "print_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvena {
namespace {

using Kind = RecordedOperation::Kind;

// 300 dpi, gutters 30 left, 45 top, 60 right, 75 bottom; margins 1 inch;
// Arial 10 on the recording device: a line of 48 + 2 = 50 pixels.
class Writing : public ::testing::Test {
protected:
    // Margins of 1 inch are 300 pixels at this resolution; the assert stops every test whose
    // numbers rely on a 50-pixel line.
    void SetUp() override
    {
        prn.Start(true);
        prn.SetMargins(1, 1, 1, 1);
        prn.SetFontInformation(QStringLiteral("Arial"), 10, {});
        ASSERT_EQ(prn.CalculateLineHeight(), 50);
    }

    /// The last text drawn, in sheet pixels.
    RecordedOperation lastText() const
    {
        // Falls back to an empty operation after a failed expectation, so a test that drew no text
        // fails instead of reading from an empty list.
        const auto texts = device.of(Kind::Text);
        EXPECT_FALSE(texts.empty());
        return texts.empty() ? RecordedOperation{} : texts.back();
    }
    // Recorded coordinates start at the gutter corner; adding the gutter gives sheet pixels, so
    // 300 means one inch from the sheet's edge.
    int sheetX(const RecordedOperation &op) const { return op.x1 + prn.LeftGutter; }
    int sheetY(const RecordedOperation &op) const { return op.y1 + prn.TopGutter; }
    float lh() const { return prn.GetLineHeightInches(); }

    RecordingPrinterDevice device{test::a4(300)};
    TPrintObject prn{device};
};

// An X of -1 means the left margin, 1 inch or 300 pixels; an X of 0 is taken as given, landing on
// the gutter at canvas x 0.
TEST_F(Writing, NegativeXStartsAtTheLeftMarginAndZeroAtTheGutter)
{
    prn.WriteLine(-1, 2, QStringLiteral("a"));
    EXPECT_EQ(sheetX(lastText()), 300);
    prn.WriteLine(0, 2, QStringLiteral("a"));
    EXPECT_EQ(lastText().x1, 0);
    EXPECT_EQ(sheetX(lastText()), prn.LeftGutter);
}

// Y 0 is clamped to canvas 0, the top gutter; 20 inches is clamped to the printable area's bottom,
// yet GetYPosition still reports 20.
TEST_F(Writing, AbsoluteYIsClampedToThePrintableAreaButYPositionKeepsTheValueGiven)
{
    prn.WriteLine(1, 0, QStringLiteral("top"));
    EXPECT_EQ(lastText().y1, 0);
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 0);

    prn.WriteLine(1, 2, QStringLiteral("two inches"));
    EXPECT_EQ(sheetY(lastText()), 600);
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 2);

    prn.WriteLine(1, 20, QStringLiteral("below the sheet"));
    EXPECT_EQ(sheetY(lastText()), prn.PhysicalPageHeight - prn.BottomGutter);
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 20);
}

// Y -1 is the next line and Y -2 the current one: "same line" lands at 350 again and the position
// stays 1 inch plus one line height.
TEST_F(Writing, NextAndCurrentLine)
{
    prn.SetAutoPaging(false);
    prn.SetDetailTopBottom(1, 5);
    prn.WriteLine(-1, -1, QStringLiteral("first"));
    EXPECT_EQ(sheetY(lastText()), 300);  // lands on the detail area's top
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 1);
    prn.WriteLine(-1, -1, QStringLiteral("second"));
    EXPECT_EQ(sheetY(lastText()), 350);
    prn.WriteLine(2, -2, QStringLiteral("same line"));
    EXPECT_EQ(sheetY(lastText()), 350);
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 1 + lh());
}

// Every other negative Y, large or fractional, also means the current line: text at 3 inches, 900
// sheet pixels, and the position unchanged.
TEST_F(Writing, OtherNegativeYIsTheCurrentLine)
{
    prn.SetYPosition(3);
    for (float y : {-0.5f, -1.5f, -3.0f, -100.0f}) {
        prn.WriteLine(1, y, QStringLiteral("x"));
        EXPECT_EQ(sheetY(lastText()), 900) << y;
        EXPECT_FLOAT_EQ(prn.GetYPosition(), 3) << y;
    }
}

// Without a detail area both edges are 0, so every next-line write is already past the bottom and
// starts a new sheet first: three writes give three NewPage operations and texts on sheets 2, 3
// and 4.
TEST_F(Writing, AutoPagingWithoutDetailAreaPagesBeforeEveryNextLine)
{
    for (int i = 0; i < 3; ++i)
        prn.WriteLine(-1, -1, QStringLiteral("x"));
    const auto texts = device.of(Kind::Text);
    const auto pages = device.of(Kind::NewPage);
    ASSERT_EQ(pages.size(), 3u);
    // Each sheet gets its line, on the line below DetailTop (0) - one line.
    std::vector<int> onPage;
    for (const auto &t : texts)
        if (t.text == QStringLiteral("x"))
            onPage.push_back(t.page);
    EXPECT_EQ(onPage, (std::vector<int>{2, 3, 4}));
}

TEST_F(Writing, AutoPagingStartsANewSheetWhenTheNextLineWouldPassDetailBottom)
{
    prn.SetDetailTopBottom(1, 1.45f);  // three lines fit: tops at 1, 1 1/6, 1 1/3
    for (int i = 1; i <= 5; ++i)
        prn.WriteLine(-1, -1, QString::number(i));
    QStringList lines;
    std::vector<std::pair<int, int>> where;
    for (const auto &t : device.of(Kind::Text))
        if (!t.text.isEmpty()) {
            lines << t.text;
            where.emplace_back(t.page, sheetY(t));
        }
    EXPECT_EQ(lines, QStringList({"1", "2", "3", "4", "5"}));
    // Positions add up in 32-bit floats, which may cost a pixel.
    const std::vector<std::pair<int, int>> expected{{1, 300}, {1, 350}, {1, 400}, {2, 300}, {2, 350}};
    ASSERT_EQ(where.size(), expected.size());
    for (std::size_t i = 0; i < where.size(); ++i) {
        EXPECT_EQ(where[i].first, expected[i].first) << i;
        EXPECT_NEAR(where[i].second, expected[i].second, 1) << i;
    }
}

// Without paging, ten lines from 300 at 50 each put the last at 300 + 9 * 50 = 750, well past the
// 450 bottom, and no sheet is started.
TEST_F(Writing, WithoutAutoPagingNextLinesRunBelowDetailBottom)
{
    prn.SetAutoPaging(false);
    prn.SetDetailTopBottom(1, 1.5f);
    for (int i = 0; i < 10; ++i)
        prn.WriteLine(-1, -1, QStringLiteral("x"));
    EXPECT_TRUE(device.of(Kind::NewPage).empty());
    EXPECT_NEAR(sheetY(lastText()), 300 + 9 * 50, 1);
}

// The page number at 10.5 inches lands at 3150 sheet pixels on the sheet that ends; afterwards the
// position is one line above the detail top of 2, so the next line lands on 2.
TEST_F(Writing, NewPageWritesThePageNumberAndReturnsToTheDetailTop)
{
    prn.SetDetailTopBottom(2, 8);
    prn.SetPageNumberInformation(10.5f, QStringLiteral("- %d -"), 1, QStringLiteral("Arial"), 8, {});
    prn.SetYPosition(5);
    prn.NewPage();
    ASSERT_EQ(device.of(Kind::NewPage).size(), 1u);
    const auto texts = device.of(Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, QStringLiteral("- 1 -"));
    EXPECT_EQ(texts.back().page, 1);  // on the sheet that ends
    EXPECT_EQ(sheetY(texts.back()), 3150);
    EXPECT_FLOAT_EQ(prn.GetYPosition(), 2 - lh());
    EXPECT_EQ(prn.GetFontSize(), 10);  // the client's font is back
}

// Tab = 0.5 inch moves only WriteLine and WriteLineColumn; the aligned
// writers ignore it and leave it as it was.
struct TabCase {
    const char *writer;
    std::function<void(TPrintObject &)> write;
    // Expected move of the text in pixels once Tab is 0.5 inch: 150 at 300 dpi for the
    // left-aligned writers, 0 for the others.
    int shift;
};

class TabIndent : public Writing, public ::testing::WithParamInterface<TabCase> {};

// Column 3 starts at 2 inches and is 1.5 inches wide; the writer runs once without a tab and once
// with it, and the difference in x must equal shift.
TEST_P(TabIndent, AppliesOnlyToLeftAlignedWriters)
{
    const TabCase &c = GetParam();
    prn.CreateColumn(3, 2, 1.5f);
    c.write(prn);
    const int plain = lastText().x1;
    prn.SetTab(0.5f);
    c.write(prn);
    EXPECT_EQ(lastText().x1 - plain, c.shift) << c.writer;
    EXPECT_FLOAT_EQ(prn.Tab, 0.5f) << c.writer;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, TabIndent,
    ::testing::Values(
        TabCase{"WriteLine", [](TPrintObject &p) { p.WriteLine(1, 2, QStringLiteral("abc")); }, 150},
        TabCase{"WriteLineColumn", [](TPrintObject &p) { p.WriteLineColumn(3, 2, QStringLiteral("abc")); }, 150},
        TabCase{"WriteLineCenter", [](TPrintObject &p) { p.WriteLineCenter(2, QStringLiteral("abc")); }, 0},
        TabCase{"WriteLineRight", [](TPrintObject &p) { p.WriteLineRight(2, QStringLiteral("abc")); }, 0},
        TabCase{"WriteLineColumnCenter", [](TPrintObject &p) { p.WriteLineColumnCenter(3, 2, QStringLiteral("abc")); },
                0},
        TabCase{"WriteLineColumnRight", [](TPrintObject &p) { p.WriteLineColumnRight(3, 2, QStringLiteral("abc")); },
                0}),
    [](const auto &info) { return std::string(info.param.writer); });

TEST_F(Writing, AlignedWritersPlaceTheTextAsTheirAnchorsSay)
{
    prn.CreateColumn(3, 2, 1.5f);
    const QString text = QStringLiteral("abcd");  // 4 x 21 = 84 pixels
    ASSERT_EQ(prn.GetTextWidth(text), 84);

    prn.WriteLineColumn(3, 2, text);
    // Column 3's left edge at 2 inches is 600 sheet pixels.
    EXPECT_EQ(sheetX(lastText()), 600);
    // The aligned starts pass through inches and back, which may cost the
    // last pixel.
    prn.WriteLineColumnCenter(3, 2, text);
    // Centred in the column: 600 + 450 / 2 - 84 / 2 = 783.
    EXPECT_NEAR(sheetX(lastText()), 450 / 2 + 600 - 42, 1);
    prn.WriteLineColumnRight(3, 2, text);
    // Flush right in the column: the text ends at 600 + 450 = 1050.
    EXPECT_NEAR(lastText().x2 + prn.LeftGutter, 1050, 1);
    prn.WriteLineCenter(2, text);
    // Centred between the left gutter at 30 and the sheet width less the 60 right gutter, whose
    // midpoint is (width - 60 + 30) / 2, then 42 pixels to the left for half the text.
    EXPECT_NEAR(sheetX(lastText()), (prn.PhysicalPageWidth - 60 + 30) / 2 - 42, 1);
    // Flush right against the printable width counted from the sheet's edge,
    // which lies one left gutter short of the printable area's right edge.
    prn.WriteLineRight(2, text);
    EXPECT_NEAR(lastText().x2 + prn.LeftGutter, prn.PhysicalPageWidth - 30 - 60, 1);
}

// At 2730 pixels the centred, right and column-right starts would fall left of the margin, so each
// text starts at the 300-pixel left margin instead.
TEST_F(Writing, TextTooWideForItsAnchorStartsAtTheLeftMargin)
{
    prn.CreateColumn(3, 2, 1.5f);
    const QString wide(130, QLatin1Char('W'));  // 2730 pixels, wider than the sheet
    prn.WriteLineCenter(2, wide);
    EXPECT_EQ(sheetX(lastText()), 300);
    prn.WriteLineRight(2, wide);
    EXPECT_EQ(sheetX(lastText()), 300);
    prn.WriteLineColumnRight(3, 2, wide);
    EXPECT_EQ(sheetX(lastText()), 300);
    EXPECT_EQ(lastText().text, wide);  // nothing is cut
}

// Column 7 was never created, so the text is centred on x 0; that start would lie left of the
// margin and moves to 300 as in the test above.
TEST_F(Writing, ColumnNeverCreatedIsCentredOnTheSheetEdgeAndSoStartsAtTheLeftMargin)
{
    prn.WriteLineColumnCenter(7, 2, QStringLiteral("abcd"));
    EXPECT_EQ(sheetX(lastText()), 300);
}

// Column numbers run from 1 to 30, with column n stored in Columns[n - 1]; 0, 31 and 65535 neither
// change a column nor write nor move the position.
TEST_F(Writing, ColumnNumbersOutsideTheTableAreIgnored)
{
    prn.CreateColumn(1, 1, 1);
    for (uint16_t column : {uint16_t(0), uint16_t(31), uint16_t(65535)}) {
        prn.CreateColumn(column, 5, 5);
        prn.SetYPosition(3);
        prn.WriteLineColumn(column, 1, QStringLiteral("x"));
        prn.WriteLineColumnCenter(column, 1, QStringLiteral("x"));
        prn.WriteLineColumnRight(column, 1, QStringLiteral("x"));
        EXPECT_FLOAT_EQ(prn.GetYPosition(), 3) << column;
    }
    EXPECT_TRUE(device.of(Kind::Text).empty());
    EXPECT_FLOAT_EQ(prn.Columns[0].Left, 1);
    prn.CreateColumn(30, 7, 0.5f);
    EXPECT_FLOAT_EQ(prn.Columns[29].Left, 7);
}

// NewLines(3, 1.3) moves 3 x 1.3 = 3.9 line heights down, and a count of 0 moves nothing.
TEST_F(Writing, NextLinesAndLinesLeft)
{
    prn.SetYPosition(2);
    prn.NewLines(3, 1.3f);
    EXPECT_NEAR(prn.GetYPosition(), 2 + 3.9 * lh(), 1e-5);
    prn.NewLines(0, 1.3f);
    EXPECT_NEAR(prn.GetYPosition(), 2 + 3.9 * lh(), 1e-5);
    EXPECT_TRUE(device.of(Kind::NewPage).empty());  // NextLine never pages

    prn.SetDetailTopBottom(1, 5);
    prn.SetYPosition(5 - 2.5f * lh());
    // Whole lines only: 2.5 lines before the bottom give 2, and 1.5 lines past it give -1, the
    // fraction dropped toward zero.
    EXPECT_EQ(prn.GetLinesLeft(), 2);
    prn.SetYPosition(5 + 1.5f * lh());
    EXPECT_EQ(prn.GetLinesLeft(), -1);
}

// Inches become canvas pixels less the gutters: x 1 gives 300 - 30 = 270, x 3 gives 870 and y 2
// gives 600 - 45 = 555; the pen of 8 is kept as the line width.
TEST_F(Writing, LinesAndBoxesOnTheCanvas)
{
    prn.DrawLine(1, 2, 3, 2, 8);
    const auto line = device.of(Kind::Line).back();
    EXPECT_EQ(std::tuple(line.x1, line.y1, line.x2, line.y2), std::tuple(270, 555, 870, 555));
    EXPECT_EQ(line.pen, 8);
    EXPECT_EQ(prn.GetLineWidth(), 8);

    prn.DrawBox(1, 1, 2, 2, 3);
    prn.DrawBoxShaded(1, 1, 2, 2, 4, 200);
    prn.DrawBoxShaded(1, 1, 2, 2, 4, 0x1FF);  // only the low eight bits count
    const auto boxes = device.of(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 3u);
    // A box from (1, 1) to (2, 2) inches: x 270 to 570, y 300 - 45 = 255 to 555.
    EXPECT_EQ(std::tuple(boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2), std::tuple(270, 255, 570, 555));
    EXPECT_EQ(boxes[0].fill, Rgb::grey(255));
    EXPECT_EQ(boxes[0].pen, 3);
    EXPECT_EQ(boxes[1].fill, Rgb::grey(200));
    // 0x1FF keeps 0xFF, that is 255, the same white as a plain box.
    EXPECT_EQ(boxes[2].fill, Rgb::grey(255));
}

// A box's fill stays in force after it, so "white" written before the grey box has a white
// background and "grey" written after it has grey 200.
TEST_F(Writing, FillColourOfTheLastBoxIsTheBackgroundOfLaterText)
{
    prn.WriteLine(1, 1, QStringLiteral("white"));
    prn.DrawBoxShaded(1, 1, 2, 2, 1, 200);
    prn.WriteLine(1, 1, QStringLiteral("grey"));
    EXPECT_EQ(device.of(Kind::Text)[0].fill, Rgb::grey(255));
    EXPECT_EQ(device.of(Kind::Text)[1].fill, Rgb::grey(200));
}

TEST_F(Writing, BoxEdgesOutsideThePrintableAreaStayOnItsEdge)
{
    // Left and top lie in the unprintable strips: negative canvas pixels,
    // which an unsigned 16-bit edge cannot hold.
    prn.DrawBox(0, 0, 2, 2, 1);
    // At the sheet's corner the canvas values would be -30 and -45; the box must start at 0, 0
    // instead.
    const auto box = device.of(Kind::Rectangle).back();
    EXPECT_EQ(std::tuple(box.x1, box.y1, box.x2, box.y2), std::tuple(0, 0, 570, 555));
}

}  // namespace
}  // namespace korvena
