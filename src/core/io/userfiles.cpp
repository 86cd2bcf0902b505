/*
 * Opens and reads files the user names with POSIX calls, turning every failure into a message from
 * the texts. OpenUserFile opens without waiting, then uses fstat on that handle to keep only a
 * regular file, which it switches back to blocking reads. ReadUserFile refuses a file whose size
 * is already above the bound, then reads the rest through readAll, which stops one byte past the
 * bound so that a file that grows is still caught.
 */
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
    // The two-string arg fills %1 and %2 in one pass, so a '%' inside the path is never taken for
    // a placeholder.
    return texts::kCannotRead.arg(name, reason);
}

QString tooBig(const QString &name, long long maxBytes)
{
    return cannotRead(name, texts::kFileTooBig.arg(maxBytes));
}

/// Reads `fd` to its end, at most `maxBytes`.
Result<QByteArray> readAll(int fd, const QString &name, long long maxBytes)
{
    // A file that grows while it is read is cut off one byte past the
    // bound: that byte tells it is too big.
    QByteArray bytes;
    constexpr qsizetype kPiece = 1 << 16;
    for (;;) {
        const qsizetype have = bytes.size();
        // Each read asks for at most what is left up to maxBytes + 1. With maxBytes 100 and 101
        // bytes held, want is 0 and the file is too big.
        const qsizetype want = static_cast<qsizetype>(std::min<long long>(kPiece, maxBytes + 1 - have));
        if (want <= 0)
            return Fail(tooBig(name, maxBytes));
        bytes.resize(have + want);
        const ssize_t n = ::read(fd, bytes.data() + have, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR) {
            bytes.resize(have);
            continue;
        }
        if (n < 0) {
            const int err = errno;
            return Fail(cannotRead(name, FileErrorReason(err)), err);
        }
        bytes.resize(have + n);
        if (n == 0)
            return bytes;
    }
}

}  // namespace

Result<FileHandle> OpenUserFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK stops the open from waiting for a writer on a FIFO. It is cleared again only when
    // the handle turns out to be a regular file.
    FileHandle file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) {
        const int err = errno;
        return Fail(err == ENOENT ? texts::kNoSuchFile.arg(path) : cannotRead(path, FileErrorReason(err)), err);
    }
    const int fd = file.get();
    struct stat st {};
    // Reads of a regular file wait for the disk as usual.
    const auto blocking = [fd] {
        const int flags = ::fcntl(fd, F_GETFL);
        return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    };
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && !blocking())) {
        const int err = errno;
        return Fail(cannotRead(path, FileErrorReason(err)), err);
    }
    if (S_ISDIR(st.st_mode))
        return Fail(cannotRead(path, FileErrorReason(EISDIR)), EISDIR);
    if (!S_ISREG(st.st_mode))
        return Fail(cannotRead(path, texts::kNotRegularFile));
    return file;
}

Result<QByteArray> ReadUserFile(const QString &path, long long maxBytes)
{
    const Result<FileHandle> opened = OpenUserFile(path);
    if (!opened)
        return opened.failure();
    struct stat st {};
    // The size comes from the open handle, and a failed fstat skips this check, leaving readAll's
    // bound to catch an oversized file.
    if (::fstat(opened->get(), &st) == 0 && st.st_size > maxBytes)
        return Fail(tooBig(path, maxBytes));
    return readAll(opened->get(), path, maxBytes);
}

}  // namespace korvena
