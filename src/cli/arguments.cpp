// Reading korvena-cli's command line: subcommand, options with values and
// the positional file names, with a one-line reason for every refusal.
#include "cli/arguments.h"

#include "cli/texts.h"

#include <array>
#include <span>
#include <utility>

namespace korvena::cli {
namespace {

// Exactly one of `field` and `flag` is set in each table entry; readOptions checks `flag` first.
struct Option {
    const char *name;  ///< long form; `shortName` is the one-letter alias
    const char *shortName;
    // A pointer to member, so one loop can fill whichever Arguments field the option names.
    std::optional<QString> Arguments::*field;  ///< an option with a value
    bool Arguments::*flag = nullptr;           ///< else an option without one
};

// size takes neither --format nor --output, so any of them is refused as an unknown option.
constexpr std::array kSizeOptions{
    Option{"--series", nullptr, &Arguments::series},       Option{"--diameter", nullptr, &Arguments::diameter},
    Option{"--length", nullptr, &Arguments::length},       Option{"--flow", nullptr, &Arguments::flow},
    Option{"--max-loss", nullptr, &Arguments::lossLimit},  Option{"--name", nullptr, &Arguments::name},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};
/// series and chart: chart refuses --format, series writes to -o's file.
constexpr std::array kOverviewOptions{
    Option{"--series", nullptr, &Arguments::series},
    Option{"--length", nullptr, &Arguments::length},
    Option{"--flow", nullptr, &Arguments::flow},
    Option{"--max-loss", nullptr, &Arguments::lossLimit},
    Option{"--temperature", nullptr, &Arguments::temperature},
    Option{"--velocity", nullptr, &Arguments::velocity},
    Option{"--format", nullptr, &Arguments::format},
    Option{"--output", "-o", &Arguments::output},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};
// --pdf is given a field here, so it takes a value; it is not a flag.
constexpr std::array kBatchOptions{
    Option{"--output", "-o", &Arguments::output},
    Option{"--pdf", nullptr, &Arguments::pdf},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};
constexpr std::array kProjectOptions{
    Option{"--format", nullptr, &Arguments::format},
    Option{"--output", "-o", &Arguments::output},
    Option{"--pdf", nullptr, &Arguments::pdf},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};
// --check is the only option in these tables without a value.
constexpr std::array kCatalogueOptions{
    Option{"--check", nullptr, nullptr, &Arguments::check},
};

bool isHelp(const QString &a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

// Compares whole names only, so "--flow=3" must be split at '=' before the lookup; returns nullptr
// for an option the command does not take.
const Option *findOption(std::span<const Option> options, const QString &name)
{
    for (const Option &o : options) {
        if (name == QLatin1String(o.name) || (o.shortName && name == QLatin1String(o.shortName)))
            return &o;
    }
    return nullptr;
}

/// Looks through the arguments as the parser will see them, so that a value
/// spelled "--help" (say, a section name) is not taken for the option.
std::optional<Command> helpOrVersion(const QStringList &args, std::span<const Option> options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // After "--" every argument is positional, so a later "--help" is a file name and not a
        // request for help.
        if (a == QLatin1String("--"))
            return std::nullopt;
        if (isHelp(a))
            return Command::Help;
        if (a == QLatin1String("--version"))
            return Command::Version;
        // Only a known option with a value skips the next argument: "--name --help" names a
        // section, while an unknown option skips nothing.
        if (const Option *o = findOption(options, a); o && o->field)
            ++i;  // skip its value
    }
    return std::nullopt;
}

/// The command a first argument names, with the options it takes; a usage
/// error for anything else. Help and version need nothing further.
Result<std::pair<Command, std::span<const Option>>> readCommand(const QString &name)
{
    namespace t = texts::cli;
    if (name == QLatin1String("size"))
        return std::pair{Command::Size, std::span<const Option>(kSizeOptions)};
    if (name == QLatin1String("batch"))
        return std::pair{Command::Batch, std::span<const Option>(kBatchOptions)};
    if (name == QLatin1String("catalogue"))
        return std::pair{Command::Catalogue, std::span<const Option>(kCatalogueOptions)};
    if (name == QLatin1String("series"))
        return std::pair{Command::Series, std::span<const Option>(kOverviewOptions)};
    if (name == QLatin1String("chart"))
        return std::pair{Command::Chart, std::span<const Option>(kOverviewOptions)};
    if (name == QLatin1String("project"))
        return std::pair{Command::Project, std::span<const Option>(kProjectOptions)};
    // Help or version as the first argument needs no command.
    if (isHelp(name))
        return std::pair{Command::Help, std::span<const Option>()};
    if (name == QLatin1String("--version"))
        return std::pair{Command::Version, std::span<const Option>()};
    // Something that looks like an option but comes before any command is reported against the
    // program, not against a command.
    if (name.startsWith(u'-'))
        return Fail(t::kUnknownOption.arg(name, t::kProgram));
    return Fail(t::kUnknownCommand.arg(name));
}

/// Stores each option's value in `out` ("--name value" or "--name=value")
/// and collects the rest, in order, into `positional`; after "--" every
/// argument is positional.
Status readOptions(const QStringList &rest, std::span<const Option> options, const QString &commandName, Arguments &out,
                   QStringList &positional)
{
    namespace t = texts::cli;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString &a = rest[i];
        // A lone "-" counts as positional, as does any argument without a leading dash.
        if (onlyPositional || a == QLatin1String("-") || !a.startsWith(u'-')) {
            positional << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        // Only long options can carry "=value"; "-o=x" stays one name and fails as an unknown
        // option.
        const qsizetype equals = a.startsWith(QLatin1String("--")) ? a.indexOf(u'=') : -1;
        const QString name = equals < 0 ? a : a.left(equals);
        const Option *option = findOption(options, name);
        if (!option)
            return Fail(t::kUnknownOption.arg(name, commandName));
        // A flag takes no "=value" and may be given only once.
        if (option->flag) {
            if (equals >= 0)
                return Fail(t::kOptionTakesNoValue.arg(name));
            if (out.*(option->flag))
                return Fail(t::kOptionRepeated.arg(name));
            out.*(option->flag) = true;
            continue;
        }
        // A value-taking option as the last argument has nothing to take.
        if (equals < 0 && i + 1 >= rest.size())
            return Fail(t::kOptionWithoutValue.arg(name));
        std::optional<QString> &field = out.*(option->field);
        if (field)
            return Fail(t::kOptionRepeated.arg(QLatin1String(option->name)));
        // The next argument is taken as the value even if it starts with a dash, e.g. "--flow -3".
        field = equals >= 0 ? a.mid(equals + 1) : rest[++i];
    }
    return {};
}

/// What each command asks of its options and positional arguments.
Status checkArguments(Arguments &out, const QStringList &positional, const QString &commandName)
{
    namespace t = texts::cli;
    switch (out.command) {
    // chart shares series' option table but refuses --format and needs -o, then falls through to
    // the checks of series and size.
    case Command::Chart:
        if (out.format)
            return Fail(t::kUnknownOption.arg(QStringLiteral("--format"), commandName));
        if (!out.output)
            return Fail(t::kMissingOption.arg(commandName, QStringLiteral("-o")));
        [[fallthrough]];
    case Command::Series:
    case Command::Size:
        if (!positional.isEmpty())
            return Fail(t::kExtraArgument.arg(positional.front()));
        // --series, --length and --flow are required for chart, series and size; the first one
        // missing is reported.
        for (const auto &[field, name] :
             {std::pair{&Arguments::series, "--series"}, std::pair{&Arguments::length, "--length"},
              std::pair{&Arguments::flow, "--flow"}}) {
            if (!(out.*field))
                return Fail(t::kMissingOption.arg(commandName, QLatin1String(name)));
        }
        break;
    case Command::Batch:
    case Command::Project:
        // batch and project take exactly one positional argument, the input file.
        if (positional.isEmpty())
            return Fail(out.command == Command::Batch ? t::kMissingInput : t::kMissingProject);
        if (positional.size() > 1)
            return Fail(t::kExtraArgument.arg(positional[1]));
        out.input = positional.front();
        break;
    case Command::Catalogue:
        if (positional.size() > 1)
            return Fail(t::kExtraArgument.arg(positional[1]));
        // The only way catalogue's file is set, since its table has no --catalogue option.
        if (!positional.isEmpty())
            out.catalogue = positional.front();
        break;
    case Command::Help:
    case Command::Version:
        break;
    }
    return {};
}

}  // namespace

Result<Arguments> ParseArguments(const QStringList &args)
{
    Arguments out;
    // `args` begins with the command name; the program's own name must not be in the list.
    if (args.isEmpty())
        return Fail(texts::cli::kMissingCommand);

    const QString &commandName = args.front();
    const auto command = readCommand(commandName);
    if (!command)
        return command.failure();
    const auto [kind, options] = *command;
    out.command = kind;
    if (kind == Command::Help || kind == Command::Version)
        return out;

    const QStringList rest = args.mid(1);
    // Help or version anywhere before "--" wins over every other error, e.g. "size --bogus --help"
    // gives Help.
    if (const auto p = helpOrVersion(rest, options)) {
        out.command = *p;
        return out;
    }
    QStringList positional;
    if (const Status read = readOptions(rest, options, commandName, out, positional); !read)
        return read.failure();
    if (const Status checked = checkArguments(out, positional, commandName); !checked)
        return checked.failure();
    return out;
}

}  // namespace korvena::cli
