#include "platform/savefile.h"

#include "core/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvena {

namespace {

QString withReason(const QString &path, const QString &reason)
{
    return texts::kCannotSave.arg(path, reason);
}

}  // namespace

std::optional<QString> WriteUserFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return withReason(path, texts::kIsDirectory);

    if (info.exists() && !info.isFile()) {
        // A device or a pipe cannot be replaced by renaming; write into it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return withReason(path, file.errorString());
        file.close();
        if (file.error() != QFileDevice::NoError)
            return withReason(path, file.errorString());
        return std::nullopt;
    }

    // A file without any write permission stays as it is, even for a user
    // (such as root) whom the system would let replace it.
    constexpr auto kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !(info.permissions() & kWriteBits))
        return withReason(path, texts::kReadOnly);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return withReason(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return withReason(path, reason);
    }
    if (!file.commit())
        return withReason(path, file.errorString());
    return std::nullopt;
}

}  // namespace korvena
