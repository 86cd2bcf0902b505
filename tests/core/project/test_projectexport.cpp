// The project's csv and JSON files: the very bytes the command line writes,
// and a file that cannot be written refused with the old one left whole.
#include "core/project/projectexport.h"
#include "core/project/sampleproject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena::project {
namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProjectExport, FilesHoldTheOutputsBytesAndFailuresKeepTheOldFile)
{
    const Project p = test::SampleProject();
    const CatalogueLoad &catalogue = test::SampleCatalogue();
    const ProjectResult result = CalculateProject(p, catalogue);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString csv = dir.filePath(QStringLiteral("odcinki.csv"));
    const QString json = dir.filePath(QStringLiteral("wynik.json"));
    ASSERT_TRUE(SaveProjectCsv(csv, p, result, catalogue, u','));
    ASSERT_TRUE(SaveProjectJson(json, p, result, catalogue));
    EXPECT_EQ(Contents(csv), ProjectCsvBytes(p, result, catalogue, u','));
    EXPECT_EQ(Contents(json), ProjectResultJson(p, result, catalogue));

    // A folder where the file should be, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const QString &path :
         {dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("none/wynik.json"))}) {
        const Status csvSaved = SaveProjectCsv(path, p, result, catalogue, u',');
        const Status jsonSaved = SaveProjectJson(path, p, result, catalogue);
        ASSERT_FALSE(csvSaved);
        ASSERT_FALSE(jsonSaved);
        EXPECT_FALSE(csvSaved.failure().message.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
}

}  // namespace
}  // namespace korvena::project
