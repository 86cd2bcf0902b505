// The printer device over Qt's QPrinter and a QPainter opened for each
// document.
#pragma once

#include "core/print/printerdevice.h"

#include <QColor>
#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

namespace korvena {

/// A QPrinter as a PrinterDevice. The sheet and the unprintable strips come
/// from the printer's page layout at its resolution; the canvas origin is the
/// top-left corner of the page layout's paint rectangle. Fonts are sized in
/// points at the printer's resolution; underline and strike-out are drawn by
/// the device itself so that they run under every character of a text,
/// spaces included.
class QtPrinterDevice : public PrinterDevice {
public:
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer);
    explicit QtPrinterDevice(QPrinter &printer);
    /// Abandons a document that is still open.
    ~QtPrinterDevice() override;

    QtPrinterDevice(const QtPrinterDevice &) = delete;
    QtPrinterDevice &operator=(const QtPrinterDevice &) = delete;

    QPrinter &printer() { return *m_printer; }

    int pixelsPerInchX() const override;
    int pixelsPerInchY() const override;
    int physicalWidth() const override;
    int physicalHeight() const override;
    int printingOffsetX() const override;
    int printingOffsetY() const override;
    int printableWidth() const override;
    int printableHeight() const override;

    void setOrientation(Orientation orientation) override;
    Orientation orientation() const override;

    void setFont(const FontSpec &font) override;
    FontSpec font() const override { return m_font; }
    TTextMetric textMetrics() const override;
    int textWidth(const QString &text) const override;

    void setPenWidth(int width) override { m_penWidth = width; }
    int penWidth() const override { return m_penWidth; }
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

    /// The Qt font a FontSpec stands for (without underline and strike-out,
    /// which the device draws itself). A size of 0 or less takes 12 points.
    static QFont toQFont(const FontSpec &font);

    /// Draws text as drawText does, on any painter: the cell filled with
    /// `background`, the glyphs in black, the underline and strike-out of
    /// `style` across the whole advance width.
    static void paintText(QPainter &painter, const QFont &font, FontStyles style, QColor background, int x, int y,
                          const QString &text);

private:
    bool printing() const;
    void requireDocument() const;
    QRect fullRect() const;
    QRect paintRect() const;

    std::unique_ptr<QPrinter> m_owned;
    QPrinter *m_printer;
    std::unique_ptr<QPainter> m_painter;
    FontSpec m_font{QStringLiteral("Arial"), 10, {}};
    QFont m_qfont;
    int m_penWidth = 1;
    Rgb m_fill;
    int m_page = 0;
};

}  // namespace korvena
