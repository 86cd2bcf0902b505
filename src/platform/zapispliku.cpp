#include "zapispliku.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvena {

namespace {

QString powod(const QString &path, const QString &reason)
{
    return QStringLiteral("Nie można zapisać zbioru \"%1\":\r\n%2").arg(path, reason);
}

}  // namespace

std::optional<QString> ZapiszPlik(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return powod(path, QStringLiteral("to jest katalog, nie plik."));

    if (info.exists() && !info.isFile()) {
        // A device or a pipe cannot be replaced by renaming; write into it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return powod(path, file.errorString());
        file.close();
        if (file.error() != QFileDevice::NoError)
            return powod(path, file.errorString());
        return std::nullopt;
    }

    // A file without any write permission stays as it is, even for a user
    // (such as root) whom the system would let replace it.
    constexpr auto zapis = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !(info.permissions() & zapis))
        return powod(path, QStringLiteral("plik jest tylko do odczytu."));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return powod(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return powod(path, reason);
    }
    if (!file.commit())
        return powod(path, file.errorString());
    return std::nullopt;
}

}  // namespace korvena
