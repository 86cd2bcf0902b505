// The results table as a PDF file, through the window's print code.
#include "cli/pdf.h"

#include "core/print/sheets.h"
#include "platform/pdffile.h"

#include <algorithm>

namespace korvena::cli {

Status SaveTablePdf(const QString &path, std::span<const Fcis> entries)
{
    return SaveTablePdf(path, [&entries](std::vector<Fcis> &sheet) {
        // Each call fills the sheet with up to kRowsPerSheet entries and moves the span past them:
        // 45 entries at 20 rows give sheets of 20, 20 and 5, then empty sheets.
        const size_t count = std::min<size_t>(entries.size(), kRowsPerSheet);
        sheet.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
        entries = entries.subspan(count);
    });
}

Status SaveTablePdf(const QString &path, const std::function<void(std::vector<Fcis> &)> &nextSheet)
{
    // SavePrintAsPdf supplies the PDF device, and PrintTableSheets pulls sheets through
    // `nextSheet` while printing to it.
    return SavePrintAsPdf(path, [&](PrinterDevice &device) { PrintTableSheets(device, nextSheet); });
}

}  // namespace korvena::cli
