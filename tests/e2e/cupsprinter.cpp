// The test command's cups-pdf queue seen from a test: selecting it, waiting
// for a job's PDF, and reading the PDF back with poppler's tools.
#include "cupsprinter.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace korvena::test {

// Only the queue name and the PDF folder must be set; without a log folder, recentLogs reports
// that instead of reading files.
std::optional<CupsQueue> CupsQueue::fromEnvironment()
{
    CupsQueue k;
    k.name = qEnvironmentVariable("KORVENA_CUPS_QUEUE");
    k.pdfDir = qEnvironmentVariable("KORVENA_CUPS_PDF_DIR");
    k.logDir = qEnvironmentVariable("KORVENA_CUPS_LOG_DIR");
    if (k.name.isEmpty() || k.pdfDir.isEmpty())
        return std::nullopt;
    return k;
}

// Each readable regular file, in QDir's listing order, gets a header line with its name and then
// its last 15 lines; files that cannot be opened are skipped.
QString CupsQueue::recentLogs() const
{
    if (logDir.isEmpty())
        return QStringLiteral("(no log folder given)");
    QString s;
    const QDir dir(logDir);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        s += QStringLiteral("--- %1\n").arg(name);
        // Starts at index 25 for a 40-element list and at 0 for fewer than 15 elements; a file
        // ending in a newline adds a final empty element, which shows as a blank line.
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 15); i < lines.size(); ++i)
            s += QString::fromLocal8Bit(lines[i]) + QLatin1Char('\n');
    }
    return s;
}

// No dialog is shown. printerName is read back from the printer after the queue is set, so a test
// sees what QPrinter made of the name.
bool QueueChooser::execDialog(QPrinter &printer, QWidget *)
{
    ++uses;
    printer.setPrinterName(m_queue);
    printerName = printer.printerName();
    nativePrinter = printer.outputFormat() == QPrinter::NativeFormat;
    return true;
}

// m_queue is a reference, so the CupsQueue given must outlive the job.
CupsJob::CupsJob(const CupsQueue &queue)
    : m_queue(queue), m_lock(QDir(queue.pdfDir).filePath(QStringLiteral(".korvena-zadanie.lock")))
{
    // The lock is freed when its holder ends, however it ends; age alone
    // never makes it stale.
    m_lock.setStaleLockTime(0);
    // Waits up to 60 s for another job to release the lock; on timeout haveQueue is false. The
    // snapshot is taken after the lock, so a PDF the previous job left counts as already there.
    m_haveQueue = m_lock.tryLock(60000);
    const QStringList before = pdfs();
    m_before = QSet<QString>(before.begin(), before.end());
}

QStringList CupsJob::pdfs() const
{
    return QDir(m_queue.pdfDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

std::optional<QString> CupsJob::waitForPdf(std::chrono::milliseconds limit, QString &error)
{
    // added and queueState keep the last round's new PDFs and lpstat text, for the result and for
    // the error message.
    QStringList added;
    QString queueState;
    const bool done = WaitFor(
        [&] {
            const ProgramResult lpstat = Launch(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_queue.name});
            queueState = QString::fromLocal8Bit(lpstat.output + lpstat.errors).trimmed();
            // A failing lpstat or any listed job means the queue is still busy, so the folder is
            // not looked at in that round.
            if (!lpstat.succeeded() || !lpstat.output.trimmed().isEmpty())
                return false;
            // The queue is empty: cups-pdf has finished writing, or the job
            // has not arrived yet, or it failed.
            added.clear();
            for (const QString &p : pdfs())
                if (!m_before.contains(p))
                    added << p;
            return !added.isEmpty();
        },
        limit, 100ms);
    if (!done) {
        error = QStringLiteral("no PDF from queue %1 within %2 s; lpstat: %3\n%4")
                    .arg(m_queue.name)
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count())
                    .arg(queueState, m_queue.recentLogs());
        return std::nullopt;
    }
    // Several new PDFs cannot be told apart as this job's, so that is an error rather than a
    // choice.
    if (added.size() != 1) {
        error = QStringLiteral("one job left %1 PDFs: %2").arg(added.size()).arg(added.join(QLatin1Char(' ')));
        return std::nullopt;
    }
    return QDir(m_queue.pdfDir).filePath(added.front());
}

std::optional<int> PageCount(const QString &file, QString &error)
{
    const ProgramResult w = Launch(QStringLiteral("pdfinfo"), {file});
    // MultilineOption lets ^ match at each line start: a line "Pages:          3" gives 3.
    static const QRegularExpression pagesRe(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pagesRe.match(QString::fromUtf8(w.output));
    if (!w.succeeded() || !m.hasMatch()) {
        error = QString::fromStdString(w.description(QStringLiteral("pdfinfo"))) + QLatin1Char('\n') +
            QString::fromUtf8(w.output);
        return std::nullopt;
    }
    return m.captured(1).toInt();
}

std::optional<bool> ReadsHorizontally(const QString &file, int page, const QString &word)
{
    // With -bbox the one requested page goes to standard output ("-") as HTML. `word` is escaped
    // so that it matches literally, and only the first matching box is used. Example: a page 842
    // by 595 is wide, and a box 60 wide and 12 high is horizontal, so the result is true; the same
    // box on a 595 by 842 page gives false.
    const ProgramResult w = Launch(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                    QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    const QString html = QString::fromUtf8(w.output);
    // Page and word boxes are given in the same frame, the page as shown.
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression wordRe(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">") +
        QRegularExpression::escape(word) + QStringLiteral("</word>"));
    const auto s = pageRe.match(html);
    const auto m = wordRe.match(html);
    if (!s.hasMatch() || !m.hasMatch())
        return std::nullopt;
    const bool pageWide = s.captured(1).toDouble() > s.captured(2).toDouble();
    const bool wordHorizontal =
        m.captured(3).toDouble() - m.captured(1).toDouble() > m.captured(4).toDouble() - m.captured(2).toDouble();
    return pageWide == wordHorizontal;
}

// Keeps code units 0x21 to 0x7E only: "Łódź 12" becomes "d12".
QString WithoutSpacesAndPolishLetters(const QString &text)
{
    QString s;
    for (const QChar c : text)
        if (c.unicode() > 0x20 && c.unicode() < 0x7F)
            s += c;
    return s;
}

QString PdfText(const QString &file, int from, int to)
{
    // A page of 0 or less leaves out -f or -l, so pdftotext uses the first or last page; the run's
    // success is not checked here.
    QStringList args;
    if (from > 0)
        args << QStringLiteral("-f") << QString::number(from);
    if (to > 0)
        args << QStringLiteral("-l") << QString::number(to);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << file << QStringLiteral("-");
    return QString::fromUtf8(Launch(QStringLiteral("pdftotext"), args).output);
}

}  // namespace korvena::test
