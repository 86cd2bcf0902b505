// The project's results as files: the section table as csv and the command
// line's JSON, each written whole or not at all.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/project/projectcalc.h"
#include "core/result.h"

#include <QChar>
#include <QString>

namespace korvena::project {

/// Writes ProjectCsvBytes (Windows-1250, `decimalSeparator` in the numbers;
/// the window passes DecimalSeparator(), the locale's, as the other exports
/// do) to `path`. On a failure the reason in Polish, naming the file; the
/// file that was there is left whole.
Status SaveProjectCsv(const QString &path, const Project &project, const ProjectResult &result,
                      const CatalogueLoad &catalogue, QChar decimalSeparator);

/// Writes ProjectResultJson (UTF-8, the same bytes as the command line's
/// JSON) to `path`, by the same rules.
Status SaveProjectJson(const QString &path, const Project &project, const ProjectResult &result,
                       const CatalogueLoad &catalogue);

}  // namespace korvena::project
