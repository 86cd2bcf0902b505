// The command line of korvena-cli, read into what each subcommand needs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace korvena::cli {

enum class Polecenie { Pomoc, Wersja, Size, Batch, Catalogue };

struct Argumenty {
    Polecenie polecenie = Polecenie::Pomoc;

    // size
    std::optional<QString> seria;      ///< --series
    std::optional<QString> srednica;   ///< --diameter; none: "dowolna"
    std::optional<QString> dlugosc;    ///< --length
    std::optional<QString> przeplyw;   ///< --flow
    std::optional<QString> strataMax;  ///< --max-loss; none: an empty field
    std::optional<QString> nazwa;      ///< --name; none: the window's default
    std::optional<QString> katalog;    ///< --catalogue, or catalogue's FILE

    // batch
    std::optional<QString> wejscie;  ///< IN.csv, "-" for standard input
    std::optional<QString> wyjscie;  ///< -o/--output; none or "-": standard output
    std::optional<QString> pdf;      ///< --pdf
};

/// A command line that cannot be run; `opis` is one line without the hint.
struct BladUzycia {
    QString opis;
};

/// Reads the arguments after the program name. --help and --version win
/// wherever they stand as options. An option's value is the next argument
/// whatever it looks like (a negative length is a value), or follows "=".
std::variant<Argumenty, BladUzycia> CzytajArgumenty(const QStringList &args);

}  // namespace korvena::cli
