// The subcommands size, batch and catalogue of korvena-cli; each returns the exit status.
#pragma once

#include "cli/arguments.h"
#include "core/catalogue/catalogue.h"
#include "core/result.h"

#include <optional>

namespace korvena::cli {

/// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  ///< a refusal, a rejected row, a faulty or unreadable file
inline constexpr int kExitUsage = 2;    ///< the command line cannot be run
/// project: computed and written, but the pressure available at the
/// connection does not cover the head the project needs.
inline constexpr int kExitShortfall = 3;

/// A usage error on standard error, with the hint; kExitUsage.
int ReportUsage(const QString &description);
/// A refusal's reason on standard error, as a line; kExitRefused.
int ReportRefusal(const QString &reason);
/// Notes that do not stop the command on standard error, as a line; none
/// when `notes` is empty.
void WriteNotes(const QString &notes);

/// The --format of series and project: text (the default), csv or json; a
/// usage error's description for any other.
Result<QString> ReadFormat(const std::optional<QString> &format);

/// Writes `bytes` into the file `output` (through the checked save: an old
/// file is kept whole when the write fails), or to standard output when there
/// is none or it is "-"; kExitOk, or the refusal's status after its reason.
int WriteOutput(const std::optional<QString> &output, const QByteArray &bytes);

/// A file that could not be opened or read, as the command line words it:
/// one that is not there is named with the program's name.
QString ReadFailureText(const Failure &failure, const QString &path);

/// The catalogue for sizing, with the notes on it for standard error (as
/// terminal lines; empty when there are none).
struct CatalogueForSizing {
    CatalogueLoad catalogue;
    QString notes;
};

/// The catalogue for sizing. A file the loader stopped in, or one with more
/// pipes than the table holds, is refused: a search over part of a series
/// could report another pipe than the whole series gives. A missing end line
/// (the whole file was read) is only noted.
Result<CatalogueForSizing> LoadCatalogueForSizing(const std::optional<QString> &path);

int Size(const Arguments &a);
int Batch(const Arguments &a);
int Catalogue(const Arguments &a);

}  // namespace korvena::cli
