// Reading korvena-cli's command line: subcommand, options with values and
// the positional file names, with a one-line reason for every refusal.
#include "argumenty.h"

#include "teksty_cli.h"

#include <array>
#include <span>

namespace korvena::cli {
namespace {

// One option a subcommand accepts: its long name, its one-letter alias or null when it has none,
// and a pointer to the Argumenty member that its value goes into, so one loop can fill any field.
struct Opcja {
    const char *nazwa;  ///< long form; `krotka` is the one-letter alias
    const char *krotka;
    std::optional<QString> Argumenty::*pole;
};

// The options of size. catalogue gets no table, so any option after "catalogue" other than help,
// --version, "--" and "-" is refused as unknown.
constexpr std::array opcjeSize{
    Opcja{"--series", nullptr, &Argumenty::seria},       Opcja{"--diameter", nullptr, &Argumenty::srednica},
    Opcja{"--length", nullptr, &Argumenty::dlugosc},     Opcja{"--flow", nullptr, &Argumenty::przeplyw},
    Opcja{"--max-loss", nullptr, &Argumenty::strataMax}, Opcja{"--name", nullptr, &Argumenty::nazwa},
    Opcja{"--catalogue", nullptr, &Argumenty::katalog},
};
// -o is the only short alias. --catalogue is listed in both tables, and both entries point at the
// same katalog field.
constexpr std::array opcjeBatch{
    Opcja{"--output", "-o", &Argumenty::wyjscie},
    Opcja{"--pdf", nullptr, &Argumenty::pdf},
    Opcja{"--catalogue", nullptr, &Argumenty::katalog},
};

// Help is recognised as the subcommand word and anywhere after it, in either spelling.
bool jestPomoca(const QString &a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

/// Looks through the arguments as the parser will see them, so that a value
/// spelled "--help" (say, a section name) is not taken for the option.
std::optional<Polecenie> pomocLubWersja(const QStringList &args, std::span<const Opcja> opcje)
{
    // The scan goes left to right and the first help or version it meets wins, so "size --version
    // --help" gives Wersja.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // After "--" every argument is positional, so a later "--help" is a file name and the scan
        // ends with no result.
        if (a == QLatin1String("--"))
            return std::nullopt;
        if (jestPomoca(a))
            return Polecenie::Pomoc;
        if (a == QLatin1String("--version"))
            return Polecenie::Wersja;
        // A known option of this subcommand swallows the next argument, so in "--name --help" the
        // --help is the name. Unknown options swallow nothing.
        for (const Opcja &o : opcje) {
            if (a == QLatin1String(o.nazwa) || (o.krotka && a == QLatin1String(o.krotka)))
                ++i;  // skip its value
        }
    }
    // With no result the caller goes on and parses the options normally.
    return std::nullopt;
}

}  // namespace

// The first word picks the subcommand and its option table. Then come the help/version scan, the
// option and positional loop, and the per-command checks. Each refusal returns at once, so only
// the first problem is reported.
std::variant<Argumenty, BladUzycia> CzytajArgumenty(const QStringList &args)
{
    namespace t = teksty::cli;
    Argumenty out;
    if (args.isEmpty())
        return BladUzycia{t::BrakPolecenia};

    const QString &nazwaPolecenia = args.front();
    std::span<const Opcja> opcje;
    if (nazwaPolecenia == QLatin1String("size")) {
        out.polecenie = Polecenie::Size;
        opcje = opcjeSize;
    } else if (nazwaPolecenia == QLatin1String("batch")) {
        out.polecenie = Polecenie::Batch;
        opcje = opcjeBatch;
    } else if (nazwaPolecenia == QLatin1String("catalogue")) {
        out.polecenie = Polecenie::Catalogue;
    } else if (jestPomoca(nazwaPolecenia)) {
        out.polecenie = Polecenie::Pomoc;
        return out;
    } else if (nazwaPolecenia == QLatin1String("--version")) {
        out.polecenie = Polecenie::Wersja;
        return out;
    } else if (nazwaPolecenia.startsWith(u'-')) {
        return BladUzycia{t::NieznanaOpcja.arg(nazwaPolecenia, t::Program)};
    } else {
        return BladUzycia{t::NieznanePolecenie.arg(nazwaPolecenia)};
    }

    const QStringList reszta = args.mid(1);
    // For example, "batch --pdf out.pdf -h" returns Pomoc here before the input file is checked.
    if (const auto p = pomocLubWersja(reszta, opcje)) {
        out.polecenie = *p;
        return out;
    }

    QStringList pozycyjne;
    bool tylkoPozycyjne = false;
    for (qsizetype i = 0; i < reszta.size(); ++i) {
        const QString &a = reszta[i];
        // A lone "-" is positional (standard input for batch), and after "--" everything is.
        if (tylkoPozycyjne || a == QLatin1String("-") || !a.startsWith(u'-')) {
            pozycyjne << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            tylkoPozycyjne = true;
            continue;
        }
        // Only long forms split at '='. "--length=-5" gives name "--length" and value "-5", while
        // "-o=x" is looked up whole and refused as unknown.
        const qsizetype rowna = a.startsWith(QLatin1String("--")) ? a.indexOf(u'=') : -1;
        const QString nazwa = rowna < 0 ? a : a.left(rowna);
        const Opcja *opcja = nullptr;
        for (const Opcja &o : opcje) {
            if (nazwa == QLatin1String(o.nazwa) || (o.krotka && nazwa == QLatin1String(o.krotka)))
                opcja = &o;
        }
        if (!opcja)
            return BladUzycia{t::NieznanaOpcja.arg(nazwa, nazwaPolecenia)};
        // The value comes from after '=' (which may be empty, as in "--name="), or else from the
        // next argument whatever it looks like. At the end of the line the option has no value.
        QString wartosc;
        if (rowna >= 0) {
            wartosc = a.mid(rowna + 1);
        } else if (i + 1 < reszta.size()) {
            wartosc = reszta[++i];
        } else {
            return BladUzycia{t::OpcjaBezWartosci.arg(nazwa)};
        }
        // Setting a field twice is refused even through two spellings, as in "-o a --output b",
        // and the message names the long form.
        std::optional<QString> &pole = out.*(opcja->pole);
        if (pole)
            return BladUzycia{t::OpcjaPowtorzona.arg(QLatin1String(opcja->nazwa))};
        pole = wartosc;
    }

    switch (out.polecenie) {
    case Polecenie::Size:
        // size takes no positionals and needs --series, --length and --flow, checked in that
        // order. The other options may be left out.
        if (!pozycyjne.isEmpty())
            return BladUzycia{t::NadmiarowyArgument.arg(pozycyjne.front())};
        for (const auto &[pole, nazwa] : {std::pair{&Argumenty::seria, "--series"},
                                          std::pair{&Argumenty::dlugosc, "--length"},
                                          std::pair{&Argumenty::przeplyw, "--flow"}}) {
            if (!(out.*pole))
                return BladUzycia{t::BrakOpcji.arg(nazwaPolecenia, QLatin1String(nazwa))};
        }
        break;
    case Polecenie::Batch:
        // batch needs exactly one positional, its input table.
        if (pozycyjne.isEmpty())
            return BladUzycia{t::BrakWejscia};
        if (pozycyjne.size() > 1)
            return BladUzycia{t::NadmiarowyArgument.arg(pozycyjne[1])};
        out.wejscie = pozycyjne.front();
        break;
    case Polecenie::Catalogue:
        // catalogue takes at most one FILE, stored in the same field that --catalogue fills for
        // the other commands.
        if (pozycyjne.size() > 1)
            return BladUzycia{t::NadmiarowyArgument.arg(pozycyjne[1])};
        if (!pozycyjne.isEmpty())
            out.katalog = pozycyjne.front();
        break;
    case Polecenie::Pomoc:
    case Polecenie::Wersja:
        break;
    }
    return out;
}

}  // namespace korvena::cli
