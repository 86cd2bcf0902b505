// What the bytes of a file the user gives are: the rules that tell a line
// that cannot be text, and a text saved in UTF-8 where Windows-1250 belongs.
#pragma once

#include <QByteArrayView>

namespace korvena {

/// A byte no line of text may hold: a control character other than a tab,
/// or DEL.
constexpr bool IsControlByte(unsigned char b)
{
    return (b < 0x20 && b != '\t') || b == 0x7F;
}

/// The first control byte of `bytes` (IsControlByte), or -1.
int FirstControlByte(QByteArrayView bytes);

/// Whether `bytes` have a byte beyond ASCII and are valid UTF-8 throughout:
/// Polish letters saved in UTF-8.
bool IsUtf8BeyondAscii(QByteArrayView bytes);

}  // namespace korvena
