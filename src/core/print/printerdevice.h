// The printer as the print layout sees it: a device context measured and
// drawn on in device pixels, independent of any GUI toolkit.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace korvena {

/// A failure of the printer or of a print job, with a Polish text fit for the
/// user. what() gives the same text in UTF-8.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// Any combination of the four font styles; {} is regular.
struct FontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const FontStyles &) const = default;
};

/// A font by name, size in points and style.
struct FontSpec {
    QString name;
    int sizePt = 0;
    FontStyles style;

    bool operator==(const FontSpec &) const = default;
};

/// The two text metrics the layout uses, in device pixels.
struct TTextMetric {
    int32_t tmHeight = 0;           ///< ascent + descent of the font
    int32_t tmExternalLeading = 0;  ///< extra space between lines, never negative
};

/// A fill colour, 8 bits per channel.
struct Rgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    static constexpr Rgb grey(uint8_t level) { return {level, level, level}; }
    bool operator==(const Rgb &) const = default;
};

enum class Orientation { Portrait, Landscape };

/// The failures every device reports in the same words.
namespace printerrors {
inline PrintError noDocument()
{
    return PrintError(QStringLiteral("Drukarka nie drukuje: nie rozpoczęto dokumentu."));
}
inline PrintError alreadyPrinting()
{
    return PrintError(QStringLiteral("Drukarka już drukuje: poprzedni dokument nie został zakończony."));
}
inline PrintError orientationWhilePrinting()
{
    return PrintError(QStringLiteral("Nie można zmienić orientacji papieru w trakcie drukowania."));
}
}  // namespace printerrors

/// A printer's device context. Sizes and positions are device pixels. The
/// sheet is measured from its top-left corner; drawing coordinates (the
/// canvas) start at the top-left corner of the printable area, which lies
/// printingOffsetX/Y pixels inside the sheet.
///
/// Measuring (resolution, sheet, font metrics, text width) works with or
/// without an open document; drawing, new pages and ending a document need
/// one and raise PrintError otherwise. Every failure raises PrintError.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    /// Pixels per inch across and down the sheet.
    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;
    /// The whole sheet in the current orientation.
    virtual int physicalWidth() const = 0;
    virtual int physicalHeight() const = 0;
    /// The unprintable strips at the left and top edge.
    virtual int printingOffsetX() const = 0;
    virtual int printingOffsetY() const = 0;
    /// The printable area's size.
    virtual int printableWidth() const = 0;
    virtual int printableHeight() const = 0;

    /// Changes the orientation of the sheets; refused while a document is open.
    virtual void setOrientation(Orientation orientation) = 0;
    virtual Orientation orientation() const = 0;

    virtual void setFont(const FontSpec &font) = 0;
    virtual FontSpec font() const = 0;
    virtual TTextMetric textMetrics() const = 0;
    /// Advance width of the text in the current font.
    virtual int textWidth(const QString &text) const = 0;

    /// Pen for lines and outlines. 0 draws the thinnest line the device has.
    virtual void setPenWidth(int width) = 0;
    virtual int penWidth() const = 0;
    /// Fill of rectangles and the background of text cells.
    virtual void setFillColor(Rgb color) = 0;
    virtual Rgb fillColor() const = 0;

    /// Draws text in black with the top-left corner of its cell (advance
    /// width by ascent + descent) at (x, y), over the fill colour.
    virtual void drawText(int x, int y, const QString &text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    /// A rectangle outlined with the pen and filled, opaque, with the fill colour.
    virtual void drawRectangle(int left, int top, int right, int bottom) = 0;

    /// Opens a document and starts its first page.
    virtual void beginDocument() = 0;
    /// Ends the document and hands it to the printer.
    virtual void endDocument() = 0;
    /// Abandons the open document; does nothing when none is open.
    virtual void abortDocument() = 0;
    virtual void newPage() = 0;
    /// 1 on the first sheet of a document, one more per new page; 0 when no
    /// document is open.
    virtual int pageNumber() const = 0;
};

}  // namespace korvena
