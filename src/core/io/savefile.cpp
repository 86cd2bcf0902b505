#include "core/io/savefile.h"

#include "core/io/fileerrors.h"
#include "core/texts.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace korvena {

namespace {

QString withReason(const QString &path, const QString &reason)
{
    return texts::kCannotSave.arg(path, reason);
}

/// The mode a new file gets from open(2): everyone may read and write it,
/// less what the umask takes away.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

UserFileWriter::UserFileWriter(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        m_error = withReason(path, FileErrorReason(EISDIR));
        return;
    }

    if (info.exists() && !info.isFile()) {
        // A device or a pipe cannot be replaced by renaming; write into it.
        m_fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0)
            fail(errno);
        return;
    }

    // A file without any write permission stays as it is, even for a user
    // (such as root) whom the system would let replace it.
    constexpr auto kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !(info.permissions() & kWriteBits)) {
        m_error = withReason(path, texts::kReadOnly);
        return;
    }

    // A link stays a link: the file it points to is the one replaced.
    const QString target = info.exists() ? info.canonicalFilePath() : info.isSymLink() ? info.symLinkTarget() : path;
    m_target = QFile::encodeName(target);
    m_fd = m_temporary.createFile(m_target + ".XXXXXX");
    if (m_fd < 0) {
        fail(errno);
        return;
    }
    // The new file keeps the old one's permissions and, where the system
    // allows it, its owner; a new file gets what open(2) would give it.
    struct stat old {};
    if (stat(m_target.constData(), &old) == 0) {
        if (fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Not the owner's to give away: the file becomes the writer's.
        }
        if (fchmod(m_fd, old.st_mode & 07777) != 0)
            fail(errno);
    } else if (fchmod(m_fd, newFileMode()) != 0) {
        fail(errno);
    }
}

UserFileWriter::~UserFileWriter()
{
    // Not committed: the temporary file goes, the user's file stays as it was.
    dropTemporary();
    if (m_fd >= 0)
        close(m_fd);
}

void UserFileWriter::dropTemporary()
{
    if (m_temporary.path().isEmpty())
        return;
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    unlink(m_temporary.path().constData());
    m_temporary.release();
}

void UserFileWriter::fail(int err, const QString &reason)
{
    if (!m_error)
        m_error = withReason(m_path, reason.isEmpty() ? FileErrorReason(err) : reason);
    dropTemporary();
}

bool UserFileWriter::write(QByteArrayView bytes)
{
    if (m_error)
        return false;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(errno);
            return false;
        }
        // A short write is followed by another, which gives the reason.
        data += n;
        left -= n;
        m_written += n;
    }
    return true;
}

Status UserFileWriter::commit()
{
    finish();
    if (m_error)
        return Fail(*m_error);
    return {};
}

void UserFileWriter::finish()
{
    if (m_error)
        return;
    if (m_temporary.path().isEmpty()) {
        const int fd = std::exchange(m_fd, -1);
        if (close(fd) != 0 && errno != EINTR)
            fail(errno);
        return;
    }

    // The file system may accept the bytes and fail only when it stores
    // them: nothing replaces the user's file before they are on the disk,
    // all of them.
    if (fsync(m_fd) != 0) {
        fail(errno);
        return;
    }
    struct stat written {};
    if (fstat(m_fd, &written) != 0) {
        fail(errno);
        return;
    }
    if (written.st_size != m_written) {
        fail(0, texts::kWrittenShort.arg(written.st_size).arg(m_written));
        return;
    }
    const int fd = std::exchange(m_fd, -1);
    if (close(fd) != 0 && errno != EINTR) {
        fail(errno);
        return;
    }
    if (rename(m_temporary.path().constData(), m_target.constData()) != 0) {
        fail(errno);
        return;
    }
    m_temporary.release();
    // The new name on the disk too (where the folder can be opened at all).
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    if (const int dir = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        if (fsync(dir) != 0) {
            // The file is in place; the folder's entry reaches the disk later.
        }
        close(dir);
    }
}

Status WriteUserFile(const QString &path, const QByteArray &bytes)
{
    UserFileWriter file(path);
    file.write(bytes);
    return file.commit();
}

}  // namespace korvena
