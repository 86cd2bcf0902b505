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

    // Copied a piece at a time: a long table makes a large document.
    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        return texts::cli::kCannotReadPrint.arg(file.errorString());
    UserFileWriter out(path);
    QByteArray piece(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(piece.data(), piece.size());
        if (n < 0)
            return texts::cli::kCannotReadPrint.arg(file.errorString());
        if (n == 0 || !out.write(QByteArrayView(piece.constData(), n)))
            break;
    }
    return out.commit();
}

}  // namespace korvena
