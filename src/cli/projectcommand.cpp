// The installation project from the command line: the same reading, check
// and calculation as the project window, and the same csv and json.
#include "cli/projectcommand.h"

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/samefile.h"
#include "cli/texts.h"
#include "core/catalogue/location.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/sizing/seriesindex.h"
#include "core/text/numbers.h"
#include "platform/pdffile.h"

#include <QDate>

namespace korvena::cli {
namespace {

namespace t = texts::cli;
namespace p = korvena::project;

/// The result in the format asked for: text in the terminal's encoding, csv
/// in Windows-1250 with the locale's decimal separator, json in UTF-8.
QByteArray resultBytes(const QString &format, const p::Project &project, const p::ProjectResult &result,
                       const CatalogueLoad &catalogue)
{
    if (format == QLatin1String("json"))
        return p::ProjectResultJson(project, result, catalogue);
    if (format == QLatin1String("csv"))
        return p::ProjectCsvBytes(project, result, catalogue, DecimalSeparator());
    return ForTerminal(p::ProjectTextReport(project, result, catalogue, DecimalSeparator()));
}

}  // namespace

int Project(const Arguments &a)
{
    const Result<QString> format = ReadFormat(a.format);
    if (!format)
        return ReportUsage(format.error());
    const QString &projectPath = *a.input;
    const Result<p::Project> project = p::ReadProjectFile(projectPath);
    if (!project)
        return ReportRefusal(ReadFailureText(project.failure(), projectPath));

    // The catalogue: named on the command line, else the project's own, else
    // found as the other commands find it.
    Arguments files = a;
    if (!files.catalogue) {
        if (const QString named = p::ProjectCataloguePath(*project, projectPath); !named.isEmpty())
            files.catalogue = named;
    }
    if (const Status apart = CheckOutputsApart(files); !apart)
        return ReportUsage(apart.error());

    Result<CatalogueForSizing> loaded = LoadCatalogueForSizing(files.catalogue);
    if (!loaded)
        return ReportRefusal(loaded.error());
    WriteNotes(loaded->notes);
    const CatalogueLoad &catalogue = loaded->catalogue;
    const SeriesIndex index(catalogue, u'.');
    const QString catalogueName = files.catalogue ? *files.catalogue : FindCatalogue().value_or(kCatalogueFileName);
    if (const Status fits = p::CheckProjectAgainstCatalogue(*project, index); !fits) {
        return ReportRefusal(t::kProjectNotInCatalogue.arg(projectPath, catalogueName, fits.error()));
    }

    const p::ProjectResult result = p::CalculateProject(*project, index);
    if (const int written = WriteOutput(a.output, resultBytes(*format, *project, result, catalogue));
        written != kExitOk)
        return written;
    if (a.pdf) {
        const ProjectReportInfo info{catalogueName, QDate::currentDate().toString(Qt::ISODate)};
        if (const Status saved = SaveProjectReportPdf(*a.pdf, *project, result, catalogue, info, DecimalSeparator());
            !saved)
            return ReportRefusal(AsLines(saved.error()));
    }
    return result.supply && !result.supply->sufficient ? kExitShortfall : kExitOk;
}

}  // namespace korvena::cli
