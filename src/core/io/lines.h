// Files read line by line and lines split into fields: the catalogue (its
// loader and its checker, which must agree on what every line is), the
// results table read back and the batch's rows, from memory or streamed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

class QIODevice;

namespace korvena {

/// Characters of a line shown to the user.
inline constexpr qsizetype kNoteTextMax = 80;

/// The lines of bytes in memory one by one, numbered from 1, without their
/// line ends (LF or CR LF); the last line may lack one.
class LineReader {
public:
    explicit LineReader(std::string_view all) : m_all(all) {}
    explicit LineReader(QByteArrayView all) : m_all(all.data(), static_cast<std::size_t>(all.size())) {}
    bool next(std::string_view &line);
    qint64 number() const { return m_number; }

private:
    std::string_view m_all;
    std::size_t m_pos = 0;
    qint64 m_number = 0;
};

/// A line of a stream without its LF; a line longer than the reader's
/// longest holds only its start.
struct StreamLine {
    QByteArrayView text;
    bool tooLong = false;
};

/// The lines of a stream one by one, read a piece at a time, so that no
/// line costs more than `lineMax` bytes (and a piece) however long it is.
/// As the whole stream split at every LF: a CR before it stays, and after a
/// final LF comes one empty line.
class StreamLineReader {
public:
    StreamLineReader(QIODevice &device, qsizetype lineMax);

    /// The next line (its text valid until the next call), or nothing at the
    /// end of the stream or on a read error (then error() is set).
    std::optional<StreamLine> next();

    /// The errno of a failed read; 0 while none failed.
    int error() const { return m_error; }

private:
    StreamLine bounded(qsizetype length) const;
    bool readPiece();
    std::optional<StreamLine> skipLongLine();

    QIODevice &m_device;
    qsizetype m_lineMax;
    QByteArray m_buffer;
    QByteArray m_longStart;
    qsizetype m_pos = 0;
    bool m_end = false;
    int m_error = 0;
};

/// Splits a line at ';', as a results table joins its fields: the first
/// fields go to `fields`, those the line lacks are empty. Gives the number
/// of fields the line has.
qsizetype SplitFields(QByteArrayView line, std::span<QByteArrayView> fields);

/// The fields of a data line: Dz, Grub and k as numbers, and the catalogue
/// number's bytes.
struct DataLine {
    double Dz = 0;
    double Grub = 0;
    double k = 0;
    std::string_view Nrkat;
};

enum class LineKind {
    Blank,     ///< empty or only blanks: passed over
    Series,    ///< "RURTYP","name"; `text` is the name
    EndLine,   ///< exactly "END": the end of the catalogue
    OtherEnd,  ///< another line with END in it: passed over
    Data,      ///< a pipe; `data` holds its fields
    Fault,     ///< a line that cannot be read; `text` is the reason
};

struct LineRead {
    LineKind kind = LineKind::Blank;
    QString text;
    DataLine data;
    /// Series and Data: the bytes of the name or of the catalogue number, and
    /// the character after the comma that is passed over as their opening
    /// quote (whatever it is).
    std::string_view quoted;
    char opening = '"';
};

/// What one line of the catalogue file (without its line end) is.
LineRead ReadLine(std::string_view line);

/// Text of (part of) a line for a message: decoded, control characters made
/// visible, cut with an ellipsis after `max` characters.
QString ForDisplay(std::string_view bytes, qsizetype max);

}  // namespace korvena
