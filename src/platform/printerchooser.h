// Choosing the printer: the print dialog behind a seam tests can replace.
#pragma once

#include "core/print/printerdevice.h"

#include <memory>

class QPrinter;
class QWidget;

namespace korvena {

class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    /// The printer the user chose, or nullptr when the user cancelled.
    virtual std::unique_ptr<PrinterDevice> choose(QWidget *parent) = 0;
};

/// The system print dialog with its default settings over a high-resolution
/// QPrinter; the device returned owns that printer.
class QtPrinterChooser : public PrinterChooser {
public:
    std::unique_ptr<PrinterDevice> choose(QWidget *parent) override;

protected:
    /// Runs the dialog on `printer`; true when the user confirmed.
    virtual bool execDialog(QPrinter &printer, QWidget *parent);
};

}  // namespace korvena
