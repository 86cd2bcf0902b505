// Windows-1250 <-> text. The byte table is taken once from Qt's ICU-backed
// converter; encoding and the "can it be encoded" test use its inverse, so
// the three functions agree on every character by construction.
#include "core/catalogue/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <array>
#include <cstdlib>

namespace korvena::cp1250 {
namespace {

struct Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;
};

// The five bytes the code page leaves undefined. ICU hands them back as the
// C1 controls U+0081 etc. (as Windows does); we promise U+FFFD instead, so
// that no control character reaches a record or a window.
constexpr std::array<unsigned char, 5> kUndefined = {0x81, 0x83, 0x88, 0x90, 0x98};

Table BuildTable()
{
    Table t;
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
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
    for (int b = 0; b < 256; ++b) {
        if (t.toUnicode[b] != 0xFFFD)
            t.fromUnicode.insert(t.toUnicode[b], static_cast<unsigned char>(b));
    }
    return t;
}

const Table &table()
{
    static const Table t = BuildTable();
    return t;
}

}  // namespace

QString decode(QByteArrayView bytes)
{
    const Table &t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return out;
}

QByteArray encode(const QString &text)
{
    const Table &t = table();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const auto it = t.fromUnicode.constFind(c.unicode());
        out.append(it == t.fromUnicode.constEnd() ? '?' : static_cast<char>(it.value()));
    }
    return out;
}

bool canEncode(const QString &text)
{
    const Table &t = table();
    for (QChar c : text) {
        if (!t.fromUnicode.contains(c.unicode()))
            return false;
    }
    return true;
}

}  // namespace korvena::cp1250
