// A fixture that builds both windows offscreen in a temporary working
// directory holding a catalogue, with recorded boxes and dialogs.
#pragma once

#include "app/cis2001.h"
#include "app/controls.h"
#include "app/not95.h"
#include "support/fakes.h"
#include "support/windowaccess.h"

#include <QByteArray>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace korvena::test {

/// The four pipes of the search example (Dw 16.2, 20.4, 26.2, 32.6 mm) and
/// one PVC series.
inline const QByteArray kSampleCatalogue = "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                                           "20,1.9,0.01,\"PE-020\"\r\n"
                                           "25,2.3,0.01,\"PE-025\"\r\n"
                                           "32,2.9,0.01,\"PE-032\"\r\n"
                                           "40,3.7,0.01,\"PE-040\"\r\n"
                                           "\"RURTYP\",\"PVC SPN 10\"\r\n"
                                           "110,3.2,0.01,\"PVC-110\"\r\n"
                                           "\"END\"\r\n";

class AppWindows {
public:
    /// Writes `catalogue` as pipe_wod.dat (none when nullopt) into a fresh
    /// working directory and builds both windows there.
    explicit AppWindows(std::optional<QByteArray> catalogue = kSampleCatalogue);
    /// The same, with `prepare` run on the working directory before the
    /// windows are built.
    AppWindows(std::optional<QByteArray> catalogue, const std::function<void(const QDir &)> &prepare);
    ~AppWindows();

    /// Shows the main window as the event loop would at start.
    void show();

    /// The user picks entry `i` of a list.
    static void choose(TComboBox *combo, int i);
    /// The user presses a button.
    static void click(QAbstractButton *button);
    /// The entries of a list, in order.
    static QStringList entries(const TComboBox *combo);

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList notepadLines() const { return Form2->notepadLines(); }

    SharedState shared;
    FakeBoxes boxes;
    FakeFileDialogs files;
    FakePrinterChooser printers;
    DesktopServices platform{boxes, files, printers};
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;

private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
};

}  // namespace korvena::test
