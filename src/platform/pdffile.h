// A print job into a PDF file: a QPrinter in PDF form under the print
// object, the document written to a temporary file first.
#pragma once

#include "core/print/printerdevice.h"
#include "core/print/projectreport.h"
#include "core/result.h"

#include <QString>
#include <functional>

namespace korvena {

/// Runs `print` on an A4 PDF printer and puts the document at `path`,
/// replacing a file there only once the whole document is written. Needs a
/// QGuiApplication. Returns the reason in Polish when it failed.
Status SavePrintAsPdf(const QString &path, const std::function<void(PrinterDevice &)> &print);

/// Prints the installation project's report (PrintProjectReport) into a PDF
/// file at `path` by SavePrintAsPdf. Needs a QGuiApplication. Returns the
/// reason in Polish when it failed; the file that was there is then whole.
Status SaveProjectReportPdf(const QString &path, const project::Project &project, const project::ProjectResult &result,
                            const CatalogueLoad &catalogue, const ProjectReportInfo &info, QChar decimalSeparator);

}  // namespace korvena
