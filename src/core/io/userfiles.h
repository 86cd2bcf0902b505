// Reading a file the user supplies (the catalogue, a table), with the reason
// of a failure in Polish. Only regular files are read, and never more than
// the largest file of their kind: a pipe or a device never holds the program.
#pragma once

#include "core/io/filehandle.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

namespace korvena {

/// Opens `path` for reading without waiting (a FIFO does not block the
/// open) and keeps it only when the open handle is a regular file. A name
/// that leads to nothing fails with "Brak zbioru "<path>"" (Failure::missing(),
/// for callers that word it their own way); any other failure with
/// "Nie można odczytać zbioru "<path>": <reason>".
Result<FileHandle> OpenUserFile(const QString &path);

/// Reads the regular file at `path` whole when it has at most `maxBytes`;
/// failures as OpenUserFile's, and the same text with the reason of a read
/// that failed or a file too big.
Result<QByteArray> ReadUserFile(const QString &path, long long maxBytes);

}  // namespace korvena
