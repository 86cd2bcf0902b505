// The one writer of the user's files on a disk with no room left: the save
// fails with the system's reason in Polish, and the old file stays whole.
#include "core/io/savefile.h"
#include "core/texts.h"
#include "support/fulldisk.h"

#include <QDir>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

struct SaveCase {
    const char *name;
    qsizetype size;   ///< bytes saved
    qsizetype piece;  ///< written a piece at a time; 0: WriteUserFile
};

class SaveOnFullDisk : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveOnFullDisk, FailsWithTheReasonAndKeepsTheOldFile)
{
    const SaveCase &c = GetParam();
    const QByteArray old = "Notatnik sprzed zapisu\r\n";
    FullDisk disk(old);
    const QByteArray bytes(c.size, 'n');
    Status saved;
    if (c.piece == 0) {
        saved = WriteUserFile(disk.oldFile(), bytes);
    } else {
        UserFileWriter writer(disk.oldFile());
        for (qsizetype at = 0; at < bytes.size(); at += c.piece)
            writer.write(QByteArrayView(bytes).sliced(at, std::min(c.piece, bytes.size() - at)));
        saved = writer.commit();
    }
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), texts::kCannotSave.arg(disk.oldFile(), disk.reason()));
    EXPECT_EQ(disk.oldFileNow(), old);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(disk.path({})).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("stary.txt")),
              QStringList{"stary.txt"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveOnFullDisk,
                         ::testing::Values(SaveCase{"SmallNotepad", 300, 0}, SaveCase{"LargerThanTheDisk", 1 << 20, 0},
                                           SaveCase{"InPieces", 1 << 20, 1 << 16}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SaveOnFullDiskInAContainer, FailsAlikeWhereNothingMayBeMounted)
{
    ExpectPassesWithoutMounting(QStringLiteral("Sizes/SaveOnFullDisk.*"));
}

}  // namespace
}  // namespace korvena::test
