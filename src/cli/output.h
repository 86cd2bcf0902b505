// Standard output and error of korvena-cli: UTF-8 text, and raw bytes for
// the table in its own code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace korvena::cli {

/// The text of a message box as terminal lines: CR LF becomes LF.
QString AsLines(const QString &message);

/// Writes text in UTF-8; false when the stream failed.
bool WriteOut(const QString &text);
bool WriteError(const QString &text);

/// Writes bytes unchanged to standard output; false when it failed.
bool WriteBytes(const QByteArray &bytes);

}  // namespace korvena::cli
