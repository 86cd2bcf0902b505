// The notepad's text print: which line gets which style, and where the
// pages break.
#include "textprint.h"

namespace korvena {

// Prints notepad lines: index 0 becomes the bold underlined title, index 1 is skipped, and from
// index 2 each line is styled by the first test it passes, in order: a dashed rule prints as a
// blank line, "Odcinek" as a bold heading, "Wyniki" as an italic heading, anything else as
// indented plain text.
void DrukujNotatnik(TextChannel &channel, const QStringList &lines)
{
    // A 27-space indent goes before every printed line except the rules.
    const QString wciecie(27, QLatin1Char(' '));
    const QString czcionka = QStringLiteral("ARIAL CE");
    const FontStyles zwykly{};
    const FontStyles pogrubiony{.bold = true, .underline = true};
    const FontStyles pochylony{.italic = true, .underline = true};

    channel.setFont({czcionka, 12, zwykly});
    channel.open();
    try {
        for (int i = 0; i < 3; ++i)
            channel.endLine();
        channel.setStyle(zwykly);
        channel.write(wciecie);
        channel.setStyle(pogrubiony);
        // value(0) gives an empty text for an empty list, so an empty notepad still prints the
        // blank title area.
        channel.write(lines.value(0));
        channel.endLine();
        channel.endLine();
        // Line 2, the rule of equals signs, is never printed.

        channel.setFont({czcionka, 10, zwykly});
        int odcinki = 0;
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QString &linia = lines.at(i);
            if (linia.contains(QLatin1String("--------"))) {
                channel.endLine();
            } else if (linia.contains(QLatin1String("Odcinek"))) {
                ++odcinki;
                // With 4, 7, 10 and so on, odcinki % 3 is 1 after the first page, so a form feed
                // and blank lines start a new page; section 1 also gives 1 but stays on page one.
                if (odcinki % 3 == 1 && odcinki > 3) {  // three sections to a page
                    channel.write(QStringLiteral("\f"));
                    channel.endLine();
                    for (int k = 0; k < 7; ++k)
                        channel.endLine();
                }
                channel.setStyle(zwykly);
                channel.write(wciecie);
                channel.setStyle(pogrubiony);
                channel.write(linia);
                channel.write(wciecie);
                channel.write(wciecie);
                channel.endLine();
                channel.setStyle(zwykly);
            } else if (linia.contains(QLatin1String("Wyniki"))) {
                channel.setStyle(zwykly);
                channel.write(wciecie);
                channel.setStyle(pochylony);
                channel.write(linia);
                channel.endLine();
                channel.setStyle(zwykly);
            } else {
                channel.write(wciecie + linia);
                channel.endLine();
            }
        }
        channel.close();
    } catch (...) {
        try {
            channel.abort();
        } catch (...) {
        }
        throw;
    }
}

}  // namespace korvena
