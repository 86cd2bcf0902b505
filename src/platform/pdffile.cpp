// The PDF printer over a temporary file, then the user's file replaced.
#include "platform/pdffile.h"

#include "core/messages.h"
#include "platform/qtprinterdevice.h"
#include "platform/savefile.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace korvena {

std::optional<QString> SavePrintAsPdf(const QString &path, const std::function<void(PrinterDevice &)> &print)
{
    // The printer writes its file as it goes; a failure half-way must not
    // leave a broken file where the user's was.
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return texts::cli::kCannotMakeTempDir.arg(workDir.errorString());
    const QString temporary = workDir.filePath(QStringLiteral("wydruk.pdf"));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(temporary);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(texts::kAppTitle);
    try {
        QtPrinterDevice device(std::move(printer));
        print(device);
    } catch (const PrintError &e) {
        return e.message();
    }

    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        return texts::cli::kCannotReadPrint.arg(file.errorString());
    return WriteUserFile(path, file.readAll());
}

}  // namespace korvena
