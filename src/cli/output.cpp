// Writing to the standard streams without any conversion but UTF-8.
#include "cli/output.h"

#include <cstdio>

namespace korvena::cli {
namespace {

bool writeAll(std::FILE *stream, const QByteArray &bytes)
{
    const auto size = static_cast<size_t>(bytes.size());
    const bool ok = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && ok;
}

}  // namespace

QString AsLines(const QString &message)
{
    QString out = message;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

bool WriteOut(const QString &text)
{
    return writeAll(stdout, text.toUtf8());
}

bool WriteError(const QString &text)
{
    return writeAll(stderr, text.toUtf8());
}

bool WriteBytes(const QByteArray &bytes)
{
    return writeAll(stdout, bytes);
}

}  // namespace korvena::cli
