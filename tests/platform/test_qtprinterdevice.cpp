// The real printer device over QPrinter (PDF output), the font
// substitutions and the print dialog seam.
#include "platform/printerchooser.h"
#include "platform/qtprinterdevice.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena {
namespace {

// Each parameter is a family name, and QFontInfo reports the family Qt actually matched rather
// than the one requested. So every name here must end up as Liberation Sans through a
// substitution.
class FontSubstitution : public ::testing::TestWithParam<const char *> {};

TEST_P(FontSubstitution, ResolvesToLiberationSans)
{
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(GetParam()))).family(), QStringLiteral("Liberation Sans"));
}

INSTANTIATE_TEST_SUITE_P(WindowsNames, FontSubstitution,
                         ::testing::Values("MS Sans Serif", "Arial", "ARIAL CE", "Arial CE"));

// A HighResolution QPrinter that writes a PDF into a temporary directory, with the device under
// test built from it. Members are constructed in declaration order, so dir and printer must stay
// declared above device.
class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    QtPrinterDevice device{printer};
};

TEST_F(PdfPrinter, SheetAndPrintableAreaComeFromThePageLayout)
{
    // A4 is 210 × 297 mm. At 1200 dpi, for example, the sheet is 210 / 25.4 × 1200 ≈ 9921 pixels
    // wide.
    const int dpi = device.pixelsPerInchX();
    EXPECT_EQ(dpi, printer.resolution());
    const double a4Width = 210 / 25.4 * dpi;
    const double a4Height = 297 / 25.4 * dpi;
    // At 1200 dpi one point is 16.7 pixels, so a size rounded to whole points may be off by up to
    // that much.
    const double point = dpi / 72.0;  // Qt keeps paper sizes in whole points
    EXPECT_NEAR(device.physicalWidth(), a4Width, point);
    EXPECT_NEAR(device.physicalHeight(), a4Height, point);
    // The printable area, shifted by its offset, must lie inside the physical sheet on both axes.
    EXPECT_GE(device.printingOffsetX(), 0);
    EXPECT_LE(device.printingOffsetX() + device.printableWidth(), device.physicalWidth());
    EXPECT_LE(device.printingOffsetY() + device.printableHeight(), device.physicalHeight());

    // Turning to landscape swaps the physical width and height.
    device.setOrientation(Orientation::Landscape);
    EXPECT_EQ(device.orientation(), Orientation::Landscape);
    EXPECT_NEAR(device.physicalWidth(), a4Height, point);
    EXPECT_NEAR(device.physicalHeight(), a4Width, point);
}

TEST_F(PdfPrinter, ArialIsMeasuredInPointsAtThePrintersResolution)
{
    // The font spec is family, point size and styles. "ARIAL CE" goes through the same
    // substitution as the FontSubstitution test.
    device.setFont({QStringLiteral("ARIAL CE"), 8, {}});
    const TTextMetric m = device.textMetrics();
    // Arial's cell (ascent + descent) is 2288/2048 of its em.
    const double em = 8.0 * device.pixelsPerInchY() / 72;
    // At 1200 dpi an 8-point em is 8 × 1200 / 72 ≈ 133.3 pixels, so the cell is about 149 pixels,
    // within 3.
    EXPECT_NEAR(m.tmHeight, em * 2288 / 2048, 3);
    EXPECT_GE(m.tmExternalLeading, 0);
    EXPECT_LT(m.tmExternalLeading, em * 0.1);
    const int regular = device.textWidth(QStringLiteral("Strelvik Polska S.A."));
    EXPECT_GT(regular, 0);
    // The same string set in bold must come out wider than in regular.
    device.setFont({QStringLiteral("ARIAL CE"), 8, FontStyles{.bold = true}});
    EXPECT_GT(device.textWidth(QStringLiteral("Strelvik Polska S.A.")), regular);
}

