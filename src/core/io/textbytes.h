// The bytes of a text file as the program writes them: Windows-1250, CR LF
// after every line (the notepad, the series overview's text).
#pragma once

#include <QByteArray>
#include <QStringList>

namespace korvena {

/// Windows-1250, CR LF after every line.
QByteArray TextBytes(const QStringList &lines);

}  // namespace korvena
