// Reading a whole file the user supplies (the catalogue, a table to size),
// with the reason of a failure in Polish.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

namespace korvena {

/// Reads the file at `path` whole. On a failure (a directory, no permission,
/// a read error) returns nothing and sets `*error` to
/// "Nie można odczytać zbioru "<path>": <reason>".
std::optional<QByteArray> ReadUserFile(const QString &path, QString *error);

/// The same for a file already opened for reading (standard input), named
/// `name` in the message.
std::optional<QByteArray> ReadUserFile(QFile &opened, const QString &name, QString *error);

}  // namespace korvena
