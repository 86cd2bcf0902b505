// Writing to the standard streams without any conversion but UTF-8.
#include "wyjscie.h"

#include <cstdio>

namespace korvena::cli {
namespace {

// Writes the bytes, then flushes, so the text reaches the stream before the next write; true only
// when every byte was written and the flush succeeded.
bool zapisz(std::FILE *strumien, const QByteArray &bajty)
{
    const auto rozmiar = static_cast<size_t>(bajty.size());
    const bool ok = std::fwrite(bajty.constData(), 1, rozmiar, strumien) == rozmiar;
    // The flush runs even after a short write.
    return std::fflush(strumien) == 0 && ok;
}

}  // namespace

QString JakoWiersze(const QString &komunikat)
{
    QString out = komunikat;
    // A lone CR is kept; only CR LF pairs shrink.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

bool Wypisz(const QString &tekst)
{
    return zapisz(stdout, tekst.toUtf8());
}

bool WypiszBlad(const QString &tekst)
{
    return zapisz(stderr, tekst.toUtf8());
}

bool WypiszBajty(const QByteArray &bajty)
{
    return zapisz(stdout, bajty);
}

}  // namespace korvena::cli
