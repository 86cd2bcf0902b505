// The notepad's text print: which line gets which style, and where the
// pages break.
#include "core/print/textprint.h"

namespace korvena {

// Text goes out in its current style, so a styled run is bracketed: the regular indent first, then
// the styled text, then back to regular.
void PrintNotepad(TextChannel &channel, const QStringList &lines)
{
    const QString indent(27, QLatin1Char(' '));
    const QString fontName = QStringLiteral("ARIAL CE");
    const FontStyles regular{};
    const FontStyles boldUnderlined{.bold = true, .underline = true};
    const FontStyles italicUnderlined{.italic = true, .underline = true};

    // The font is set before open() so that the job begins in 12 point.
    channel.setFont({fontName, 12, regular});
    channel.open();
    // Any failure from here on, open() excepted, abandons the open job.
    try {
        for (int i = 0; i < 3; ++i)
            channel.endLine();
        channel.setStyle(regular);
        channel.write(indent);
        channel.setStyle(boldUnderlined);
        // QStringList::value gives an empty string past the end, so an empty list still prints the
        // title block.
        channel.write(lines.value(0));
        channel.endLine();
        channel.endLine();
        // Line 2, the rule of equals signs, is never printed.

        channel.setFont({fontName, 10, regular});
        int sections = 0;
        // Starts at index 2, past the title and the rule.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (line.contains(QLatin1String("--------"))) {
                channel.endLine();
            } else if (line.contains(QLatin1String("Odcinek"))) {
                ++sections;
                // The count includes the current section, so the 4th, 7th, 10th… section line
                // opens a new page; the first three share page one.
                if (sections % 3 == 1 && sections > 3) {  // three sections to a page
                    channel.write(QStringLiteral("\f"));
                    channel.endLine();
                    for (int k = 0; k < 7; ++k)
                        channel.endLine();
                }
                channel.setStyle(regular);
                channel.write(indent);
                channel.setStyle(boldUnderlined);
                channel.write(line);
                channel.write(indent);
                channel.write(indent);
                channel.endLine();
                channel.setStyle(regular);
            } else if (line.contains(QLatin1String("Wyniki"))) {
                channel.setStyle(regular);
                channel.write(indent);
                channel.setStyle(italicUnderlined);
                channel.write(line);
                channel.endLine();
                channel.setStyle(regular);
            } else {
                // The style is back to regular after every styled branch, so plain lines come out
                // regular.
                channel.write(indent + line);
                channel.endLine();
            }
        }
        channel.close();
    } catch (...) {
        // A failing abort is swallowed so that the channel's first error is the one rethrown.
        try {
            channel.abort();
        } catch (...) {}
        throw;
    }
}

}  // namespace korvena
