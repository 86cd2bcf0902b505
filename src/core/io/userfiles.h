// Reading a file the user supplies (the catalogue, a table), with the reason
// of a failure in Polish. Only regular files are read, and never more than
// the largest file of their kind: a pipe or a device never holds the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvena {

/// A file opened for reading, or why it could not be.
struct OpenedUserFile {
    int fd = -1;           ///< open, close-on-exec; -1 on a failure
    bool missing = false;  ///< there is no such file (each caller words that its own way)
    QString error;         ///< "Nie można odczytać zbioru "<path>": <reason>" on another failure
};

/// Opens `path` for reading without waiting (a FIFO does not block the
/// open) and keeps it only when the open handle is a regular file. The
/// caller owns `fd`.
OpenedUserFile OpenUserFile(const QString &path);

/// A whole file's bytes, or why they are not given.
struct UserFileBytes {
    std::optional<QByteArray> bytes;
    bool missing = false;  ///< as in OpenedUserFile
    QString error;         ///< set when there are no bytes and the file is not missing
};

/// Reads the regular file at `path` whole when it has at most `maxBytes`.
UserFileBytes ReadUserFile(const QString &path, long long maxBytes);

}  // namespace korvena
