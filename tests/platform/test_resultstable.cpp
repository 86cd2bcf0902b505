// The results table: its geometry on a recording printer whose Arial 8 line
// is exactly 0.125 inch, its behaviour on printer failures, and one real PDF.
#include "core/print/resultstable.h"
#include "platform/qtprinterdevice.h"
#include "print_helpers.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvena {
namespace {

using Kind = RecordedOperation::Kind;

// 400 dpi; Arial 8 is 44 pixels high with 6 of leading: 50 pixels = 0.125 inch.
RecordingSetup setup400(double gutterLeft = 0.1, double gutterTop = 0.15, double gutterRight = 0.2,
                        double gutterBottom = 0.25)
{
    // Every expected position below is a multiple of lh = 0.125 inch. Those positions hold only
    // with these height and leading factors at 400 dpi.
    RecordingSetup s = test::a4(400, gutterLeft, gutterTop, gutterRight, gutterBottom);
    s.heightFactor = 1.0;
    s.leadingFactor = 0.125;
    return s;
}

class Table : public ::testing::Test {
protected:
    // Prints `entries` sample sections on the fixture's device.
    void print(int entries)
    {
        const std::vector<Fcis> sections = test::sampleEntries(entries);
        PrintTable(device, sections);
    }
    /// Sheet position in inches of a canvas coordinate.
    double inchX(int canvasX) const { return (canvasX + device.printingOffsetX()) / 400.0; }
    // Canvas coordinates count from the printable area's corner. Adding the printing offset and
    // dividing by 400 gives sheet inches: with a 60-pixel offset, canvas y 740 is (740 + 60) / 400
    // = 2.0 in.
    double inchY(int canvasY) const { return (canvasY + device.printingOffsetY()) / 400.0; }
    // Returns the first recorded text equal to t. A missing text is logged as a failure, and an
    // empty operation comes back so the test can go on.
    RecordedOperation text(const QString &t) const
    {
        for (const auto &op : device.of(Kind::Text))
            if (op.text == t)
                return op;
        ADD_FAILURE() << "not printed: " << t.toStdString();
        return {};
    }
    // Horizontal middle of an operation, in sheet inches.
    double centreX(const RecordedOperation &op) const { return (inchX(op.x1) + inchX(op.x2)) / 2; }

