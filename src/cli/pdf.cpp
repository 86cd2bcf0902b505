// A QPrinter in PDF form under the same print object and table layout as
// the window's table print; the document goes to a temporary file first.
#include "pdf.h"

#include "core/arkusze.h"
#include "platform/qtprinterdevice.h"
#include "platform/zapispliku.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace korvena::cli {

std::optional<QString> ZapiszTabelePdf(const QString &path, std::span<const Fcis> wpisy)
{
    // The printer writes its file as it goes; a failure half-way must not
    // leave a broken file where the user's was.
    QTemporaryDir roboczy;
    if (!roboczy.isValid())
        return QStringLiteral("Nie można utworzyć katalogu tymczasowego: %1").arg(roboczy.errorString());
    const QString tymczasowy = roboczy.filePath(QStringLiteral("tabela.pdf"));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(tymczasowy);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QStringLiteral("Korvena"));
    try {
        QtPrinterDevice device(std::move(printer));
        DrukujTabeleArkusze(device, wpisy);
    } catch (const PrintError &e) {
        return e.message();
    }

    QFile plik(tymczasowy);
    if (!plik.open(QIODevice::ReadOnly))
        return QStringLiteral("Nie można odczytać wydruku: %1").arg(plik.errorString());
    return ZapiszPlik(path, plik.readAll());
}

}  // namespace korvena::cli
