// korvena-cli batch, streaming: the table is read in pieces, each row sized
// over the indexed catalogue as soon as its line is complete, and its result
// line written out with the others of its piece. The bytes written are those
// of the export of all rows at once.
#include "cli/batch.h"

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/pdf.h"
#include "cli/texts.h"
#include "core/io/fileerrors.h"
#include "core/io/lines.h"
#include "core/io/savefile.h"
#include "core/io/userfiles.h"
#include "core/notepad/notepad.h"
#include "core/notepad/tablefile.h"
#include "core/print/sheets.h"
#include "core/sizing/batchrow.h"
#include "core/sizing/seriesindex.h"
#include "core/text/bytekinds.h"
#include "core/text/codepage.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QFile>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace korvena::cli {
namespace {

namespace t = texts::cli;

/// The pieces the output is written in.
constexpr qsizetype kPiece = 1 << 16;
/// Messages are passed on to standard error once they hold this many characters.
constexpr qsizetype kMessagesPiece = 1 << 14;

/// The table to read: a file or standard input.
class InputFile {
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

    QFile &device() { return m_file; }

    /// Why reading failed, once `lines` stopped on an error.
    std::optional<QString> error(const StreamLineReader &lines) const
    {
        if (lines.error() == 0)
            return std::nullopt;
        return texts::kCannotRead.arg(m_name, FileErrorReason(lines.error()));
    }

private:
    QString m_name;
    QFile m_file;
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
    Rows(const CatalogueLoad &catalogue, StreamLineReader &lines, TableOutput &output)
        : m_index(catalogue, DecimalSeparator()), m_sizer(m_index), m_lines(lines), m_output(output)
    {}

    /// Sizes the next row, writes its line and messages and gives its entry
    /// where asked; false at the end of the input.
    bool next(Fcis *entry = nullptr)
    {
        while (const auto read = m_lines.next()) {
            ++m_lineNumber;
            // Rows are numbered by their line in the file, which is also their
            // row number in a spreadsheet; empty lines are no rows.
            const std::optional<BatchRow> row = m_sizer.size(read->text, read->tooLong, m_output.bytes());
            if (!row)
                continue;
            if (row->fault == RowFault::TooLong)
                addMessages({t::kRowTooLong.arg(TableLineMax())});
            else if (row->fault == RowFault::TooManyFields)
                addMessages({t::kRowTooManyFields.arg(row->fieldCount).arg(kFcisFields)});
            else if (!row->stored)
                addMessages(row->messages);
            m_rejected = m_rejected || !row->stored;
            if (entry)
                *entry = BatchRowSizer::entry(m_output.bytes(), *row);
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
    void addMessages(const QStringList &messages)
    {
        const QString prefix = t::kRowPrefix.arg(m_lineNumber);
        for (const QString &k : messages)
            m_messages += prefix + OneLine(k) + u'\n';
        if (m_messages.size() >= kMessagesPiece)
            flushMessages();
    }

    SeriesIndex m_index;
    BatchRowSizer m_sizer;
    StreamLineReader &m_lines;
    TableOutput &m_output;
    qint64 m_lineNumber = 1;  // the header's
    bool m_rejected = false;
    QString m_messages;
};

}  // namespace

int SizeTable(const CatalogueLoad &catalogue, const Arguments &a)
{
    InputFile input;
    if (const Status opened = input.open(*a.input); !opened)
        return ReportRefusal(opened.error());
    // A row and its CR.
    StreamLineReader lines(input.device(), TableLineMax() + 1);
    // Line 1 must be the export's header.
    static const QByteArray header = cp1250::encode(TableHeader());
    const auto first = lines.next();
    if (!first)
        return ReportRefusal(*input.error(lines));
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
    if (a.pdf) {
        printed = SaveTablePdf(*a.pdf, [&](std::vector<Fcis> &sheet) {
            Fcis entry;
            while (sheet.size() < static_cast<size_t>(kRowsPerSheet) && rows.next(&entry))
                sheet.push_back(entry);
        });
    }
    // The rows the print did not take (all of them without --pdf, the rest
    // when it failed).
    while (rows.next()) {}
    rows.flushMessages();

    int code = rows.rejected() ? kExitRefused : kExitOk;
    if (const auto error = input.error(lines)) {
        // As when the table was read whole: no result table of a part of it.
        WriteError(*error + u'\n');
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
