// A QPrinter in PDF form under the same print object and table layout as
// the window's table print; the document goes to a temporary file first.
#include "cli/pdf.h"

#include "core/messages.h"
#include "core/print/sheets.h"
#include "platform/qtprinterdevice.h"
#include "platform/savefile.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace korvena::cli {

std::optional<QString> SaveTablePdf(const QString &path, std::span<const Fcis> entries)
{
    // The printer writes its file as it goes; a failure half-way must not
    // leave a broken file where the user's was.
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return texts::cli::kCannotMakeTempDir.arg(workDir.errorString());
    const QString temporary = workDir.filePath(QStringLiteral("tabela.pdf"));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(temporary);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QStringLiteral("Korvena"));
    try {
        QtPrinterDevice device(std::move(printer));
        PrintTableSheets(device, entries);
    } catch (const PrintError &e) {
        return e.message();
    }

    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        return texts::cli::kCannotReadPrint.arg(file.errorString());
    return WriteUserFile(path, file.readAll());
}

}  // namespace korvena::cli