TEST_F(PdfPrinter, DocumentRulesOfARealPrinter)
{
    // Before beginDocument there is no page, so drawing, newPage and endDocument throw PrintError.
    // Aborting with no job does not throw.
    EXPECT_EQ(device.pageNumber(), 0);
    EXPECT_THROW(device.drawText(0, 0, QStringLiteral("x")), PrintError);
    EXPECT_THROW(device.newPage(), PrintError);
    EXPECT_THROW(device.endDocument(), PrintError);
    EXPECT_NO_THROW(device.abortDocument());

    // During a job the sheet's orientation and a second beginDocument are both refused.
    device.beginDocument();
    EXPECT_EQ(device.pageNumber(), 1);
    EXPECT_THROW(device.setOrientation(Orientation::Landscape), PrintError);
    EXPECT_THROW(device.beginDocument(), PrintError);
    device.drawText(10, 10, QStringLiteral("x"));
    device.newPage();
    EXPECT_EQ(device.pageNumber(), 2);
    // Ending the job resets the page count to 0 and leaves a non-empty PDF behind.
    device.endDocument();
    EXPECT_EQ(device.pageNumber(), 0);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

TEST_F(PdfPrinter, OutputThatCannotBeWrittenIsReportedWithItsName)
{
    // The subfolders do not exist inside the temporary directory, so the PDF cannot be opened.
    const QString path = dir.filePath(QStringLiteral("missing/folder/out.pdf"));
    printer.setOutputFileName(path);
    try {
        device.beginDocument();
        // Reached only if beginDocument returned instead of throwing.
        FAIL();
    } catch (const PrintError &e) {
        EXPECT_TRUE(e.message().contains(path)) << e.what();
    }
    // A failed start leaves the device with no job.
    EXPECT_EQ(device.pageNumber(), 0);
}

TEST_F(PdfPrinter, DeviceDestroyedMidJobAbandonsIt)
{
    // This device is built from a unique_ptr and owns its printer. reset() destroys it mid-job
    // without endDocument, and that must not throw.
    auto owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    owned->setOutputFormat(QPrinter::PdfFormat);
    owned->setOutputFileName(dir.filePath(QStringLiteral("abandoned.pdf")));
    auto ownDevice = std::make_unique<QtPrinterDevice>(std::move(owned));
    ownDevice->beginDocument();
    ownDevice->drawText(0, 0, QStringLiteral("x"));
    EXPECT_NO_THROW(ownDevice.reset());
}

TEST(PaintedText, UnderlineRunsUnderTrailingSpaces)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = QtPrinterDevice::toQFont({QStringLiteral("Arial"), 20, {}});
    int textEnd = 0;
    {
        QPainter painter(&image);
        painter.setFont(font);
        // textEnd is where the glyph "A" ends and spacesEnd is where the ten trailing spaces end.
        // The underline has to cover the gap between them.
        textEnd = painter.fontMetrics().horizontalAdvance(QStringLiteral("A"));
        QtPrinterDevice::paintText(painter, font, FontStyles{.underline = true}, Qt::white, 0, 0,
                                   QStringLiteral("A          "));
    }
    const int spacesEnd = QFontMetrics(font, &image).horizontalAdvance(QStringLiteral("A          "));
    // Some row below the glyph has ink all the way under the spaces.
    bool underlined = false;
    for (int y = 0; y < image.height() && !underlined; ++y) {
        bool dark = true;
        // Columns stay 2 pixels away from each end. A row counts only if every pixel in that span
        // is darker than grey 128.
        for (int x = textEnd + 2; x < spacesEnd - 2 && dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        underlined = dark;
    }
    EXPECT_TRUE(underlined);
}

TEST(PaintedText, CellIsFilledWithTheBackground)
{
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = QtPrinterDevice::toQFont({QStringLiteral("Arial"), 20, {}});
    {
        QPainter painter(&image);
        // The text is nothing but spaces, so any grey at (12,12) comes from the filled cell. The
        // pixel at (5,5) lies outside the cell and must stay white (255).
        QtPrinterDevice::paintText(painter, font, {}, QColor(200, 200, 200), 10, 10, QStringLiteral("   "));
    }
    EXPECT_EQ(qGray(image.pixel(12, 12)), 200);
    EXPECT_EQ(qGray(image.pixel(5, 5)), 255);
}

/// The real chooser with only the dialog replaced.
class ScriptedChooser : public QtPrinterChooser {
public:
    // answer is what the scripted dialog returns, output is the file it sets, and asked counts how
    // many times it was shown.
    bool answer = false;
    QString output;
    int asked = 0;

protected:
    // Replaces only the modal dialog. It points the printer at a PDF file so that a confirmed
    // choice yields a printer that can really write.
    bool execDialog(QPrinter &printer, QWidget *) override
    {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return answer;
    }
};

TEST(PrinterChooser, CancelGivesNoPrinterAndConfirmGivesTheChosenOne)
{
    QTemporaryDir dir;
    ScriptedChooser chooser;
    chooser.output = dir.filePath(QStringLiteral("chosen.pdf"));
    // A cancelled dialog yields no device.
    EXPECT_EQ(chooser.choose(nullptr), nullptr);

    chooser.answer = true;
    const std::unique_ptr<PrinterDevice> device = chooser.choose(nullptr);
    ASSERT_NE(device, nullptr);
    // Both calls showed the dialog.
    EXPECT_EQ(chooser.asked, 2);
    auto *qt = dynamic_cast<QtPrinterDevice *>(device.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->printer().outputFileName(), chooser.output);
    // At least 300 dpi, which rules out a screen-resolution device.
    EXPECT_GE(device->pixelsPerInchX(), 300);  // high resolution, not the screen's
    // An empty job must still create the file at the chosen path.
    device->beginDocument();
    device->endDocument();
    EXPECT_TRUE(QFileInfo::exists(chooser.output));
}

}  // namespace
}  // namespace korvena
