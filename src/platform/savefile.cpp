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

UserFileWriter::UserFileWriter(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        m_error = withReason(path, texts::kIsDirectory);
        return;
    }

    if (info.exists() && !info.isFile()) {
        // A device or a pipe cannot be replaced by renaming; write into it.
        m_direct = true;
        m_file = std::make_unique<QFile>(path);
        if (!m_file->open(QIODevice::WriteOnly))
            fail(m_file->errorString());
        return;
    }

    // A file without any write permission stays as it is, even for a user
    // (such as root) whom the system would let replace it.
    constexpr auto kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !(info.permissions() & kWriteBits)) {
        m_error = withReason(path, texts::kReadOnly);
        return;
    }

    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        fail(m_file->errorString());
}

UserFileWriter::~UserFileWriter()
{
    // Not committed: a QSaveFile drops its temporary file and leaves the
    // user's file as it was.
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get()); save && save->isOpen())
        save->cancelWriting();
}

void UserFileWriter::fail(const QString &reason)
{
    if (!m_error)
        m_error = withReason(m_path, reason);
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get()); save && save->isOpen())
        save->cancelWriting();
}

bool UserFileWriter::write(QByteArrayView bytes)
{
    if (m_error)
        return false;
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size()) {
        fail(m_file->errorString());
        return false;
    }
    return true;
}

std::optional<QString> UserFileWriter::commit()
{
    if (m_error)
        return m_error;
    if (m_direct) {
        if (!m_file->flush()) {
            fail(m_file->errorString());
            return m_error;
        }
        m_file->close();
        if (m_file->error() != QFileDevice::NoError)
            fail(m_file->errorString());
        return m_error;
    }
    auto &save = static_cast<QSaveFile &>(*m_file);
    if (!save.commit())
        fail(save.errorString());
    return m_error;
}

std::optional<QString> WriteUserFile(const QString &path, const QByteArray &bytes)
{
    UserFileWriter file(path);
    file.write(bytes);
    return file.commit();
}

}  // namespace korvena
