// korvena-cli batch, streaming: the table is read in pieces, each row sized
// over the indexed catalogue as soon as its line is complete, and its result
// line written out with the others of its piece. The bytes written are those
// of the export of all rows at once.
#include "cli/batch.h"

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/pdf.h"
#include "core/catalogue/codepage.h"
#include "core/catalogue/numbers.h"
#include "core/excerpt.h"
#include "core/messages.h"
#include "core/notepad/fileerrors.h"
#include "core/notepad/notepad.h"
#include "core/notepad/tablefile.h"
#include "core/notepad/userfiles.h"
#include "core/print/sheets.h"
#include "core/sizing/section.h"
#include "core/sizing/seriesindex.h"
#include "core/text/bytekinds.h"
#include "platform/savefile.h"

#include <QFile>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace korvena::cli {
namespace {

namespace t = texts::cli;

/// The pieces the input is read in and the output written in.
constexpr qsizetype kPiece = 1 << 16;
/// Messages are passed on to standard error once they hold this many characters.
constexpr qsizetype kMessagesPiece = 1 << 14;

/// A line of the input without its LF; a line longer than any row of the
/// table holds only its start.
struct InputLine {
    QByteArrayView text;
    bool tooLong = false;
};

/// The input's lines one by one; read a piece at a time, so that no line
/// costs more than the longest row of the table.
class LineReader {
public:
    /// Opens `path` ("-": standard input); a failure is the reason, as the
    /// other commands word it.
    Status open(const QString &path)
    {
        m_name = path;
        if (path == QLatin1String("-")) {
            if (!m_file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
                return Fail(texts::kCannotRead.arg(path, FileErrorReason(errno)));
            return {};
        }
        Result<FileHandle> opened = OpenUserFile(path);
        if (!opened)
            return Fail(ReadFailureText(opened.failure(), path));
        if (!m_file.open(opened->get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
            return Fail(texts::kCannotRead.arg(path, FileErrorReason(EIO)));
        opened->release();  // the QFile closes it now
        return {};
    }

    /// The next line (its text valid until the next call), or nothing at the
    /// end of the input or on a read error (then error() is set). As the
    /// whole input split at every LF: after a final LF comes one empty line.
    std::optional<InputLine> next()
    {
        for (;;) {
            const qsizetype nl = m_buffer.indexOf('\n', m_pos);
            if (nl >= 0) {
                const InputLine line = bounded(nl - m_pos);
                m_pos = nl + 1;
                return line;
            }
            if (m_end) {
                if (m_pos > m_buffer.size())
                    return std::nullopt;
                const InputLine line = bounded(m_buffer.size() - m_pos);
                m_pos = m_buffer.size() + 1;  // the last line is given once
                return line;
            }
            if (m_buffer.size() - m_pos > kLineMax)
                return skipLongLine();
            if (!readPiece())
                return std::nullopt;
        }
    }

    const std::optional<QString> &error() const { return m_error; }

private:
    /// A row and its CR.
    const qsizetype kLineMax = TableLineMax() + 1;

    InputLine bounded(qsizetype length) const
    {
        return {QByteArrayView(m_buffer.constData() + m_pos, std::min(length, kLineMax)), length > kLineMax};
    }

    /// Keeps the unfinished line and reads the next piece after it; false
    /// on a read error.
    bool readPiece()
    {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + kPiece);
        const qint64 n = m_file.read(m_buffer.data() + kept, kPiece);
        m_buffer.resize(kept + std::max<qint64>(n, 0));
        if (n < 0) {
            m_error = texts::kCannotRead.arg(m_name, FileErrorReason(errno));
            return false;
        }
        m_end = n == 0;
        return true;
    }

    /// The start of a line too long for a row; the rest of it up to its LF
    /// is read and dropped.
    std::optional<InputLine> skipLongLine()
    {
        m_longStart = m_buffer.sliced(m_pos, kLineMax);
        m_buffer.clear();
        m_pos = 0;
        for (;;) {
            if (!readPiece())
                return std::nullopt;
            const qsizetype nl = m_buffer.indexOf('\n');
            if (nl >= 0 || m_end) {
                m_pos = nl >= 0 ? nl + 1 : m_buffer.size() + 1;
                return InputLine{m_longStart, true};
            }
            m_buffer.clear();
        }
    }

    QString m_name;
    QFile m_file;
    QByteArray m_buffer;
    QByteArray m_longStart;
    qsizetype m_pos = 0;
    bool m_end = false;
    std::optional<QString> m_error;
};

/// Where the result table goes: standard output or the -o file, a piece at
/// a time. A failure is kept and reported after the rows' messages, as when
/// the table was written whole at the end.
class TableOutput {
public:
    explicit TableOutput(const std::optional<QString> &path)
    {
        if (path && *path != QLatin1String("-"))
            m_file = std::make_unique<UserFileWriter>(*path);
        m_bytes.reserve(kPiece + 4096);
    }

    QByteArray &bytes() { return m_bytes; }

    /// Passes the bytes on once they fill a piece.
    void maybeFlush()
    {
        if (m_bytes.size() >= kPiece)
            flush();
    }

    /// Leaves the -o file as it was: the table could not be read whole.
    void abandon() { m_file.reset(); }

    /// Writes out what is left; the reason of a failure, for standard error.
    Status finish()
    {
        flush();
        if (m_file) {
            if (const Status committed = m_file->commit(); !committed)
                return Fail(AsLines(committed.error()));
            return {};
        }
        if (m_stdoutFailed)
            return Fail(t::kCannotWrite);
        return {};
    }

private:
    void flush()
    {
        if (m_file)
            m_file->write(m_bytes);
        else if (!m_stdoutFailed && !m_bytes.isEmpty())
            m_stdoutFailed = !WriteBytes(m_bytes);
        m_bytes.resize(0);  // keeps its room for the next piece
    }

    std::unique_ptr<UserFileWriter> m_file;
    bool m_stdoutFailed = false;
    QByteArray m_bytes;
};

/// What the first line says when it is not the export's header.
QString HeaderFault(QByteArrayView line, const QString &name)
{
    if (IsUtf8BeyondAscii(line))
        return t::kTableUtf8.arg(name);
    if (CrOnlyLines(line))
        return t::kTableCrOnly.arg(name);
    if (line.contains(',') && !line.contains(';'))
        return t::kTableCommas.arg(name);
    constexpr qsizetype kShown = 80;
    const QString text = Excerpt(cp1250::decode(line.first(std::min(line.size(), kShown + 1))), kShown);
    return t::kTableNoHeader.arg(name, text, TableHeader());
}

/// The rows of the table, sized one by one.
class Rows {
public:
    Rows(const CatalogueLoad &catalogue, LineReader &lines, TableOutput &output)
        : m_index(catalogue, DecimalSeparator()), m_lines(lines), m_output(output)
    {}

    /// Sizes the next row, writes its line and messages and gives its entry;
    /// false at the end of the input.
    bool next(Fcis &entry)
    {
        while (const auto read = m_lines.next()) {
            ++m_lineNumber;
            QByteArrayView line = read->text;
            if (line.endsWith('\r') && !read->tooLong)
                line.chop(1);
            // Rows are numbered by their line in the file, which is also their
            // row number in a spreadsheet; empty lines are no rows.
            if (line.isEmpty())
                continue;
            const int fields = static_cast<int>(line.count(';')) + 1;
            if (read->tooLong) {
                entry = refusedRow(line, t::kRowTooLong.arg(TableLineMax()));
            } else if (fields > kFcisFields) {
                entry = refusedRow(line, t::kRowTooManyFields.arg(fields).arg(kFcisFields));
            } else {
                const SectionOutcome result = SizeSection(m_index, inputsOf(line));
                entry = result.entry();
                if (!result.stored) {
                    m_rejected = true;
                    addMessages(result.messages);
                }
            }
            AppendTableLineBytes(m_output.bytes(), entry);
            m_output.maybeFlush();
            return true;
        }
        return false;
    }

    bool rejected() const { return m_rejected; }

    /// Passes the messages kept on to standard error.
    void flushMessages()
    {
        if (!m_messages.isEmpty())
            WriteError(m_messages);
        m_messages.clear();
    }

private:
    /// A table line split as the export joins it; missing trailing fields
    /// are empty. Split on its bytes: ';' is the one byte of the code page
    /// that decodes to ';'.
    static SectionInputs inputsOf(QByteArrayView line)
    {
        QString f[6];
        qsizetype from = 0;
        for (QString &field : f) {
            if (from > line.size())
                break;
            qsizetype end = line.indexOf(';', from);
            if (end < 0)
                end = line.size();
            field = cp1250::decode(line.sliced(from, end - from));
            from = end + 1;
        }
        return {f[1], f[2], f[3], f[4], f[5], f[0]};
    }

    /// A row with a field too many, or too long to be a row, is not sized:
    /// its fields cannot be told apart. It keeps its first six fields (of
    /// the start of a long line), as a refused row does.
    Fcis refusedRow(QByteArrayView line, const QString &reason)
    {
        m_rejected = true;
        addMessages({reason});
        const SectionInputs in = inputsOf(line);
        return NewEntry(RefusedRowInputs({in.name, in.series, in.diameter.isEmpty() ? texts::kAnyDiameter : in.diameter,
                                          in.length, in.flow, in.lossLimit}),
                        {});
    }

    void addMessages(const QStringList &messages)
    {
        const QString prefix = t::kRowPrefix.arg(m_lineNumber);
        for (const QString &k : messages)
            m_messages += prefix + OneLine(k) + u'\n';
        if (m_messages.size() >= kMessagesPiece)
            flushMessages();
    }

    SeriesIndex m_index;
    LineReader &m_lines;
    TableOutput &m_output;
    qint64 m_lineNumber = 1;  // the header's
    bool m_rejected = false;
    QString m_messages;
};

}  // namespace

int SizeTable(const CatalogueLoad &catalogue, const Arguments &a)
{
    LineReader lines;
    if (const Status opened = lines.open(*a.input); !opened)
        return ReportRefusal(opened.error());
    // Line 1 must be the export's header.
    static const QByteArray header = cp1250::encode(TableHeader());
    const auto first = lines.next();
    if (!first)
        return ReportRefusal(*lines.error());
    QByteArrayView firstLine = first->text;
    if (firstLine.endsWith('\r'))
        firstLine.chop(1);
    if (firstLine != header)
        return ReportRefusal(AsLines(HeaderFault(firstLine, *a.input)));

    TableOutput output(a.output);
    output.bytes() += header;
    output.bytes() += "\r\n";
    Rows rows(catalogue, lines, output);
    Status printed;
    Fcis entry;
    if (a.pdf) {
        printed = SaveTablePdf(*a.pdf, [&](std::vector<Fcis> &sheet) {
            while (sheet.size() < static_cast<size_t>(kRowsPerSheet) && rows.next(entry))
                sheet.push_back(entry);
        });
    }
    // The rows the print did not take (all of them without --pdf, the rest
    // when it failed).
    while (rows.next(entry)) {}
    rows.flushMessages();

    int code = rows.rejected() ? kExitRefused : kExitOk;
    if (lines.error()) {
        // As when the table was read whole: no result table of a part of it.
        WriteError(*lines.error() + u'\n');
        output.abandon();
        code = kExitRefused;
    }
    if (const Status written = output.finish(); !written)
        code = ReportRefusal(written.error());
    if (!printed)
        code = ReportRefusal(AsLines(printed.error()));
    return code;
}

}  // namespace korvena::cli
