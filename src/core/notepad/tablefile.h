// Reading back a results table the export wrote, so that a notepad kept in
// a file can be worked on again.
#pragma once

#include "core/notepad/notepad.h"
#include "core/result.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace korvena {

/// Why a table file is refused, and the line that tells.
struct TableFault {
    qint64 line = 0;  ///< 1-based
    QString message;  ///< the reason (Polish)
};

/// A table file read back: its rows as entries in file order, or why it is
/// refused.
using TableRead = Result<std::vector<Fcis>, TableFault>;

/// Reads the bytes the export writes (TableBytes): Windows-1250, the header
/// line, then one line of twelve ';'-separated fields per entry, each line
/// ended by CR LF. A line ended by LF alone, and a last line without its
/// end, are taken too; empty lines at the end are passed over. Refused, with
/// the first faulty line: a first line that is not the header, more rows
/// than the notepad holds, a row of more or fewer than twelve fields, a field
/// longer than its capacity (quoted, a long one cut), a control character (a tab is allowed) or a
/// byte the code page leaves undefined. The entries of a table the export
/// wrote give the same bytes when exported again.
TableRead ParseTable(QByteArrayView bytes);

/// Whether `line`, a table's first line as split at LF, is the header
/// followed by more lines ended by CR alone (a text saved the old Mac way).
bool CrOnlyLines(QByteArrayView line);

/// The longest row of the table an entry can give, line end not counted:
/// every field full and the separators between them.
qsizetype TableLineMax();

}  // namespace korvena
