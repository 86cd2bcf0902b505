// Reading a file the user names: what each kind of path gives, and that no
// failure keeps a file descriptor open.
#include "core/io/userfiles.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

namespace korvena {
namespace {

/// The descriptors this process has open.
int OpenDescriptors()
{
    // Counts the entries of /proc/self/fd, which lists one entry per open descriptor; only the
    // difference between two calls is used.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

struct PathCase {
    const char *name;
    std::function<void(const QString &path)> make;  ///< puts something at the path
    bool opens;                                     ///< OpenUserFile takes it
    bool missing;                                   ///< Failure::missing()
    QString reason;                                 ///< the whole text (%1: the path); empty: read
};

class UserFileKinds : public testing::TestWithParam<PathCase> {};

TEST_P(UserFileKinds, ReadOrRefusedWithTheReasonAndNothingLeftOpen)
{
    const PathCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plik.dat"));
    c.make(path);
    const int before = OpenDescriptors();
    {
        // The limit is 8 bytes, so the four-byte regular file is read and the nine-byte TooBig
        // file is refused, even though it opens.
        const Result<QByteArray> read = ReadUserFile(path, 8);
        // When the result is not the expected one, the failure's text is printed.
        ASSERT_EQ(read.ok(), c.reason.isEmpty()) << (read ? "" : read.error().toStdString());
        if (read) {
            EXPECT_EQ(*read, QByteArray("1234"));
        } else {
            EXPECT_EQ(read.failure().missing(), c.missing);
            EXPECT_EQ(read.error(), c.reason.arg(path));
        }
        // OpenUserFile is checked on its own: the size limit belongs to ReadUserFile, so TooBig
        // opens, while the missing paths, the directory and the FIFO do not.
        const Result<FileHandle> opened = OpenUserFile(path);
        EXPECT_EQ(opened.ok(), c.opens);
    }
    // The count is taken after the block, once both results and any handle they hold are
    // destroyed, so a descriptor kept by any path raises it.
    EXPECT_EQ(OpenDescriptors(), before);
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// This is the bare placeholder, so kCannotRead.arg(kPath, reason) leaves %1 in the expected text,
// which the test fills with the real path.
const QString kPath = QStringLiteral("%1");

// A dangling link counts as missing, just as an absent path does; a directory and a FIFO get
// reasons of their own; TooBig's reason carries the limit 8.
INSTANTIATE_TEST_SUITE_P(
    Paths, UserFileKinds,
    testing::Values(PathCase{"RegularFile", [](const QString &p) { Write(p, "1234"); }, true, false, {}},
                    PathCase{"Missing", [](const QString &) {}, false, true, texts::kNoSuchFile},
                    PathCase{"DanglingLink", [](const QString &p) { QFile::link(p + QStringLiteral(".brak"), p); },
                             false, true, texts::kNoSuchFile},
                    PathCase{"Directory", [](const QString &p) { QDir().mkdir(p); }, false, false,
                             texts::kCannotRead.arg(kPath, texts::kIsDirectory)},
                    PathCase{"Fifo", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, false,
                             false, texts::kCannotRead.arg(kPath, texts::kNotRegularFile)},
                    PathCase{"TooBig", [](const QString &p) { Write(p, "123456789"); }, true, false,
                             texts::kCannotRead.arg(kPath, texts::kFileTooBig.arg(8))}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena
