// A row of a results table sized straight from its bytes: the table's
// Windows-1250 has one byte a character, so a row is read, checked, sized
// and its result line written without building a text, by the same rules as
// SizeSection and with the same bytes as the export of its entry.
#pragma once

#include "core/notepad/notepad.h"
#include "core/sizing/seriesindex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvena {

/// Why a row was not sized at all.
enum class RowFault {
    None,           ///< it was sized (and maybe refused, see messages)
    TooLong,        ///< longer than any row of the table
    TooManyFields,  ///< more fields than an entry has: they cannot be told apart
};

/// A row sized: its result line appended to the output.
struct BatchRow {
    bool stored = false;   ///< sized as the window would store it
    QStringList messages;  ///< for a row sized and not stored: why, as the window says it
    RowFault fault = RowFault::None;
    qsizetype fieldCount = 0;  ///< a row not sized: the fields its line has
    /// Where the line's twelve fields begin in the output, and where the last
    /// one ends (its CR LF follows).
    std::array<qsizetype, kFcisFields + 1> fields{};
    /// A row sized through its decoded texts: its entry, which may hold
    /// characters its line writes as '?'.
    std::optional<Fcis> textEntry;
};

/// Sizes the rows of a table over an indexed catalogue, with its decimal
/// separator. Keeps a reference to the index, which must outlive it.
class BatchRowSizer {
public:
    explicit BatchRowSizer(const SeriesIndex &index);

    /// Sizes one line of the table, as split at LF (a CR before the LF is the
    /// line end's), and appends its result line, CR LF included, to `out`:
    /// the bytes AppendTableLineBytes writes for the entry SizeSection stores
    /// or refuses for the line's first six fields (name, series, diameter,
    /// length, flow, loss limit; missing ones empty, further ones not read).
    /// A line of more than twelve fields, or `tooLong` (the line was longer
    /// than any row and `line` is its start), is not sized: it keeps its
    /// inputs and is refused with its fault. An empty line is no row: nothing.
    std::optional<BatchRow> size(QByteArrayView line, bool tooLong, QByteArray &out) const;

    /// The entry of a row `size` wrote into `out`.
    static Fcis entry(QByteArrayView out, const BatchRow &row);

private:
    /// A byte string looked up by its view, without a copy.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ByteMap = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

    /// The bytes a stored entry writes for one series list entry.
    struct Series {
        std::string entry;  ///< the list entry, cut to its field
        const IndexedSeries *indexed = nullptr;
        /// The diameter list's texts, cut to their field; [0] is "dowolna".
        const std::vector<std::string> *diameters = nullptr;
        const ByteMap *diameterEntries = nullptr;
    };
    /// The bytes of one pipe's results that depend on the pipe alone.
    struct Pipe {
        std::string number;     ///< nr_kat
        std::string diameters;  ///< srednice
        std::string roughness;  ///< chropowatosc
    };

    /// A row not sized: its entry of the six fields `f`.
    static BatchRow refused(const std::array<QByteArrayView, 6> &f, RowFault fault, QByteArray &out);
    /// A row sized by SizeSection on the decoded fields `f`.
    BatchRow throughTexts(const std::array<QByteArrayView, 6> &f, QByteArray &out) const;
    /// Writes the line of row.textEntry.
    static BatchRow written(BatchRow row, QByteArray &out);

    const SeriesIndex &m_index;
    char m_separator;
    ByteMap m_entryOf;
    std::vector<Series> m_entries;
    std::vector<std::vector<std::string>> m_diameters;  ///< per IndexedSeries, by its address order
    std::vector<ByteMap> m_diameterEntries;
    std::vector<Pipe> m_pipes;
};

}  // namespace korvena
