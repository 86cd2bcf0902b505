// The PDF printer over a temporary file, then the user's file replaced.
#include "platform/pdffile.h"

#include "core/io/fileerrors.h"
#include "core/io/savefile.h"
#include "core/io/temporaries.h"
#include "platform/qtprinterdevice.h"
#include "platform/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace korvena {

namespace {

/// A folder of its own in the system's temporary folder for the printer's
/// file; both go when it does, or when a signal ends the program.
class PrintFolder {
public:
    /// The reason in Polish when the folder could not be made.
    Status make()
    {
        const QString pattern =
            QDir(QDir::tempPath()).filePath(QCoreApplication::applicationName() + QStringLiteral("-XXXXXX"));
        if (!m_folder.createFolder(QFile::encodeName(pattern)))
            return Fail(texts::kCannotMakeTempDir.arg(FileErrorReason(errno)));
        m_file.expectFile(m_folder.path() + "/wydruk.pdf");
        return {};
    }

    QString file() const { return QFile::decodeName(m_file.path()); }

    ~PrintFolder()
    {
        if (!m_file.path().isEmpty())
            unlink(m_file.path().constData());
        if (!m_folder.path().isEmpty())
            rmdir(m_folder.path().constData());
    }

private:
    TemporaryName m_folder;
    TemporaryName m_file;
};

}  // namespace

Status SavePrintAsPdf(const QString &path, const std::function<void(PrinterDevice &)> &print)
{
    // The printer writes its file as it goes; a failure half-way must not
    // leave a broken file where the user's was.
    PrintFolder workDir;
    if (Status made = workDir.make(); !made)
        return made;
    const QString temporary = workDir.file();

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(temporary);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(texts::kAppTitle);
    try {
        QtPrinterDevice device(std::move(printer));
        print(device);
    } catch (const PrintError &e) {
        // A print job the printer gave up half-way ends here, as a result.
        return Fail(e.message());
    }

    // Copied a piece at a time: a long table makes a large document.
    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(texts::kCannotReadPrint.arg(FileErrorReason(errno)));
    // The PDF writer passes over a write that failed (a full temporary
    // folder, a file size limit): a document without its end marker is cut
    // short and must not replace the user's file.
    const qint64 tail = std::min<qint64>(file.size(), 64);
    if (tail < 5 || !file.seek(file.size() - tail) || !file.read(tail).trimmed().endsWith("%%EOF") || !file.seek(0))
        return Fail(texts::kPrintIncomplete.arg(path));
    UserFileWriter out(path);
    QByteArray piece(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(piece.data(), piece.size());
        if (n < 0)
            return Fail(texts::kCannotReadPrint.arg(FileErrorReason(errno)));
        if (n == 0 || !out.write(QByteArrayView(piece.constData(), n)))
            break;
    }
    return out.commit();
}

Status SaveProjectReportPdf(const QString &path, const project::Project &project, const project::ProjectResult &result,
                            const CatalogueLoad &catalogue, const ProjectReportInfo &info, QChar decimalSeparator)
{
    return SavePrintAsPdf(path, [&](PrinterDevice &device) {
        PrintProjectReport(device, project, result, catalogue, info, decimalSeparator);
    });
}

}  // namespace korvena
