// The command line of korvena-cli, read into what each subcommand needs.
#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvena::cli {

enum class Command { Help, Version, Size, Batch, Catalogue, Series, Chart, Project };

struct Arguments {
    Command command = Command::Help;

    // size
    std::optional<QString> series;     ///< --series
    std::optional<QString> diameter;   ///< --diameter; none: "dowolna"
    std::optional<QString> length;     ///< --length
    std::optional<QString> flow;       ///< --flow
    std::optional<QString> lossLimit;  ///< --max-loss; none: an empty field
    std::optional<QString> name;       ///< --name; none: the window's default
    std::optional<QString> catalogue;  ///< --catalogue, or catalogue's FILE

    // batch and project (also --catalogue)
    std::optional<QString> input;   ///< IN.csv, "-" for standard input; project's FILE.kvproj
    std::optional<QString> output;  ///< -o/--output; none or "-": standard output
    std::optional<QString> pdf;     ///< --pdf

    // catalogue
    bool check = false;  ///< --check: every problem and warning, then a summary

    // series and chart (also --series, --length, --flow, --max-loss, -o)
    std::optional<QString> temperature;  ///< --temperature
    std::optional<QString> velocity;     ///< --velocity MIN:MAX
    std::optional<QString> format;       ///< --format text|csv|json (also project)
};

/// Reads the arguments after the program name. --help and --version win
/// wherever they stand as options. An option's value is the next argument
/// whatever it looks like (a negative length is a value), or follows "=".
/// A command line that cannot be run fails with one line, without the hint.
Result<Arguments> ParseArguments(const QStringList &args);

}  // namespace korvena::cli
