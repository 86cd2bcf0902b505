// The pipe catalogue: records read from the catalogue file and the series
// lists.
#pragma once

#include "core/limits.h"
#include "core/result.h"
#include "core/text/shortstring.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvena {

/// One pipe of the catalogue.
struct Rura {
    ShortString<50> Typ;  ///< series name, SPN suffix included
    double Dz = 0;        ///< outer diameter [mm]
    double Grub = 0;      ///< wall thickness [mm]
    double Dw = 0;        ///< inner diameter [mm], Dz - 2 Grub
    double k = 0;         ///< absolute roughness [mm]
    ShortString<50> Nrkat;
};

/// A line of the catalogue file that the loader stopped at or passed over.
struct CatalogueNote {
    qint64 line = 0;  ///< 1-based line number in the file
    QString text;     ///< the line as read (cut for display)
    QString reason;   ///< Polish, for the user
};

/// How many lines passed over without harm the loader notes at the most.
inline constexpr std::size_t kSkippedNotesMax = 100;

/// What the loader makes of the file's bytes.
struct CatalogueLoad {
    std::array<Rura, kRtabSize> rtab{};
    int32_t rtab_max = -1;     ///< index of the last record; -1 when none
    QStringList entries;       ///< Combo_Typ texts, in file order
    int droppedRecords = 0;    ///< data lines beyond the table's 401
    bool endLineSeen = false;  ///< false when the file ended without "END"
    qint64 lastLine = 0;       ///< 1-based number of the last line read; 0 for no bytes
    /// Lines passed over without harm: empty or blank lines, and lines with
    /// END that are not the end line. At most the first kSkippedNotesMax are
    /// noted.
    std::vector<CatalogueNote> skipped;
    std::optional<CatalogueNote> error;  ///< the line loading stopped at
    /// One message for the user covering error, dropped records and a missing
    /// end line; empty when the file was read cleanly. `fileName` is the
    /// file as the user knows it.
    QString userMessage(const QString &fileName) const;
    /// The note of an empty file or of one without its end line.
    QString endNote(const QString &fileName) const;
    /// The note of the data lines beyond the table's capacity.
    QString tooManyPipesNote(const QString &fileName) const;
    /// Whether a file opened in place of the catalogue in use may replace it.
    /// Refused, so that the one in use stays, when a line stopped the loading
    /// or the file is empty: the reason names `fileName` and says that
    /// `fileInUse` stays. A missing end line or pipes beyond the table are
    /// noted only.
    Status asReplacement(const QString &fileName, const QString &fileInUse) const;
};

/// Reads the catalogue from the file's bytes (Windows-1250, LF or CR LF).
/// Never reads past a line's end or the end of the data. On an error the
/// records before the faulty line are kept and `error` names the line.
/// Errors: a line with a control byte (NUL etc.; a tab is allowed), a series
/// line without its comma or closing quote, a data line with fewer than three
/// commas or without the quotes of its catalogue number, a number field that
/// does not convert. Blank lines are passed over. Data lines beyond the 401st
/// are still checked but not stored (droppedRecords). Without the end line
/// reading stops at the end of the data (endLineSeen false).
CatalogueLoad ParseCatalogue(QByteArrayView bytes);

/// The series list text for a series name ("PE   - ", "PVC - ", the SPN
/// suffix, the closing blank). `name` is the name as the file gives it; the
/// record Typ for the same series is given by SeriesType().
QString SeriesEntryText(const QString &name);

/// The Typ the records of a series carry: the name, with the SPN suffix for
/// SPN-but-not-SDR names.
QString SeriesType(const QString &name);

/// Cuts the series name back out of a list entry: after the first hyphen and
/// the character after it, up to but not including the last character.
QString SeriesNameFromEntry(const QString &entryText);

/// The records of one series, as the diameter list shows them.
struct SeriesRecords {
    std::vector<int> records;  ///< rtab indices, table order; entry n -> records[n-1]
    QStringList diameters;     ///< "dowolna" first, then Dz of each record
};

/// Collects the records whose Typ equals `seriesName` exactly, with their outer
/// diameters in the general format.
SeriesRecords FindSeries(const std::array<Rura, kRtabSize> &rtab, int32_t rtab_max, const QString &seriesName,
                         QChar decimalSeparator);

}  // namespace korvena
