// Standard output and error of korvena-cli: UTF-8 text, and raw bytes for
// the table in its own code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace korvena::cli {

/// The text of a message box as terminal lines: CR LF becomes LF.
QString JakoWiersze(const QString &komunikat);

/// Writes text in UTF-8; false when the stream failed.
bool Wypisz(const QString &tekst);
bool WypiszBlad(const QString &tekst);

/// Writes bytes unchanged to standard output; false when it failed.
bool WypiszBajty(const QByteArray &bajty);

}  // namespace korvena::cli
