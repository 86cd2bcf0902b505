// The results table as a PDF file, through the window's print code.
#include "cli/pdf.h"

#include "core/print/sheets.h"
#include "platform/pdffile.h"

namespace korvena::cli {

std::optional<QString> SaveTablePdf(const QString &path, std::span<const Fcis> entries)
{
    return SavePrintAsPdf(path, [&](PrinterDevice &device) { PrintTableSheets(device, entries); });
}

}  // namespace korvena::cli
