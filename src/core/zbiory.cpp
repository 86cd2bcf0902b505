/*
 * Reads a whole file into bytes, or returns nothing and writes the reason into *blad, which must
 * then be non-null. The path overload rejects directories and unopenable files, then passes the
 * open file to the second overload.
 */
#include "zbiory.h"

#include "messages.h"

#include <QFile>
#include <QFileInfo>

namespace korvena {

std::optional<QByteArray> CzytajZbior(const QString &path, QString *blad)
{
    // A directory gets its own message, teksty::ToKatalog, instead of QFile's error string.
    if (QFileInfo(path).isDir()) {
        *blad = teksty::NieMoznaOdczytac.arg(path, teksty::ToKatalog);
        return std::nullopt;
    }
    QFile plik(path);
    if (!plik.open(QIODevice::ReadOnly)) {
        *blad = teksty::NieMoznaOdczytac.arg(path, plik.errorString());
        return std::nullopt;
    }
    return CzytajZbior(plik, path, blad);
}

std::optional<QByteArray> CzytajZbior(QFile &otwarty, const QString &nazwa, QString *blad)
{
    QByteArray bajty = otwarty.readAll();
    // readAll() gives no failure signal of its own, so error() is what tells a failed read from an
    // empty file.
    if (otwarty.error() != QFileDevice::NoError) {
        *blad = teksty::NieMoznaOdczytac.arg(nazwa, otwarty.errorString());
        return std::nullopt;
    }
    return bajty;
}

}  // namespace korvena
