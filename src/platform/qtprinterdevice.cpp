// QPrinter and QPainter behind the PrinterDevice interface.
#include "platform/qtprinterdevice.h"

#include "platform/texts.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace korvena {

namespace {

constexpr int kDefaultPointSize = 12;

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

}  // namespace

// Takes ownership: m_owned is declared before m_printer, so it is filled first and m_printer can
// point into it. m_qfont starts from the default spec, Arial at 10 points.
QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer)
    : m_owned(std::move(printer)), m_printer(m_owned.get()), m_qfont(toQFont(m_font))
{}

// Borrows the printer: m_owned stays null, so the caller must keep `printer` alive for the
// device's whole life.
QtPrinterDevice::QtPrinterDevice(QPrinter &printer) : m_printer(&printer), m_qfont(toQFont(m_font)) {}

QtPrinterDevice::~QtPrinterDevice()
{
    // abortDocument does nothing when no document is open, so a device unwound by a PrintError
    // mid-job discards the unfinished job rather than sending it.
    abortDocument();
}

QFont QtPrinterDevice::toQFont(const FontSpec &font)
{
    QFont f(font.name);
    f.setPointSize(font.sizePt > 0 ? font.sizePt : kDefaultPointSize);
    f.setBold(font.style.bold);
    f.setItalic(font.style.italic);
    return f;
}

// ----------------------------------------------------------------- the sheet

QRect QtPrinterDevice::fullRect() const
{
    // In device pixels at the printer's resolution; at 600 dpi an A4 sheet (8.27 in wide) gives a
    // width of about 4961.
    return m_printer->pageLayout().fullRectPixels(m_printer->resolution());
}

QRect QtPrinterDevice::paintRect() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution());
}

int QtPrinterDevice::pixelsPerInchX() const
{
    return m_printer->resolution();
}

int QtPrinterDevice::pixelsPerInchY() const
{
    return m_printer->resolution();
}

int QtPrinterDevice::physicalWidth() const
{
    return fullRect().width();
}

int QtPrinterDevice::physicalHeight() const
{
    return fullRect().height();
}

// The paint rectangle's left edge within the full sheet, i.e. the unprintable strip on the left.
int QtPrinterDevice::printingOffsetX() const
{
    return paintRect().left();
}

int QtPrinterDevice::printingOffsetY() const
{
    return paintRect().top();
}

int QtPrinterDevice::printableWidth() const
{
    return paintRect().width();
}

int QtPrinterDevice::printableHeight() const
{
    return paintRect().height();
}

void QtPrinterDevice::setOrientation(Orientation orientation)
{
    // A page's orientation cannot change once the painter is active.
    if (printing())
        throw printerrors::orientationWhilePrinting();
    m_printer->setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
}

Orientation QtPrinterDevice::orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Portrait ? Orientation::Portrait
                                                                          : Orientation::Landscape;
}

// --------------------------------------------------------------------- fonts

void QtPrinterDevice::setFont(const FontSpec &font)
{
    m_font = font;
    m_qfont = toQFont(font);
}

TTextMetric QtPrinterDevice::textMetrics() const
{
    // Measured against the printer, not the screen, so the values are in printer pixels and match
    // what paintText draws.
    const QFontMetrics fm(m_qfont, m_printer);
    // Qt's leading can be negative for fonts whose line gap is smaller than
    // their ascent and descent; a printer's external leading never is.
    return {fm.ascent() + fm.descent(), std::max(0, fm.leading())};
}

int QtPrinterDevice::textWidth(const QString &text) const
{
    return QFontMetrics(m_qfont, m_printer).horizontalAdvance(text);
}

// ------------------------------------------------------------------- drawing

void QtPrinterDevice::paintText(QPainter &painter, const QFont &font, FontStyles style, QColor background, int x, int y,
                                const QString &text)
{
    // save/restore keeps the font and pen set here from leaking into later drawLine or
    // drawRectangle calls.
    painter.save();
    painter.setFont(font);
    const QFontMetrics fm = painter.fontMetrics();
    const int width = fm.horizontalAdvance(text);
    // `y` is the top of the text cell; with an ascent of 40, the glyphs sit on the line y + 40.
    const int baseline = y + fm.ascent();
    // The cell is filled before the glyphs are drawn, so the background never covers them.
    painter.fillRect(QRect(x, y, width, fm.ascent() + fm.descent()), background);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, baseline), text);
    // Qt leaves trailing spaces without underline; a printed line must not.
    const int thickness = std::max(1, fm.lineWidth());
    if (style.underline)
        painter.fillRect(QRect(x, baseline + fm.underlinePos(), width, thickness), Qt::black);
    if (style.strikeout)
        painter.fillRect(QRect(x, baseline - fm.strikeOutPos(), width, thickness), Qt::black);
    painter.restore();
}

void QtPrinterDevice::drawText(int x, int y, const QString &text)
{
    requireDocument();
    paintText(*m_painter, m_qfont, m_font.style, toQColor(m_fill), x, y, text);
}

void QtPrinterDevice::drawLine(int x1, int y1, int x2, int y2)
{
    requireDocument();
    // The pen is set on each call because m_penWidth may have changed since the last one.
    m_painter->setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->drawLine(x1, y1, x2, y2);
}

void QtPrinterDevice::drawRectangle(int left, int top, int right, int bottom)
{
    requireDocument();
    m_painter->setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->setBrush(toQColor(m_fill));
    // Right and bottom give the size: left 100 and right 300 make a rectangle 200 wide, outlined
    // in black and filled with m_fill.
    m_painter->drawRect(QRectF(left, top, right - left, bottom - top));
}

// ------------------------------------------------------------------ the job

bool QtPrinterDevice::printing() const
{
    return m_painter && m_painter->isActive();
}

void QtPrinterDevice::requireDocument() const
{
    if (!printing())
        throw printerrors::noDocument();
}

void QtPrinterDevice::beginDocument()
{
    if (printing())
        throw printerrors::alreadyPrinting();
    // Kept local until begin succeeds, so on failure m_painter stays empty and printing() stays
    // false.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer)) {
        // The message names the output file first, then the printer, and only then reports that
        // there is no printer.
        if (!m_printer->outputFileName().isEmpty())
            throw PrintError(texts::kCannotPrintToFile.arg(m_printer->outputFileName()));
        if (!m_printer->printerName().isEmpty())
            throw PrintError(texts::kCannotStartOnPrinter.arg(m_printer->printerName()));
        throw PrintError(texts::kNoPrinter);
    }
    m_painter = std::move(painter);
    m_page = 1;
}

void QtPrinterDevice::endDocument()
{
    requireDocument();
    // The painter is dropped and the page count reset before any throw, so the device is closed
    // even when the printer refused the job.
    const bool ended = m_painter->end();
    m_painter.reset();
    m_page = 0;
    if (!ended || m_printer->printerState() == QPrinter::Error)
        throw PrintError(texts::kPrinterRefused);
}

void QtPrinterDevice::abortDocument()
{
    if (!printing())
        return;
    // The printer is aborted before the painter ends, so ending does not finish the partial job.
    m_printer->abort();
    m_painter->end();
    m_painter.reset();
    m_page = 0;
}

void QtPrinterDevice::newPage()
{
    requireDocument();
    if (!m_printer->newPage())
        throw PrintError(texts::kCannotStartPage);
    // The page count advances only after the printer has actually started the new page.
    ++m_page;
}

}  // namespace korvena