    RecordingPrinterDevice device{setup400()};
};

// One device pixel in inches, used as the tolerance.
constexpr double kPixel = 1.0 / 400;

TEST_F(Table, OneLandscapeSheetWithTheBoxesDrawnBeforeAnyText)
{
    print(3);
    const auto &ops = device.operations;
    ASSERT_EQ(ops.front().kind, Kind::Orientation);
    EXPECT_EQ(ops.front().orientation, Orientation::Landscape);
    EXPECT_EQ(ops[1].kind, Kind::Begin);
    EXPECT_EQ(ops.back().kind, Kind::End);
    EXPECT_TRUE(device.of(Kind::NewPage).empty());
    const auto firstText = std::find_if(ops.begin(), ops.end(), [](auto &op) { return op.kind == Kind::Text; });
    const auto lastBox = std::find_if(ops.rbegin(), ops.rend(), [](auto &op) { return op.kind == Kind::Rectangle; });
    ASSERT_EQ(device.of(Kind::Rectangle).size(), 2u);
    // lastBox is a reverse iterator, so base() − 1 is its forward position. Every box must come
    // before the first text, because a white-filled box drawn later could cover text already
    // printed.
    EXPECT_LT(lastBox.base() - 1 - ops.begin(), firstText - ops.begin());
}

TEST_F(Table, GridGeometryForALineOfAnEighthInch)
{
    print(3);
    // g = 0.075; column n's rule runs through the middle of the gap before it.
    const double lh = 0.125;
    // Each rule sits 0.3 lh = 0.0375 in left of its column's edge. For example, column 2's rule is
    // at 1.875 − 0.0375 = 1.8375.
    const double columnLeft[] = {1.0, 1.875, 3.45, 4.125, 4.7, 5.275, 6.05, 7.425, 8.25, 8.925, 9.6, 10.175};
    const double R = 10.65;

    const auto boxes = device.of(Kind::Rectangle);
    // The first box spans columns 1 to 6 (1.0 to 6.05) and the second spans 6.05 to R. Both run
    // from 1.65 down to 2.0 − 0.025 = 1.975.
    EXPECT_NEAR(inchX(boxes[0].x1), 1.0 - 0.3 * lh, kPixel);
    EXPECT_NEAR(inchX(boxes[0].x2), 6.05 - 0.3 * lh, kPixel);
    EXPECT_NEAR(inchX(boxes[1].x1), 6.05 - 0.3 * lh, kPixel);
    EXPECT_NEAR(inchX(boxes[1].x2), R - 0.3 * lh, kPixel);
    for (const auto &b : boxes) {
        EXPECT_NEAR(inchY(b.y1), 1.65, kPixel);
        EXPECT_NEAR(inchY(b.y2), 2.0 - 0.2 * lh, kPixel);
        EXPECT_EQ(b.pen, 8);
        EXPECT_EQ(b.fill, Rgb::grey(255));
    }

    std::vector<RecordedOperation> vertical, horizontal;
    for (const auto &l : device.of(Kind::Line))
        (l.x1 == l.x2 ? vertical : horizontal).push_back(l);

    // Thirteen verticals: one left of each of the 12 columns plus the right edge R.
    ASSERT_EQ(vertical.size(), 13u);
    for (std::size_t n = 0; n < 13; ++n) {
        const double x = (n < 12 ? columnLeft[n] : R) - 0.3 * lh;
        EXPECT_NEAR(inchX(vertical[n].x1), x, kPixel) << "rule " << n + 1;
        EXPECT_NEAR(inchY(vertical[n].y1), 2.0 - 0.2 * lh, kPixel);
        // 2.0 + 28.4 × 0.125 = 5.55.
        EXPECT_NEAR(inchY(vertical[n].y2), 5.55, kPixel);  // T + 28.4 lh
        EXPECT_EQ(vertical[n].pen, 8);
    }

    // The rules are the heading's top (1.975) and bottom (2.3), then 20 row rules every 1.3 lh =
    // 0.1625. The twentieth lands at 2.3 + 20 × 0.1625 = 5.55, the same place as the closing rule,
    // so both are drawn there.
    ASSERT_EQ(horizontal.size(), 23u);
    std::vector<double> expectedY{2.0 - 0.2 * lh, 2.0 + 2.4 * lh};
    for (int k = 1; k <= 20; ++k)
        expectedY.push_back(2.0 + 2.4 * lh + k * 1.3 * lh);
    expectedY.push_back(5.55);
    for (std::size_t i = 0; i < horizontal.size(); ++i) {
        EXPECT_NEAR(inchY(horizontal[i].y1), expectedY[i], kPixel) << "rule " << i;
        EXPECT_NEAR(inchX(horizontal[i].x1), 1.0 - 0.3 * lh, kPixel);
        EXPECT_NEAR(inchX(horizontal[i].x2), R - 0.3 * lh, kPixel);
        // Pen 8 for the two heading rules and the closing rule (index 22), pen 5 for the row
        // rules, including index 21 at 5.55.
        EXPECT_EQ(horizontal[i].pen, (i < 2 || i == 22) ? 8 : 5) << "rule " << i;
    }

    // Headings centred in their columns: column 2 spans 1.875 to 3.375.
    EXPECT_NEAR(centreX(text(QStringLiteral("Typ rury"))), 1.875 + 0.75, 2 * kPixel);
    // The heading's second line sits one pitch (1.3 lh) below its first.
    EXPECT_NEAR(inchY(text(QStringLiteral("Typ rury")).y1), 2.0, kPixel);
    EXPECT_NEAR(inchY(text(QStringLiteral("projektowy")).y1), 2.0 + 1.3 * lh, kPixel);
    // A column's span ends g = 0.075 before the next column's edge. Column 7 runs 6.05 to 7.35, so
    // its centre is 6.7.
    EXPECT_NEAR(centreX(text(QStringLiteral("Nr kat."))), 6.05 + 0.65, 2 * kPixel);
}

TEST_F(Table, TitlesAndGroupHeadingsInTheirFontsAndPlaces)
{
    // No sections, so only the titles and headings are printed.
    print(0);
    const double printableMiddle = inchX(device.printableWidth() / 2);
    struct Expected {
        QString text;
        int size;
        double top;
    };
    for (const Expected &e : {Expected{QStringLiteral("Strelvik Polska S.A."), 12, 1.1},
                              Expected{QStringLiteral("Projektowanie instalacji ciśnieniowych Korvena"), 10, 1.3},
                              Expected{QStringLiteral("Zadane parametry"), 10, 1.75},
                              Expected{QStringLiteral("Wyniki obliczeń"), 10, 1.75}}) {
        const RecordedOperation op = text(e.text);
        // All four titles are bold Arial, 12 points for the company and 10 for the rest.
        EXPECT_EQ(op.font, (FontSpec{"Arial", e.size, FontStyles{.bold = true}})) << e.text.toStdString();
        EXPECT_NEAR(inchY(op.y1), e.top, kPixel) << e.text.toStdString();
    }
    EXPECT_NEAR(centreX(text(QStringLiteral("Strelvik Polska S.A."))), printableMiddle, 2 * kPixel);
    EXPECT_NEAR(centreX(text(QStringLiteral("Zadane parametry"))), (1.0 + 6.05) / 2, 2 * kPixel);
    // Its span ends at column 12's left edge: left of the box's middle.
    EXPECT_NEAR(centreX(text(QStringLiteral("Wyniki obliczeń"))), (6.05 + 10.175) / 2, 2 * kPixel);
    // Column headings are regular Arial 8.
    EXPECT_EQ(text(QStringLiteral("Odcinek")).font, (FontSpec{"Arial", 8, {}}));
}

TEST_F(Table, EmptyNotepadPrintsTheWholeEmptyGrid)
{
    print(0);
    // The full grid is ruled even with no rows: 13 verticals plus 23 horizontals.
    EXPECT_EQ(device.of(Kind::Line).size(), 13u + 23u);
    // Four titles plus 24 heading texts, and nothing for rows.
    EXPECT_EQ(device.texts().size(), 4 + 24);
}

TEST_F(Table, FullNotepadFillsEveryRowAboveTheBottomRule)
{
    print(20);
    std::vector<RecordedOperation> names;
    for (const auto &op : device.of(Kind::Text))
        if (op.text.startsWith(QStringLiteral("Odcinek nr ")))
            names.push_back(op);
    ASSERT_EQ(names.size(), 20u);
    for (std::size_t n = 1; n <= 20; ++n)
        // The row pitch adds up in 32-bit floats: a pixel may get lost.
        EXPECT_NEAR(inchY(names[n - 1].y1), 2.0 + (1.3 + 1.3 * n) * 0.125, 1.5 * kPixel) << "row " << n;
    const double bottomRule = 5.55;
    // The last name must end inside its row, between 5.425 and the bottom rule.
    EXPECT_LT(inchY(names.back().y2), bottomRule);
    EXPECT_GT(inchY(names.back().y2), bottomRule - 0.125);
}

TEST_F(Table, WideFieldRunsOverTheRulesUncut)
{
    Fcis w = test::entry(QStringLiteral("A"));
    // Fifty M's are far wider than column 2. The text must reach past both its rules, so it is
    // neither clipped nor shortened.
    w.typ_rury = QString(50, QLatin1Char('M'));
    PrintTable(device, std::span(&w, 1));
    const RecordedOperation op = text(w.typ_rury);
    EXPECT_LT(inchX(op.x1), 1.875 - 0.3 * 0.125);
    EXPECT_GT(inchX(op.x2), 3.45 - 0.3 * 0.125);
}

TEST(TablePlacement, MarginsAndGuttersDoNotMoveTheTable)
{
    // The two runs must record the same sequence of operation kinds. Every drawn position, shifted
    // by its device's printing offset, must agree within one pixel.
    const std::vector<Fcis> sections = test::sampleEntries(2);
    // Every position is absolute except the two titles, centred on the
    // printable area: strips of equal width left and right keep them too.
    RecordingPrinterDevice narrow(setup400(0.05, 0.05, 0.05, 0.05));
    RecordingPrinterDevice wide(setup400(0.3, 0.35, 0.25, 0.35));
    PrintTable(narrow, sections);
    PrintTable(wide, sections);
    ASSERT_EQ(narrow.operations.size(), wide.operations.size());
    for (std::size_t i = 0; i < narrow.operations.size(); ++i) {
        const auto &a = narrow.operations[i];
        const auto &b = wide.operations[i];
        ASSERT_EQ(a.kind, b.kind);
        // Only texts, lines and rectangles carry coordinates.
        if (a.kind != Kind::Text && a.kind != Kind::Line && a.kind != Kind::Rectangle)
            continue;
        EXPECT_NEAR(a.x1 + narrow.printingOffsetX(), b.x1 + wide.printingOffsetX(), 1) << i;
        EXPECT_NEAR(a.y1 + narrow.printingOffsetY(), b.y1 + wide.printingOffsetY(), 1) << i;
    }
}

TEST(TableFailure, PrinterFailingMidwayAbandonsTheSheet)
{
    const std::vector<Fcis> sections = test::sampleEntries(3);
    // The device throws at the given operation index, early, midway or late. Each time PrintTable
    // must pass the PrintError on, end with Abort, never End, and leave no page.
    for (int failAt : {3, 10, 60}) {
        RecordingPrinterDevice device(setup400());
        device.failAtOperation = failAt;
        EXPECT_THROW(PrintTable(device, sections), PrintError) << failAt;
        EXPECT_EQ(device.operations.back().kind, Kind::Abort) << failAt;
        EXPECT_TRUE(device.of(Kind::End).empty()) << failAt;
        EXPECT_EQ(device.pageNumber(), 0);
    }
}

TEST(TableFailure, PrinterThatCannotStartReportsItsOwnError)
{
    RecordingPrinterDevice device(setup400());
    // Starting the job fails, so the device's own message comes through. No Abort is recorded
    // because no job began.
    device.failBegin = true;
    try {
        PrintTable(device, test::sampleEntries(1));
        FAIL();
    } catch (const PrintError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Brak drukarki"))) << e.what();
    }
    EXPECT_TRUE(device.of(Kind::Abort).empty());
}

TEST(TablePdf, OneLandscapePageWithTitlesAndRows)
{
    // pdfPages and poppler need the poppler command-line tools.
    if (!test::havePoppler())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("tabela.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QtPrinterDevice device(printer);
    std::vector<Fcis> sections = test::sampleEntries(3);
    // A row with a Polish letter, to check that it survives into the PDF's text.
    sections[1].typ_rury = QStringLiteral("PVC-U ciśnieniowa");
    PrintTable(device, sections);

    EXPECT_EQ(test::pdfPages(file), 1);
    const QString info = test::poppler(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // pdfinfo reports A4 as 595.28 × 841.89 points. The reversed order shows the page was turned
    // to landscape.
    EXPECT_NEAR(size.captured(1).toDouble(), 841.89, 1);  // A4 turned: wider than high
    EXPECT_NEAR(size.captured(2).toDouble(), 595.28, 1);

    const QString text =
        test::poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const QString &expected :
         {QStringLiteral("Strelvik Polska S.A."), QStringLiteral("Projektowanie instalacji ciśnieniowych Korvena"),
          QStringLiteral("Zadane parametry"), QStringLiteral("Wyniki obliczeń"), QStringLiteral("Odcinek nr 2"),
          QStringLiteral("PVC-U ciśnieniowa"), QStringLiteral("PE-110x10,0"), QStringLiteral("110/90,0"),
          QStringLiteral("Strata całk.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

}  // namespace
}  // namespace korvena
