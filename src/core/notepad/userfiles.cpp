/*
 * Reads a whole user file into memory. The path form refuses a directory, opens the file and then
 * hands it to the opened-file form. That form reads everything and checks the device error
 * afterwards; on each failure the function returns nothing and puts the reason into *error.
 */
#include "core/notepad/userfiles.h"

#include "core/messages.h"

#include <QFile>
#include <QFileInfo>

namespace korvena {

std::optional<QByteArray> ReadUserFile(const QString &path, QString *error)
{
    // A directory gets its own reason rather than whatever opening it would report.
    if (QFileInfo(path).isDir()) {
        *error = texts::kCannotRead.arg(path, texts::kIsDirectory);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = texts::kCannotRead.arg(path, file.errorString());
        return std::nullopt;
    }
    return ReadUserFile(file, path, error);
}

std::optional<QByteArray> ReadUserFile(QFile &opened, const QString &name, QString *error)
{
    QByteArray bytes = opened.readAll();
    // readAll returns what it could read, so a read failure shows only in error().
    if (opened.error() != QFileDevice::NoError) {
        *error = texts::kCannotRead.arg(name, opened.errorString());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace korvena
