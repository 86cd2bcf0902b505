// The recording printer: deterministic metrics and a log of every operation.
#include "support/recordingprinterdevice.h"

#include "core/texts.h"
#include "platform/texts.h"

#include <QStringList>
#include <cmath>

namespace korvena {

namespace {

// Fills in only the kind, the coordinates and the text; record() later stamps the current font,
// fill, pen, page and orientation.
RecordedOperation operation(RecordedOperation::Kind kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0,
                            const QString &text = {})
{
    RecordedOperation op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.text = text;
    return op;
}

}  // namespace

RecordingPrinterDevice::RecordingPrinterDevice(RecordingSetup setup) : m_setup(setup) {}

int RecordingPrinterDevice::pixelsPerInchX() const
{
    // Landscape swaps the axes: with dpiX 300 and dpiY 600, a landscape device reports 600 across
    // and 300 down.
    return landscape() ? m_setup.dpiY : m_setup.dpiX;
}

int RecordingPrinterDevice::pixelsPerInchY() const
{
    return landscape() ? m_setup.dpiX : m_setup.dpiY;
}

int RecordingPrinterDevice::physicalWidth() const
{
    return landscape() ? m_setup.sheetHeight : m_setup.sheetWidth;
}

int RecordingPrinterDevice::physicalHeight() const
{
    return landscape() ? m_setup.sheetWidth : m_setup.sheetHeight;
}

int RecordingPrinterDevice::printingOffsetX() const
{
    // With gutterTop 40 and gutterRight 10, landscape gives an X offset of 40 and a Y offset of
    // 10.
    return landscape() ? m_setup.gutterTop : m_setup.gutterLeft;
}

int RecordingPrinterDevice::printingOffsetY() const
{
    return landscape() ? m_setup.gutterRight : m_setup.gutterTop;
}

int RecordingPrinterDevice::printableWidth() const
{
    // In landscape the width runs along the portrait sheet height: the default 3508 minus the top
    // and bottom strips.
    return landscape() ? m_setup.sheetHeight - m_setup.gutterTop - m_setup.gutterBottom
                       : m_setup.sheetWidth - m_setup.gutterLeft - m_setup.gutterRight;
}

int RecordingPrinterDevice::printableHeight() const
{
    return landscape() ? m_setup.sheetWidth - m_setup.gutterRight - m_setup.gutterLeft
                       : m_setup.sheetHeight - m_setup.gutterTop - m_setup.gutterBottom;
}

void RecordingPrinterDevice::setOrientation(Orientation orientation)
{
    // A nonzero m_page means a document is open.
    if (m_page != 0)
        throw printerrors::orientationWhilePrinting();
    // The new orientation goes into the operation itself, and record() keeps it for this kind, so
    // the log shows the value being set.
    RecordedOperation op = operation(Kind::Orientation);
    op.orientation = orientation;
    record(op);
    m_orientation = orientation;
}

TTextMetric RecordingPrinterDevice::textMetrics() const
{
    // For 10 pt at 300 dpi, em is about 41.67, so the height is round(47.9) = 48 and the leading
    // is round(2.08) = 2.
    const double em = m_font.sizePt * double(pixelsPerInchY()) / 72.0;
    return {static_cast<int32_t>(std::lround(em * m_setup.heightFactor)),
            static_cast<int32_t>(std::lround(em * m_setup.leadingFactor))};
}

int RecordingPrinterDevice::textWidth(const QString &text) const
{
    const double em = m_font.sizePt * double(pixelsPerInchX()) / 72.0;
    const double factor = m_font.style.bold ? m_setup.boldAdvanceFactor : m_setup.advanceFactor;
    // The advance is rounded once per character and then multiplied: 10 pt at 300 dpi gives
    // round(20.83) = 21, so "abc" is 63, or 75 in bold.
    return static_cast<int>(text.size() * std::lround(em * factor));
}

void RecordingPrinterDevice::drawText(int x, int y, const QString &text)
{
    requireDocument();
    // The recorded cell runs from the anchor to the anchor plus the measured width and line
    // height.
    record(operation(Kind::Text, x, y, x + textWidth(text), y + textMetrics().tmHeight, text));
}

void RecordingPrinterDevice::drawLine(int x1, int y1, int x2, int y2)
{
    requireDocument();
    record(operation(Kind::Line, x1, y1, x2, y2));
}

void RecordingPrinterDevice::drawRectangle(int left, int top, int right, int bottom)
{
    requireDocument();
    record(operation(Kind::Rectangle, left, top, right, bottom));
}

void RecordingPrinterDevice::beginDocument()
{
    if (m_page != 0)
        throw printerrors::alreadyPrinting();
    if (failBegin)
        throw PrintError(texts::kNoPrinter);
    // When record() throws, m_page stays 0 and no document is open. On success the Begin entry is
    // stamped with page 0 and then patched to 1.
    record(operation(Kind::Begin));
    m_page = 1;
    operations.back().page = 1;
}

void RecordingPrinterDevice::endDocument()
{
    requireDocument();
    record(operation(Kind::End));
    // End is logged with the last page number before the document closes.
    m_page = 0;
}

void RecordingPrinterDevice::abortDocument()
{
    // Outside a document this does nothing. m_page is cleared before recording, so the job ends
    // even when this record throws.
    if (m_page == 0)
        return;
    m_page = 0;
    record(operation(Kind::Abort));
}

void RecordingPrinterDevice::newPage()
{
    requireDocument();
    // NewPage carries the number of the page it ends; drawing after it gets the next number.
    record(operation(Kind::NewPage));
    ++m_page;
}

std::vector<RecordedOperation> RecordingPrinterDevice::of(Kind kind) const
{
    std::vector<RecordedOperation> found;
    for (const RecordedOperation &op : operations)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

QStringList RecordingPrinterDevice::texts() const
{
    QStringList found;
    for (const RecordedOperation &op : of(Kind::Text))
        found << op.text;
    return found;
}

void RecordingPrinterDevice::record(RecordedOperation operation)
{
    // The index is the count already logged, so a value of 3 fails the fourth attempt. The
    // operation is then not logged and the caller's state stays as it was, so endDocument leaves
    // the document open for abortDocument.
    if (failAtOperation >= 0 && static_cast<int>(operations.size()) == failAtOperation) {
        failAtOperation = -1;  // one failure; abandoning the job afterwards works
        throw PrintError(texts::kPrinterError);
    }
    operation.font = m_font;
    operation.fill = m_fill;
    operation.pen = m_pen;
    operation.page = m_page;
    // Every other kind takes the device's current orientation.
    if (operation.kind != Kind::Orientation)
        operation.orientation = m_orientation;
    operations.push_back(std::move(operation));
}

void RecordingPrinterDevice::requireDocument() const
{
    if (m_page == 0)
        throw printerrors::noDocument();
}

}  // namespace korvena
