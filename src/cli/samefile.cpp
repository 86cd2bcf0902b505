#include "cli/samefile.h"

#include "cli/texts.h"
#include "core/catalogue/location.h"
#include "core/io/samefile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvena::cli {
namespace {

namespace t = texts::cli;

/// One file the command reads or writes, as the messages name it.
struct Named {
    QString role;
    FileIdentity file;
};

/// A standard stream, when it is a regular file (a terminal or a pipe is no
/// file to lose).
std::optional<Named> stream(int fd, const QString &role)
{
    struct stat s {};
    if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    return Named{role, IdentifyOpenFile(s.st_dev, s.st_ino)};
}

Named file(const QString &path, const QString &role)
{
    return Named{role.arg(path), IdentifyFile(path)};
}

}  // namespace

Status CheckOutputsApart(const Arguments &a)
{
    std::vector<Named> inputs;
    std::vector<Named> outputs;
    if (a.input) {
        if (*a.input == QLatin1String("-")) {
            if (auto in = stream(STDIN_FILENO, t::kRoleStdin))
                inputs.push_back(*in);
        } else {
            inputs.push_back(file(*a.input, a.command == Command::Project ? t::kRoleProject : t::kRoleInput));
        }
    }
    if (const auto catalogue = a.catalogue ? a.catalogue : FindCatalogue())
        inputs.push_back(file(*catalogue, t::kRoleCatalogue));
    if (a.output && *a.output != QLatin1String("-")) {
        outputs.push_back(file(*a.output, t::kRoleOutput));
    } else if (a.command != Command::Chart) {
        if (auto out = stream(STDOUT_FILENO, t::kRoleStdout))
            outputs.push_back(*out);
    }
    if (a.pdf)
        outputs.push_back(file(*a.pdf, t::kRolePdf));

    for (size_t n = 0; n < outputs.size(); ++n) {
        // A file not there yet is no input: an input is compared only when it
        // exists (and same() then matches only an output that exists too).
        for (const Named &in : inputs) {
            if (in.file.exists && SameFile(outputs[n].file, in.file))
                return Fail(t::kSameFile.arg(outputs[n].role, in.role));
        }
        for (size_t m = n + 1; m < outputs.size(); ++m) {
            if (SameFile(outputs[n].file, outputs[m].file))
                return Fail(t::kSameFile.arg(outputs[n].role, outputs[m].role));
        }
    }
    return {};
}

}  // namespace korvena::cli
