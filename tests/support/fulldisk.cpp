#include "fulldisk.h"

#include "childrun.h"
#include "core/io/fileerrors.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace korvena::test {
namespace {

/// Set in the child of ExpectPassesWithoutMounting: mounting must be refused.
constexpr char kNoMountVariable[] = "KORVENA_TEST_NO_MOUNT";

/// Writes until the file system has no room left; false on any other error.
bool fill(const QString &path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    int err = 0;
    for (;;) {
        if (write(fd, block.constData(), static_cast<size_t>(block.size())) < 0) {
            err = errno;
            break;
        }
    }
    // A last, smaller piece takes what is left of a partly used block.
    while (err == ENOSPC && write(fd, "x", 1) == 1) {}
    close(fd);
    return err == ENOSPC;
}

}  // namespace

FullDisk::FullDisk(const QByteArray &old, const QString &name) : m_name(name)
{
    if (!m_dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return;
    }
    const QByteArray where = QFile::encodeName(m_dir.path());
    if (mount("korvena-test", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0) {
        m_mounted = true;
        EXPECT_TRUE(qEnvironmentVariableIsEmpty(kNoMountVariable)) << "mounted although it should be refused";
    } else if (errno != EPERM) {
        ADD_FAILURE() << "mounting a tmpfs failed: " << std::strerror(errno);
        return;
    }

    QFile file(oldFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size() || !file.flush()) {
        ADD_FAILURE() << "cannot write the old file";
        return;
    }
    file.close();

    if (m_mounted) {
        EXPECT_TRUE(fill(path(QStringLiteral("wypelnienie"))));
        return;
    }
    // No file may grow: a write fails with EFBIG instead of ending the program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &m_oldXfsz);
    getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    const rlimit none{0, m_oldLimit.rlim_max};
    m_limited = setrlimit(RLIMIT_FSIZE, &none) == 0;
    EXPECT_TRUE(m_limited) << std::strerror(errno);
}

FullDisk::~FullDisk()
{
    if (m_limited) {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        sigaction(SIGXFSZ, &m_oldXfsz, nullptr);
    }
    if (m_mounted) {
        EXPECT_EQ(umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH), 0) << std::strerror(errno);
    }
}

QByteArray FullDisk::oldFileNow() const
{
    QFile file(oldFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(the old file is gone)");
}

QString FullDisk::reason() const
{
    return FileErrorReason(m_mounted ? ENOSPC : EFBIG);
}

void ExpectPassesWithoutMounting(const QString &filter)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kNoMountVariable), QStringLiteral("1"));
    // Without CAP_SYS_ADMIN even root may not mount, as in a container.
    ExpectPassesInChild({QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-sys_admin"),
                         QStringLiteral("--inh-caps=-sys_admin")},
                        filter, env);
}

}  // namespace korvena::test
