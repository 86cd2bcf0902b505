// The print server the test command starts: its cups-pdf queue, one print job
// at a time, and the PDF that job leaves behind.
#pragma once

#include "platform/printerchooser.h"
#include "processes.h"

#include <QLockFile>
#include <QSet>

#include <optional>

class QPrinter;

namespace korvena::test {

/// The queue named by KORVENA_CUPS_QUEUE, which writes its PDFs into
/// KORVENA_CUPS_PDF_DIR; logs, when given, in KORVENA_CUPS_LOG_DIR.
struct CupsQueue {
    QString name;
    QString pdfDir;
    QString logDir;

    /// Nothing when the test command could not start the print server.
    static std::optional<CupsQueue> fromEnvironment();
    /// The end of the server's and cups-pdf's logs, for failure messages.
    QString recentLogs() const;
};

/// The print dialog answered as a user would: the cups-pdf queue selected and
/// OK pressed. Everything else is the program's own printing path.
class QueueChooser final : public QtPrinterChooser {
public:
    explicit QueueChooser(QString queue) : m_queue(std::move(queue)) {}

    int uses = 0;
    /// What the printer was set to once the queue was selected.
    QString printerName;
    bool nativePrinter = false;  ///< native (print server) output, not Qt's PDF writer

protected:
    bool execDialog(QPrinter &printer, QWidget *parent) override;

private:
    QString m_queue;
};

/// One print job on the queue. Holds the queue for itself (another test's job
/// would leave a PDF of its own in the same folder) from construction until it
/// goes, and knows the PDFs that were there before.
class CupsJob {
public:
    explicit CupsJob(const CupsQueue &queue);
    bool haveQueue() const { return m_haveQueue; }

    /// Waits up to `limit` until the queue holds no job and the job's PDF is
    /// there; its path, or nothing with the reason in `error`.
    std::optional<QString> waitForPdf(std::chrono::milliseconds limit, QString &error);

private:
    QStringList pdfs() const;
    const CupsQueue &m_queue;
    QLockFile m_lock;
    bool m_haveQueue = false;
    QSet<QString> m_before;
};

/// Reads the page count of `file` from pdfinfo; nothing (and why in `error`)
/// when pdfinfo cannot read it.
std::optional<int> PageCount(const QString &file, QString &error);

/// Whether page `page` of `file` reads in landscape: its first word `word`
/// runs along the page's longer side. A landscape job may come out of the
/// server as a portrait sheet with its contents turned, as paper comes out of
/// a printer, or as a wide page; both read the same. Nothing when the word is
/// not found.
std::optional<bool> ReadsHorizontally(const QString &file, int page, const QString &word);

/// The text of pages `from` to `to` (1-based; 0 for all) as pdftotext finds it.
QString PdfText(const QString &file, int from = 0, int to = 0);

/// `text` without white space and without the letters outside printable
/// ASCII. The server's PostScript stage keeps the glyphs of ą, ć, ę, ł, ń, ó,
/// ś, ź, ż and Ś but loses their Unicode mapping, so pdftotext drops them or
/// returns control codes; texts are compared in this form.
QString WithoutSpacesAndPolishLetters(const QString &text);

}  // namespace korvena::test
