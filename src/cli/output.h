// Standard output and error of korvena-cli: text in the terminal's encoding,
// and raw bytes for the table in its own code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace korvena::cli {

/// Takes the terminal's encoding from the locale (LC_ALL, LC_CTYPE, LANG);
/// called first thing, before Qt settles on UTF-8 for itself.
void UseTerminalEncoding();

/// Text in the terminal's encoding; characters it cannot hold are spelled
/// without their accents where the system knows how, else as '?'.
QByteArray ForTerminal(const QString &text);

/// An argument as the terminal gave it, decoded by the locale's encoding.
/// In a locale of plain ASCII (C, POSIX) an argument that is valid UTF-8 is
/// taken as UTF-8, which is what a terminal without a locale sends.
QString FromTerminal(const char *argument);

/// The text of a message box as terminal lines: CR LF becomes LF.
QString AsLines(const QString &message);

/// A message box's text as one terminal line: its lines without the blanks
/// that centre them in the box, joined by a blank.
QString OneLine(const QString &message);

/// Writes text in the terminal's encoding; false when the stream failed.
bool WriteOut(const QString &text);
bool WriteError(const QString &text);

/// Writes bytes unchanged to standard output; false when it failed.
bool WriteBytes(const QByteArray &bytes);

}  // namespace korvena::cli
