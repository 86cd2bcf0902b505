// The platform services the windows use, gathered so that tests can hand in
// their own.
#pragma once

namespace korvena {

class MessageBoxes;
class FileDialogs;
class PrinterChooser;

struct DesktopServices {
    MessageBoxes &boxes;
    FileDialogs &files;
    PrinterChooser &printers;
};

}  // namespace korvena
