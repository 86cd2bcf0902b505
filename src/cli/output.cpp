// Writing to the standard streams in the terminal's encoding: UTF-8 on
// today's systems, converted by the C library's iconv otherwise.
#include "cli/output.h"

#include <QStringDecoder>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>

namespace korvena::cli {
namespace {

/// The locale's character set; empty when it is UTF-8 (or not yet known).
QByteArray &codeset()
{
    static QByteArray name;
    return name;
}

bool isUtf8(const QByteArray &name)
{
    const QByteArray n = name.toLower();
    return n.isEmpty() || n == "utf-8" || n == "utf8";
}

/// The character set of the C and POSIX locales.
bool isAscii(const QByteArray &name)
{
    const QByteArray n = name.toLower();
    return n == "ansi_x3.4-1968" || n == "ascii" || n == "us-ascii";
}

/// `in` converted by iconv from `from` to `to`. A sequence that does not
/// convert becomes `replacement` (one input byte is passed over); without
/// iconv for the pair the bytes come back as they were.
QByteArray convert(const QByteArray &in, const QByteArray &to, const QByteArray &from, const QByteArray &replacement)
{
    iconv_t cd = iconv_open(to.constData(), from.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return in;
    QByteArray out;
    QByteArray buffer(4 * in.size() + 16, Qt::Uninitialized);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    while (srcLeft > 0) {
        char *dst = buffer.data();
        size_t dstLeft = static_cast<size_t>(buffer.size());
        const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer.constData(), buffer.size() - static_cast<qsizetype>(dstLeft));
        if (done != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: the rest of a character that does not convert.
        out += replacement;
        ++src;
        --srcLeft;
        while (srcLeft > 0 && from == "UTF-8" && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
            ++src;
            --srcLeft;
        }
    }
    iconv_close(cd);
    return out;
}

bool writeAll(std::FILE *stream, const QByteArray &bytes)
{
    const auto size = static_cast<size_t>(bytes.size());
    const bool ok = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && ok;
}

}  // namespace

void UseTerminalEncoding()
{
    std::setlocale(LC_ALL, "");
    const QByteArray name = nl_langinfo(CODESET);
    codeset() = isUtf8(name) ? QByteArray() : name;
}

QByteArray ForTerminal(const QString &text)
{
    if (codeset().isEmpty())
        return text.toUtf8();
    return convert(text.toUtf8(), codeset() + "//TRANSLIT", "UTF-8", "?");
}

QString FromTerminal(const char *argument)
{
    const QByteArray bytes(argument);
    if (codeset().isEmpty())
        return QString::fromUtf8(bytes);
    if (isAscii(codeset())) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    return QString::fromUtf8(convert(bytes, "UTF-8", codeset(), "\xEF\xBF\xBD"));
}

QString AsLines(const QString &message)
{
    QString out = message;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QString OneLine(const QString &message)
{
    QStringList parts;
    for (const QString &line : AsLines(message).split(u'\n')) {
        if (const QString part = line.trimmed(); !part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

bool WriteOut(const QString &text)
{
    return writeAll(stdout, ForTerminal(text));
}

bool WriteError(const QString &text)
{
    return writeAll(stderr, ForTerminal(text));
}

bool WriteBytes(const QByteArray &bytes)
{
    return writeAll(stdout, bytes);
}

}  // namespace korvena::cli
