// Windows-1250, the code page of every file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace korvena::cp1250 {

/// Bytes of the code page to text. Bytes the code page leaves undefined
/// come out as U+FFFD.
QString decode(QByteArrayView bytes);

/// Text to bytes of the code page, one byte per character. A character the
/// code page cannot hold becomes '?'; callers that must not lose text check
/// canEncode() first.
QByteArray encode(const QString &text);

/// The same bytes as encode(text), appended to `out`.
void appendEncoded(QByteArray &out, QStringView text);

/// Writes encode(text)'s bytes at `dst`, which has room for text.size()
/// bytes, and returns the end of what it wrote (a surrogate pair takes one).
char *encodeInto(char *dst, QStringView text);

/// True when every byte stands for a character of the code page: exactly
/// when canEncode(decode(bytes)).
bool definesAll(QByteArrayView bytes);

/// True when every character of text has a byte in the code page.
bool canEncode(QStringView text);

}  // namespace korvena::cp1250
