/*
 * Encodes each line with cp1250::encode and puts CR LF after it; an empty list gives empty bytes.
 */
#include "core/io/textbytes.h"

#include "core/text/codepage.h"

namespace korvena {

QByteArray TextBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1250::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace korvena
