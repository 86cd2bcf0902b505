/*
 * Finds the bytes of a file that rule out Windows-1250 text: a control byte, or text that decodes
 * cleanly only as UTF-8.
 */
#include "core/text/bytekinds.h"

#include <QStringDecoder>
#include <algorithm>

namespace korvena {

int FirstControlByte(QByteArrayView bytes)
{
    for (const char ch : bytes) {
        if (const auto b = static_cast<unsigned char>(ch); IsControlByte(b))
            return b;
    }
    return -1;
}

bool IsUtf8BeyondAscii(QByteArrayView bytes)
{
    // Pure ASCII also decodes as UTF-8, but it reads the same in Windows-1250, so it returns false
    // before any decoding.
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

}  // namespace korvena
