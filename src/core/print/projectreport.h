// The installation project on paper: portrait sheets through the print
// object, each with the project's name and the date at the top and its page
// number at the foot. The first sheet begins with the project's header (name,
// author, date, building, water and temperature, catalogue and the method of
// the calculation); then the section table, over as many sheets as it needs
// with its column headings on each; then the head balance along the critical
// path; last the schematic, scaled to a sheet of its own.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/print/printerdevice.h"
#include "core/project/projectcalc.h"

#include <QString>
#include <QStringList>

namespace korvena {

/// What the report's header names beside the project.
struct ProjectReportInfo {
    QString catalogueFile;  ///< the catalogue's path as the user knows it
    QString date;           ///< as the header shows it
};

/// The lines telling how the figures were found: the design-flow formulas
/// of the project's kind of building (from its rule's table, each branch
/// with its condition), the friction and local losses, the water's
/// viscosity at its temperature, g and the metres of water to an MPa.
QStringList ProjectMethodLines(const project::Project &project, const project::ProjectResult &result,
                               QChar decimalSeparator);

/// Prints the report of `result` (CalculateProject of `project` over
/// `catalogue`): A4 portrait, margins 0.7 inch, Arial. The sections whose
/// results are flagged get a line of remarks under their row; the rows on
/// the critical path are bold, and so are their boxes in the schematic,
/// which are also shaded. A schematic too large to label at a readable size
/// is drawn without its texts. When anything fails the open document is
/// abandoned, never sent half-drawn, and the PrintError passes on.
void PrintProjectReport(PrinterDevice &device, const project::Project &project, const project::ProjectResult &result,
                        const CatalogueLoad &catalogue, const ProjectReportInfo &info, QChar decimalSeparator);

}  // namespace korvena
