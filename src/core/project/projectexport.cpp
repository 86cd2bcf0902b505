// Both exports through the checked writer of the user's files.
#include "core/project/projectexport.h"

#include "core/io/savefile.h"

namespace korvena::project {

// Builds the whole csv in memory first and hands the finished bytes to WriteUserFile in one call;
// the separator only changes how the numbers are written.
Status SaveProjectCsv(const QString &path, const Project &project, const ProjectResult &result,
                      const CatalogueLoad &catalogue, QChar decimalSeparator)
{
    return WriteUserFile(path, ProjectCsvBytes(project, result, catalogue, decimalSeparator));
}

// Takes no decimal separator: ProjectResultJson alone builds the bytes, which go whole to the same
// writer as the csv.
Status SaveProjectJson(const QString &path, const Project &project, const ProjectResult &result,
                       const CatalogueLoad &catalogue)
{
    return WriteUserFile(path, ProjectResultJson(project, result, catalogue));
}

}  // namespace korvena::project
