// korvena-cli: sizing from the command line with the window's own core.
#include "argumenty.h"
#include "polecenia.h"
#include "platform/fonts.h"
#include "teksty_cli.h"
#include "wyjscie.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace {

/// Qt's own notes (font look-ups, the locale's character set) are no
/// business of the user of a command; only its errors reach the terminal.
void tylkoBledy(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", msg.toUtf8().constData());
}

}  // namespace

int main(int argc, char **argv)
{
    using namespace korvena;
    using namespace korvena::cli;

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const auto czytane = CzytajArgumenty(args);
    if (const auto *blad = std::get_if<BladUzycia>(&czytane)) {
        WypiszBlad(teksty::cli::Program + QStringLiteral(": ") + blad->opis + teksty::cli::WskazowkaPomocy + u'\n');
        return KodUzycie;
    }
    const Argumenty &a = std::get<Argumenty>(czytane);

    switch (a.polecenie) {
    case Polecenie::Pomoc:
        return Wypisz(teksty::cli::Pomoc) ? KodOk : KodOdmowa;
    case Polecenie::Wersja:
        return Wypisz(teksty::cli::Program + u' ' + teksty::cli::Wersja + u'\n') ? KodOk : KodOdmowa;
    default:
        break;
    }

    qInstallMessageHandler(tylkoBledy);
    // The application object sees no argument of ours.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    if (a.polecenie == Polecenie::Batch && a.pdf) {
        // Fonts and the printer need the GUI side of Qt, never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(qtArgc, qtArgv);
        InstallFontSubstitutions();
        return Batch(a);
    }
    QCoreApplication app(qtArgc, qtArgv);
    switch (a.polecenie) {
    case Polecenie::Size:
        return Size(a);
    case Polecenie::Batch:
        return Batch(a);
    default:
        return Catalogue(a);
    }
}
