// The text channel on a printer device: lines, pieces, pages.
#include "core/print/printertextchannel.h"

#include <QStringList>

namespace korvena {

// m_open is true only between a successful open and a close or abort. Errors are swallowed,
// because a destructor must not throw.
PrinterTextChannel::~PrinterTextChannel()
{
    if (!m_open)
        return;
    try {
        m_device.abortDocument();
    } catch (...) {}
}

void PrinterTextChannel::open()
{
    m_device.beginDocument();
    // Set only after beginDocument returns, so a failed begin is never aborted by the destructor.
    m_open = true;
    m_x = 0;
    m_y = 0;
    m_pageHasInk = false;
    m_pagePending = false;
}

void PrinterTextChannel::close()
{
    // Cleared first, so a failing endDocument is not followed by an abort in the destructor.
    m_open = false;
    m_device.endDocument();
}

void PrinterTextChannel::abort()
{
    m_open = false;
    m_device.abortDocument();
}

void PrinterTextChannel::setFont(const FontSpec &font)
{
    m_device.setFont(font);
}

void PrinterTextChannel::setStyle(FontStyles style)
{
    FontSpec font = m_device.font();
    font.style = style;
    m_device.setFont(font);
}

void PrinterTextChannel::write(const QString &text)
{
    // Each '\f' is a form feed between pieces. "a\f\fb" gives "a", "" and "b", so two form feeds
    // come between a and b.
    const QStringList pieces = text.split(QLatin1Char('\f'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            formFeed();
        const QString &piece = pieces.at(i);
        if (piece.isEmpty())
            continue;
        const FontStyles style = m_device.font().style;
        // Blank text leaves no ink unless an underline or strikeout would show it. It still moves
        // x on.
        const bool visible = style.underline || style.strikeout || !piece.trimmed().isEmpty();
        if (visible) {
            // A page left pending by formFeed is started only now, when ink is about to land on
            // it.
            if (m_pagePending) {
                m_device.newPage();
                m_pagePending = false;
            }
            m_device.drawText(m_x, m_y, piece);
            m_pageHasInk = true;
        }
        m_x += m_device.textWidth(piece);
    }
}

void PrinterTextChannel::endLine()
{
    m_x = 0;
    const int height = lineHeight();
    m_y += height;
    // Judged by the current line height: the page ends when one more line would not fit.
    if (m_y + height > m_device.printableHeight())
        formFeed();
}

void PrinterTextChannel::formFeed()
{
    // A page with nothing on it is not ended: the next one starts on it.
    if (m_pageHasInk) {
        m_pagePending = true;
        m_pageHasInk = false;
    }
    m_x = 0;
    m_y = 0;
}

int PrinterTextChannel::lineHeight() const
{
    const TTextMetric metrics = m_device.textMetrics();
    return metrics.tmHeight + metrics.tmExternalLeading;
}

}  // namespace korvena
