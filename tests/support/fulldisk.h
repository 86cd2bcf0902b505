// A folder on a file system that has no room left, holding a file saved
// before it filled up: where every save must fail and leave that file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace korvena::test {

class FullDisk {
public:
    /// Mounts a small tmpfs (the tests run as root), writes `old` into the
    /// file `name` there and fills the rest. Where no file system may be
    /// mounted (a container refuses mount(2) with EPERM) the folder is an
    /// ordinary one and this process, and every program it starts, may not
    /// grow a file at all (RLIMIT_FSIZE, SIGXFSZ ignored): the same writes
    /// then fail, for their own reason. Undone by the destructor.
    explicit FullDisk(const QByteArray &old, const QString &name = QStringLiteral("stary.txt"));
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    /// The file that was there before.
    QString oldFile() const { return path(m_name); }
    /// What the old file holds now.
    QByteArray oldFileNow() const;

    /// The Polish reason a write gets here: no room on the disk or, in the
    /// fallback, a file over the size limit.
    QString reason() const;

private:
    QTemporaryDir m_dir;
    QString m_name;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    struct sigaction m_oldXfsz {};
};

/// Runs this program's tests matching `filter` again in a child that may
/// not mount anything, so that their FullDisk takes the fallback a
/// container would; the child checks that it did.
void ExpectPassesWithoutMounting(const QString &filter);

}  // namespace korvena::test
