// The print dialog that picks the printer for a print job.
#include "platform/printerchooser.h"

#include "platform/qtprinterdevice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace korvena {

std::unique_ptr<PrinterDevice> QtPrinterChooser::choose(QWidget *parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!execDialog(*printer, parent))
        return nullptr;
    return std::make_unique<QtPrinterDevice>(std::move(printer));
}

bool QtPrinterChooser::execDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace korvena
