// korvena-cli: sizing from the command line with the window's own core.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/projectcommand.h"
#include "cli/samefile.h"
#include "cli/seriescommands.h"
#include "cli/texts.h"
#include "core/io/temporaries.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

/// Qt's own notes (font look-ups, the locale's character set) are no
/// business of the user of a command; only its errors reach the terminal.
void errorsOnly(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        korvena::cli::WriteError(msg + u'\n');
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace korvena;
    using namespace korvena::cli;

    // Before Qt, which would take UTF-8 whatever the locale says.
    UseTerminalEncoding();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << FromTerminal(argv[i]);
    const auto parsed = ParseArguments(args);
    if (!parsed)
        return ReportUsage(parsed.error());
    const Arguments &a = *parsed;
    if (a.command == Command::Batch || a.command == Command::Series || a.command == Command::Chart) {
        if (const Status apart = CheckOutputsApart(a); !apart)
            return ReportUsage(apart.error());
    }
    // Ended by Ctrl+C or a kill half-way through a file: no temporary file
    // of the save or the print stays behind.
    RemoveTemporariesOnSignals();

    switch (a.command) {
    case Command::Help:
        return WriteOut(texts::cli::kHelp) ? kExitOk : kExitRefused;
    case Command::Version:
        return WriteOut(texts::cli::kProgram + u' ' + texts::cli::kVersion + u'\n') ? kExitOk : kExitRefused;
    default:
        break;
    }

    qInstallMessageHandler(errorsOnly);
    // The application object sees no argument of ours.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    if ((a.command == Command::Batch || a.command == Command::Project) && a.pdf) {
        // Fonts and the printer need the GUI side of Qt, never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(qtArgc, qtArgv);
        InstallFontSubstitutions();
        return a.command == Command::Batch ? Batch(a) : Project(a);
    }
    if (a.command == Command::Chart) {
        // The chart is drawn by widgets, never on a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(qtArgc, qtArgv);
        InstallFontSubstitutions();
        return Chart(a);
    }
    QCoreApplication app(qtArgc, qtArgv);
    switch (a.command) {
    case Command::Size:
        return Size(a);
    case Command::Series:
        return Series(a);
    case Command::Batch:
        return Batch(a);
    case Command::Project:
        return Project(a);
    default:
        return Catalogue(a);
    }
}
