// Reading korvena-cli's command line: subcommand, options with values and
// the positional file names, with a one-line reason for every refusal.
#include "cli/arguments.h"

#include "cli/texts.h"

#include <array>
#include <span>

namespace korvena::cli {
namespace {

struct Option {
    const char *name;  ///< long form; `shortName` is the one-letter alias
    const char *shortName;
    std::optional<QString> Arguments::*field;
};

constexpr std::array kSizeOptions{
    Option{"--series", nullptr, &Arguments::series},       Option{"--diameter", nullptr, &Arguments::diameter},
    Option{"--length", nullptr, &Arguments::length},     Option{"--flow", nullptr, &Arguments::flow},
    Option{"--max-loss", nullptr, &Arguments::lossLimit}, Option{"--name", nullptr, &Arguments::name},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};
constexpr std::array kBatchOptions{
    Option{"--output", "-o", &Arguments::output},
    Option{"--pdf", nullptr, &Arguments::pdf},
    Option{"--catalogue", nullptr, &Arguments::catalogue},
};

bool isHelp(const QString &a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

/// Looks through the arguments as the parser will see them, so that a value
/// spelled "--help" (say, a section name) is not taken for the option.
std::optional<Command> helpOrVersion(const QStringList &args, std::span<const Option> options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--"))
            return std::nullopt;
        if (isHelp(a))
            return Command::Help;
        if (a == QLatin1String("--version"))
            return Command::Version;
        for (const Option &o : options) {
            if (a == QLatin1String(o.name) || (o.shortName && a == QLatin1String(o.shortName)))
                ++i;  // skip its value
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<Arguments, UsageError> ParseArguments(const QStringList &args)
{
    namespace t = texts::cli;
    Arguments out;
    if (args.isEmpty())
        return UsageError{t::kMissingCommand};

    const QString &commandName = args.front();
    std::span<const Option> options;
    if (commandName == QLatin1String("size")) {
        out.command = Command::Size;
        options = kSizeOptions;
    } else if (commandName == QLatin1String("batch")) {
        out.command = Command::Batch;
        options = kBatchOptions;
    } else if (commandName == QLatin1String("catalogue")) {
        out.command = Command::Catalogue;
    } else if (isHelp(commandName)) {
        out.command = Command::Help;
        return out;
    } else if (commandName == QLatin1String("--version")) {
        out.command = Command::Version;
        return out;
    } else if (commandName.startsWith(u'-')) {
        return UsageError{t::kUnknownOption.arg(commandName, t::kProgram)};
    } else {
        return UsageError{t::kUnknownCommand.arg(commandName)};
    }

    const QStringList rest = args.mid(1);
    if (const auto p = helpOrVersion(rest, options)) {
        out.command = *p;
        return out;
    }

    QStringList positional;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString &a = rest[i];
        if (onlyPositional || a == QLatin1String("-") || !a.startsWith(u'-')) {
            positional << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        const qsizetype equals = a.startsWith(QLatin1String("--")) ? a.indexOf(u'=') : -1;
        const QString name = equals < 0 ? a : a.left(equals);
        const Option *option = nullptr;
        for (const Option &o : options) {
            if (name == QLatin1String(o.name) || (o.shortName && name == QLatin1String(o.shortName)))
                option = &o;
        }
        if (!option)
            return UsageError{t::kUnknownOption.arg(name, commandName)};
        QString value;
        if (equals >= 0) {
            value = a.mid(equals + 1);
        } else if (i + 1 < rest.size()) {
            value = rest[++i];
        } else {
            return UsageError{t::kOptionWithoutValue.arg(name)};
        }
        std::optional<QString> &field = out.*(option->field);
        if (field)
            return UsageError{t::kOptionRepeated.arg(QLatin1String(option->name))};
        field = value;
    }

    switch (out.command) {
    case Command::Size:
        if (!positional.isEmpty())
            return UsageError{t::kExtraArgument.arg(positional.front())};
        for (const auto &[field, name] : {std::pair{&Arguments::series, "--series"},
                                          std::pair{&Arguments::length, "--length"},
                                          std::pair{&Arguments::flow, "--flow"}}) {
            if (!(out.*field))
                return UsageError{t::kMissingOption.arg(commandName, QLatin1String(name))};
        }
        break;
    case Command::Batch:
        if (positional.isEmpty())
            return UsageError{t::kMissingInput};
        if (positional.size() > 1)
            return UsageError{t::kExtraArgument.arg(positional[1])};
        out.input = positional.front();
        break;
    case Command::Catalogue:
        if (positional.size() > 1)
            return UsageError{t::kExtraArgument.arg(positional[1])};
        if (!positional.isEmpty())
            out.catalogue = positional.front();
        break;
    case Command::Help:
    case Command::Version:
        break;
    }
    return out;
}

}  // namespace korvena::cli
