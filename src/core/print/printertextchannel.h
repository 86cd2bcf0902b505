// A line printer on the printer's canvas: the text channel of the notepad
// print.
#pragma once

#include "core/print/printerdevice.h"
#include "core/print/textprint.h"

namespace korvena {

/// Writes lines from the left edge of the printable area downward. A line is
/// as high as the current font plus its external leading; each piece of a
/// line is drawn in the style it was written in, right after the piece before
/// it. A line end that leaves no room for another line, and a form feed,
/// start a new page. No sheet is ever left blank: the new page is begun only
/// when something visible is drawn on it, so a form feed right after a page
/// filled up, or line ends at the end of the job, cost no paper.
class PrinterTextChannel : public TextChannel {
public:
    explicit PrinterTextChannel(PrinterDevice &device) : m_device(device) {}
    /// Abandons a job that was opened and never closed.
    ~PrinterTextChannel() override;

    void open() override;
    void close() override;
    void abort() override;
    void setFont(const FontSpec &font) override;
    void setStyle(FontStyles style) override;
    void write(const QString &text) override;
    void endLine() override;

private:
    void formFeed();
    int lineHeight() const;

    PrinterDevice &m_device;
    bool m_open = false;
    int m_x = 0;
    int m_y = 0;
    bool m_pageHasInk = false;   // something visible drawn on the current page
    bool m_pagePending = false;  // the device is still on the page before it
};

}  // namespace korvena
