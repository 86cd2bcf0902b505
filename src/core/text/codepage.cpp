// Windows-1250 <-> text through tables built once from Qt's ICU-backed
// converters, which stay the source of truth: the 256 characters of the
// bytes come from the decoder, and each of them is checked to encode back
// to its byte through the encoder. Encoding and the "can it be encoded" test
// use the inverse of the byte table, so the three functions agree on every
// character by construction. ASCII (bytes and characters below 0x80, which
// the code page keeps as they are) takes a fast path.
#include "core/text/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvena::cp1250 {
namespace {

/// No byte for this character.
constexpr std::uint16_t kNone = 0xFFFF;
/// No block of characters for this high byte.
constexpr std::uint8_t kNoBlock = 0xFF;

struct Table {
    std::array<char16_t, 256> toUnicode{};
    /// The inverse, one block of 256 characters for each high byte that has
    /// any character of the code page (five blocks: Latin-1, Latin
    /// Extended-A, the spacing modifiers, punctuation and the letterlike
    /// symbols); kNoBlock where there is none.
    std::array<std::uint8_t, 256> blockOf{};
    std::vector<std::array<std::uint16_t, 256>> blocks;

    /// The byte of `c`, or kNone.
    std::uint16_t byteOf(char16_t c) const
    {
        const std::uint8_t block = blockOf[c >> 8];
        return block == kNoBlock ? kNone : blocks[block][c & 0xFF];
    }
};

// The five bytes the code page leaves undefined. ICU hands them back as the
// C1 controls U+0081 etc. (as Windows does); we promise U+FFFD instead, so
// that no control character reaches a record or a window.
constexpr std::array<unsigned char, 5> kUndefined = {0x81, 0x83, 0x88, 0x90, 0x98};

Table BuildTable()
{
    Table t;
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    if (!decoder.isValid() || !encoder.isValid()) {
        // Qt without ICU: nothing sensible can be read or written. Fail loudly
        // rather than corrupt Polish text silently.
        qFatal("korvena: the Windows-1250 converter is not available (Qt built without ICU?)");
    }
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        t.toUnicode[b] = s.size() == 1 ? s.at(0).unicode() : char16_t(0xFFFD);
    }
    for (unsigned char b : kUndefined)
        t.toUnicode[b] = 0xFFFD;
    t.blockOf.fill(kNoBlock);
    for (int b = 0; b < 256; ++b) {
        const char16_t c = t.toUnicode[b];
        if (c == 0xFFFD)
            continue;
        // The decoder's character must be the encoder's for this byte.
        const QByteArray back = encoder.encode(QStringView(&c, 1));
        if (back.size() != 1 || static_cast<unsigned char>(back[0]) != b)
            qFatal("korvena: the Windows-1250 converter does not encode U+%04X back to byte %02X", unsigned(c),
                   unsigned(b));
        // The fast paths take ASCII as it is.
        if (b < 0x80 && c != b)
            qFatal("korvena: the Windows-1250 converter does not keep ASCII byte %02X", unsigned(b));
        if (t.blockOf[c >> 8] == kNoBlock) {
            t.blockOf[c >> 8] = static_cast<std::uint8_t>(t.blocks.size());
            std::array<std::uint16_t, 256> block;
            block.fill(kNone);
            t.blocks.push_back(block);
        }
        auto &slot = t.blocks[t.blockOf[c >> 8]][c & 0xFF];
        if (slot == kNone)  // the first byte of a character wins
            slot = static_cast<std::uint16_t>(b);
    }
    return t;
}

const Table &table()
{
    static const Table t = BuildTable();
    return t;
}

/// The length of the ASCII prefix of `p[0..n)`, eight bytes at a time.
qsizetype AsciiPrefix(const char *p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

}  // namespace

QString decode(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const qsizetype ascii = AsciiPrefix(bytes.data(), n);
    QString out = ascii == n ? QString::fromLatin1(bytes) : QString(n, Qt::Uninitialized);
    if (ascii == n)
        return out;
    const Table &t = table();
    QChar *dst = out.data();
    for (qsizetype i = 0; i < n; ++i)
        dst[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return out;
}

char *encodeInto(char *dst, QStringView text)
{
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    const Table *t = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            *dst++ = static_cast<char>(c);
            continue;
        }
        if (!t)
            t = &table();
        // A surrogate pair is one character outside the code page: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            ++i;
        const std::uint16_t b = t->byteOf(c);
        *dst++ = b == kNone ? '?' : static_cast<char>(b);
    }
    return dst;
}

void appendEncoded(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *const end = encodeInto(out.data() + start, text);
    out.resize(end - out.constData());
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

bool definesAll(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const qsizetype ascii = AsciiPrefix(bytes.data(), n);
    if (ascii == n)
        return true;
    const Table &t = table();
    for (qsizetype i = ascii; i < n; ++i) {
        if (t.toUnicode[static_cast<unsigned char>(bytes[i])] == 0xFFFD)
            return false;
    }
    return true;
}

bool canEncode(QStringView text)
{
    const Table *t = nullptr;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        if (!t)
            t = &table();
        if (t->byteOf(c.unicode()) == kNone)
            return false;
    }
    return true;
}

}  // namespace korvena::cp1250
