// The print server the test command starts: its cups-pdf queue, one print job
// at a time, and the PDF that job leaves behind.
#pragma once

#include "platform/printerchooser.h"
#include "procesy.h"

#include <QLockFile>
#include <QSet>

#include <optional>

class QPrinter;

namespace korvena::test {

/// The queue named by KORVENA_CUPS_QUEUE, which writes its PDFs into
/// KORVENA_CUPS_PDF_DIR; logs, when given, in KORVENA_CUPS_LOG_DIR.
struct KolejkaCups {
    QString nazwa;
    QString folderPdf;
    QString folderLogow;

    /// Nothing when the test command could not start the print server.
    static std::optional<KolejkaCups> zSrodowiska();
    /// The end of the server's and cups-pdf's logs, for failure messages.
    QString ostatnieLogi() const;
};

/// The print dialog answered as a user would: the cups-pdf queue selected and
/// OK pressed. Everything else is the program's own printing path.
class WyborKolejki final : public QtPrinterChooser {
public:
    explicit WyborKolejki(QString kolejka) : m_kolejka(std::move(kolejka)) {}

    int uzyto = 0;
    /// What the printer was set to once the queue was selected.
    QString nazwaDrukarki;
    bool drukarkaSystemowa = false;  ///< native (print server) output, not Qt's PDF writer

protected:
    bool execDialog(QPrinter &printer, QWidget *parent) override;

private:
    QString m_kolejka;
};

/// One print job on the queue. Holds the queue for itself (another test's job
/// would leave a PDF of its own in the same folder) from construction until it
/// goes, and knows the PDFs that were there before.
class ZadanieCups {
public:
    explicit ZadanieCups(const KolejkaCups &kolejka);
    bool mamKolejke() const { return m_mamKolejke; }

    /// Waits up to `limit` until the queue holds no job and the job's PDF is
    /// there; its path, or nothing with the reason in `blad`.
    std::optional<QString> czekajNaPdf(std::chrono::milliseconds limit, QString &blad);

private:
    QStringList pdfy() const;
    const KolejkaCups &m_kolejka;
    QLockFile m_blokada;
    bool m_mamKolejke = false;
    QSet<QString> m_byly;
};

/// Reads the page count of `plik` from pdfinfo; nothing (and why in `blad`)
/// when pdfinfo cannot read it.
std::optional<int> LiczbaStron(const QString &plik, QString &blad);

/// Whether page `strona` of `plik` reads in landscape: its first word `slowo`
/// runs along the page's longer side. A landscape job may come out of the
/// server as a portrait sheet with its contents turned, as paper comes out of
/// a printer, or as a wide page; both read the same. Nothing when the word is
/// not found.
std::optional<bool> CzytaSiePoziomo(const QString &plik, int strona, const QString &slowo);

/// The text of pages `od` to `do_` (1-based; 0 for all) as pdftotext finds it.
QString TekstPdf(const QString &plik, int od = 0, int do_ = 0);

/// `tekst` without white space and without the letters outside printable
/// ASCII. The server's PostScript stage keeps the glyphs of ą, ć, ę, ł, ń, ó,
/// ś, ź, ż and Ś but loses their Unicode mapping, so pdftotext drops them or
/// returns control codes; texts are compared in this form.
QString BezOdstepowIPolskichLiter(const QString &tekst);

}  // namespace korvena::test
