// Start-up: the application object, the two windows and the event loop.
#include "app/cis2001.h"
#include "app/controls.h"
#include "app/not95.h"
#include "app/projectwindow.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "platform/printerchooser.h"
#include "platform/texts.h"
#include "platform/translations.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    using namespace korvena;

    QtMessageBoxes boxes;
    QApplication app(argc, argv);
    QApplication::setApplicationName(texts::kAppTitle);
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutions();
    InstallPolishTranslations(app);

    QtFileDialogs files;
    QtPrinterChooser printers;
    DesktopServices platform{boxes, files, printers};
    // The catalogue table and the notepad entries live as long as the run.
    auto shared = std::make_unique<SharedState>();

    try {
        // Creating the main window runs FormCreate, which loads the catalogue.
        TForm1 Form1(*shared, platform);
        TForm2 Form2(*shared, platform, Form1);
        Form1.setForm2(&Form2);
        Form1.show();
        // Without a catalogue the program ends at the loop's first turn, once
        // the box has been answered.
        if (Form1.endAtStart()) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        } else {
            // A project left unsaved by a run that did not end well is
            // offered back; a project file given to the program is opened.
            const QStringList arguments = QApplication::arguments();
            QTimer::singleShot(0, &Form1, [&Form1, &boxes, arguments] {
                GuardedSlot(boxes, [&Form1, arguments] {
                    OfferProjectRestore(Form1);
                    if (arguments.size() > 1)
                        ShowProjectWindow(Form1).openFile(arguments[1]);
                })();
            });
        }
        QApplication::exec();
    } catch (...) {
        // The windows could not be created, or (as a last resort, since every
        // handler is guarded) a failure came out of Qt's event loop: report
        // it and end.
        ShowFailure(boxes, std::current_exception());
        return 1;
    }
    return 0;
}
