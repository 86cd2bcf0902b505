#include "core/io/userfiles.h"

#include "core/io/fileerrors.h"
#include "core/texts.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvena {
namespace {

QString cannotRead(const QString &name, const QString &reason)
{
    return texts::kCannotRead.arg(name, reason);
}

QString tooBig(const QString &name, long long maxBytes)
{
    return cannotRead(name, texts::kFileTooBig.arg(maxBytes));
}

/// Reads `fd` to its end, at most `maxBytes`.
std::optional<QByteArray> readAll(int fd, const QString &name, long long maxBytes, QString *error)
{
    // A file that grows while it is read is cut off one byte past the
    // bound: that byte tells it is too big.
    QByteArray bytes;
    constexpr qsizetype kPiece = 1 << 16;
    for (;;) {
        const qsizetype have = bytes.size();
        const qsizetype want = static_cast<qsizetype>(std::min<long long>(kPiece, maxBytes + 1 - have));
        if (want <= 0) {
            *error = tooBig(name, maxBytes);
            return std::nullopt;
        }
        bytes.resize(have + want);
        const ssize_t n = ::read(fd, bytes.data() + have, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR) {
            bytes.resize(have);
            continue;
        }
        if (n < 0) {
            *error = cannotRead(name, FileErrorReason(errno));
            return std::nullopt;
        }
        bytes.resize(have + n);
        if (n == 0)
            return bytes;
    }
}

}  // namespace

OpenedUserFile OpenUserFile(const QString &path)
{
    OpenedUserFile out;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.missing = errno == ENOENT;
        out.error = cannotRead(path, FileErrorReason(errno));
        return out;
    }
    struct stat st {};
    // Reads of a regular file wait for the disk as usual.
    const auto blocking = [fd] {
        const int flags = ::fcntl(fd, F_GETFL);
        return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    };
    QString reason;
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && !blocking()))
        reason = FileErrorReason(errno);
    else if (S_ISDIR(st.st_mode))
        reason = texts::kIsDirectory;
    else if (!S_ISREG(st.st_mode))
        reason = texts::kNotRegularFile;
    if (!reason.isEmpty()) {
        ::close(fd);
        out.error = cannotRead(path, reason);
        return out;
    }
    out.fd = fd;
    return out;
}

UserFileBytes ReadUserFile(const QString &path, long long maxBytes)
{
    UserFileBytes out;
    const OpenedUserFile opened = OpenUserFile(path);
    if (opened.fd < 0) {
        out.missing = opened.missing;
        out.error = opened.error;
        return out;
    }
    struct stat st {};
    if (::fstat(opened.fd, &st) == 0 && st.st_size > maxBytes) {
        ::close(opened.fd);
        out.error = tooBig(path, maxBytes);
        return out;
    }
    out.bytes = readAll(opened.fd, path, maxBytes, &out.error);
    ::close(opened.fd);
    return out;
}

}  // namespace korvena
