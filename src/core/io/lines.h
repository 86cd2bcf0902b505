// The catalogue file read line by line: shared by the loader and the
// checker, which must agree on what every line is.
#pragma once

#include <QString>
#include <string_view>

namespace korvena {

/// Characters of a line shown to the user.
inline constexpr qsizetype kNoteTextMax = 80;

/// The catalogue's lines one by one, numbered from 1, without their line
/// ends (LF or CR LF); the last line may lack one.
class LineReader {
public:
    explicit LineReader(std::string_view all) : m_all(all) {}
    bool next(std::string_view &line);
    qint64 number() const { return m_number; }

private:
    std::string_view m_all;
    std::size_t m_pos = 0;
    qint64 m_number = 0;
};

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
