// A printer that draws nothing and records every operation, for tests.
#pragma once

#include "core/print/printerdevice.h"

#include <QString>
#include <vector>

namespace korvena {

/// The sheet, resolution, unprintable strips and font metrics of a
/// RecordingPrinterDevice. Sizes are given for portrait; landscape turns the
/// sheet a quarter turn, so the portrait top strip becomes the left one, the
/// right strip the top one, and so on round.
struct RecordingSetup {
    int dpiX = 300;
    int dpiY = 300;
    int sheetWidth = 2480;  // A4 at 300 dpi
    int sheetHeight = 3508;
    int gutterLeft = 0;
    int gutterTop = 0;
    int gutterRight = 0;
    int gutterBottom = 0;
    /// Height = round(em * heightFactor), leading = round(em * leadingFactor),
    /// with em = size in points * vertical dpi / 72.
    double heightFactor = 1.15;
    double leadingFactor = 0.05;
    /// Every character advances round(em across * advanceFactor) pixels,
    /// boldAdvanceFactor for bold text.
    double advanceFactor = 0.5;
    double boldAdvanceFactor = 0.6;
};

struct RecordedOperation {
    enum class Kind { Begin, End, Abort, NewPage, Orientation, Text, Line, Rectangle };
    Kind kind = Kind::Begin;
    /// Text: top-left and bottom-right of the cell. Line: the two ends.
    /// Rectangle: left, top, right, bottom. Canvas pixels.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString text;
    FontSpec font;
    Rgb fill;
    int pen = 0;
    int page = 0;  ///< page number while drawn; 0 outside a document
    Orientation orientation = Orientation::Portrait;
};

/// Measures with deterministic metrics, draws nothing, and keeps every
/// operation in `operations`. Behaves like a real printer in what it refuses:
/// drawing or paging outside a document, a second document, an orientation
/// change while printing.
class RecordingPrinterDevice : public PrinterDevice {
public:
    using Kind = RecordedOperation::Kind;

    explicit RecordingPrinterDevice(RecordingSetup setup = {});

    int pixelsPerInchX() const override;
    int pixelsPerInchY() const override;
    int physicalWidth() const override;
    int physicalHeight() const override;
    int printingOffsetX() const override;
    int printingOffsetY() const override;
    int printableWidth() const override;
    int printableHeight() const override;

    void setOrientation(Orientation orientation) override;
    Orientation orientation() const override { return m_orientation; }

    void setFont(const FontSpec &font) override { m_font = font; }
    FontSpec font() const override { return m_font; }
    TTextMetric textMetrics() const override;
    int textWidth(const QString &text) const override;

    void setPenWidth(int width) override { m_pen = width; }
    int penWidth() const override { return m_pen; }
    void setFillColor(Rgb color) override { m_fill = color; }
    Rgb fillColor() const override { return m_fill; }

    void drawText(int x, int y, const QString &text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(int left, int top, int right, int bottom) override;

    void beginDocument() override;
    void endDocument() override;
    void abortDocument() override;
    void newPage() override;
    int pageNumber() const override { return m_page; }

    /// The recorded operations of one kind, in order.
    std::vector<RecordedOperation> of(Kind kind) const;
    /// The texts drawn, in order.
    QStringList texts() const;

    std::vector<RecordedOperation> operations;
    /// Makes the operation that would be recorded at this index fail once
    /// with a PrintError instead (-1: never), as a printer that fails mid-job.
    int failAtOperation = -1;
    /// Makes beginDocument fail, as a printer that cannot be opened.
    bool failBegin = false;

private:
    bool landscape() const { return m_orientation == Orientation::Landscape; }
    void record(RecordedOperation operation);
    void requireDocument() const;

    RecordingSetup m_setup;
    Orientation m_orientation = Orientation::Portrait;
    FontSpec m_font{QStringLiteral("Arial"), 10, {}};
    int m_pen = 1;
    Rgb m_fill;
    int m_page = 0;
};

}  // namespace korvena
