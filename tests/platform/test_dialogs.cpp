// The folder the save dialog first opens in: the working directory when it
// can be written to, else the documents folder, else home.
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

// One scenario for FirstSaveFolder: whether the working folder exists and can be written to,
// whether home holds a Documents folder, and which of the three paths the function must return.
struct FolderCase {
    const char *name;
    bool workDirExists;
    bool workDirWritable;
    bool documentsExist;
    const char *expected;  ///< "work", "documents" or "home"
};

// gtest calls this overload to print a parameter, so failure messages and listings show only the
// case's name instead of the struct's raw bytes.
void PrintTo(const FolderCase &f, std::ostream *os)
{
    *os << f.name;
}

class FirstSaveFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FirstSaveFolderTest, IsAFolderTheUserCanSaveIn)
{
    const FolderCase &f = GetParam();
    // Every folder is built inside a temporary root, so the test never depends on the real
    // working, documents or home folders; Documents sits under home as it would on a real system.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    const QString work = r.filePath(QStringLiteral("work"));
    const QString home = r.filePath(QStringLiteral("home"));
    const QString documents = r.filePath(QStringLiteral("home/Documents"));
    ASSERT_TRUE(r.mkpath(QStringLiteral("home")));
    if (f.documentsExist) {
        ASSERT_TRUE(r.mkpath(QStringLiteral("home/Documents")));
    }
    if (f.workDirExists) {
        ASSERT_TRUE(r.mkpath(QStringLiteral("work")));
        if (!f.workDirWritable) {  // as an installed data folder: r-x for everyone
            // Every write bit is cleared, so the working folder exists but cannot be written to;
            // this case must then fall through to documents or home.
            ASSERT_TRUE(QFile::setPermissions(work,
                                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
        }
    }
    // Turns the case's label into a path built above; any label other than "work" or "documents"
    // means home.
    const QString expected = QString::fromLatin1(f.expected) == QLatin1String("work") ? work
        : QString::fromLatin1(f.expected) == QLatin1String("documents")               ? documents
                                                                                      : home;
    EXPECT_EQ(FirstSaveFolder(work, documents, home), expected);
    // Write permission is given back to the owner so the temporary root can be removed when it
    // goes out of scope; when the working folder was never made, the call finds nothing and its
    // result is not checked.
    QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The last argument names each instance after FolderCase::name, so names must be unique
// identifiers; the last case shows that a missing working folder falls to documents just as a
// read-only one does.
INSTANTIATE_TEST_SUITE_P(Cases, FirstSaveFolderTest,
                         ::testing::Values(FolderCase{"WritableWorkingDirectory", true, true, true, "work"},
                                           FolderCase{"ReadOnlyWorkingDirectory", true, false, true, "documents"},
                                           FolderCase{"ReadOnlyAndNoDocuments", true, false, false, "home"},
                                           FolderCase{"WorkingDirectoryGone", false, false, true, "documents"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::test
