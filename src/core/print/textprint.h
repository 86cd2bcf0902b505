// Printing the notepad as text through a line-printer channel.
#pragma once

#include "core/print/printerdevice.h"

#include <QString>
#include <QStringList>

namespace korvena {

/// A text channel to the printer, written like a line printer: text goes
/// onto the current line in the current font and style, endLine() moves to
/// the next line, a form feed character starts a new page.
class TextChannel {
public:
    virtual ~TextChannel() = default;
    /// Starts the print job.
    virtual void open() = 0;
    /// Ends the print job, which prints it.
    virtual void close() = 0;
    /// Abandons an open print job; does nothing when none is open.
    virtual void abort() = 0;
    /// Name, size and style; the font for everything written after it.
    virtual void setFont(const FontSpec &font) = 0;
    /// Changes only the style; text written before keeps its own.
    virtual void setStyle(FontStyles style) = 0;
    virtual void write(const QString &text) = 0;
    virtual void endLine() = 0;
};

/// Prints the notepad text: the title line indented in bold underline, the
/// rule of equals signs left out, section name lines bold underlined and
/// three sections to a page, "Wyniki" lines italic underlined, hyphen rules
/// as empty lines, everything else indented. If the channel fails the job is
/// abandoned and the error passes on.
void PrintNotepad(TextChannel &channel, const QStringList &lines);

}  // namespace korvena
