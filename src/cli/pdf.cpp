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
    return SaveTablePdf(path, [&entries](std::vector<Fcis> &sheet) {
        const size_t count = std::min<size_t>(entries.size(), kRowsPerSheet);
        sheet.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
        entries = entries.subspan(count);
    });
}

std::optional<QString> SaveTablePdf(const QString &path, const std::function<void(std::vector<Fcis> &)> &nextSheet)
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
        PrintTableSheets(device, nextSheet);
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
        if (n == 0)
            break;
        if (!out.write(QByteArrayView(piece.constData(), n)))
            break;
    }
    return out.commit();
}

}  // namespace korvena::cli
