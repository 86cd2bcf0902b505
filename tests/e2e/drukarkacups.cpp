// The test command's cups-pdf queue seen from a test: selecting it, waiting
// for a job's PDF, and reading the PDF back with poppler's tools.
#include "drukarkacups.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace korvena::test {

// Returns a queue only when both the queue name and the PDF folder are set. The log folder may
// stay empty, and ostatnieLogi then reports that no log folder was given.
std::optional<KolejkaCups> KolejkaCups::zSrodowiska()
{
    KolejkaCups k;
    k.nazwa = qEnvironmentVariable("KORVENA_CUPS_QUEUE");
    k.folderPdf = qEnvironmentVariable("KORVENA_CUPS_PDF_DIR");
    k.folderLogow = qEnvironmentVariable("KORVENA_CUPS_LOG_DIR");
    if (k.nazwa.isEmpty() || k.folderPdf.isEmpty())
        return std::nullopt;
    return k;
}

QString KolejkaCups::ostatnieLogi() const
{
    if (folderLogow.isEmpty())
        return QStringLiteral("(no log folder given)");
    QString s;
    const QDir dir(folderLogow);
    // For each regular file in folderLogow, in the order QDir lists them, appends a header line
    // with the file's name and then its last 15 lines. Files that cannot be opened are skipped.
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        s += QStringLiteral("--- %1\n").arg(name);
        // Starts 15 elements from the end, or at 0 for a shorter file. A file ending in a newline
        // splits into a trailing empty element, so it shows 14 text lines and one blank line.
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 15); i < lines.size(); ++i)
            s += QString::fromLocal8Bit(lines[i]) + QLatin1Char('\n');
    }
    return s;
}

// No dialog is shown: the printer is pointed at the queue and true is returned as though OK were
// pressed. uzyto counts the calls, so a test can check that the program asked for a printer at
// all.
bool WyborKolejki::execDialog(QPrinter &printer, QWidget *)
{
    ++uzyto;
    printer.setPrinterName(m_kolejka);
    // Read back from the printer rather than copied from m_kolejka, so the test sees the name the
    // printer ended up with.
    nazwaDrukarki = printer.printerName();
    // NativeFormat means the output goes to the print system; output set to Qt's own PDF writer
    // would never reach the queue.
    drukarkaSystemowa = printer.outputFormat() == QPrinter::NativeFormat;
    return true;
}

ZadanieCups::ZadanieCups(const KolejkaCups &kolejka)
    : m_kolejka(kolejka), m_blokada(QDir(kolejka.folderPdf).filePath(QStringLiteral(".korvena-zadanie.lock")))
{
    // The lock is freed when its holder ends, however it ends; age alone
    // never makes it stale.
    m_blokada.setStaleLockTime(0);
    // Waits up to 60 s for another job to release the lock. The outcome is only recorded here, for
    // mamKolejke.
    m_mamKolejke = m_blokada.tryLock(60000);
    // Taken after the lock, so PDFs from earlier jobs count as old and only this job's file can be
    // new.
    const QStringList przed = pdfy();
    m_byly = QSet<QString>(przed.begin(), przed.end());
}

QStringList ZadanieCups::pdfy() const
{
    // Returns bare file names; czekajNaPdf joins the chosen one back onto folderPdf.
    return QDir(m_kolejka.folderPdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

std::optional<QString> ZadanieCups::czekajNaPdf(std::chrono::milliseconds limit, QString &blad)
{
    QStringList nowe;
    QString kolejkaStan;
    const bool gotowe = CzekajNa(
        [&] {
            const WynikProgramu lpstat =
                Uruchom(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_kolejka.nazwa});
            kolejkaStan = QString::fromLocal8Bit(lpstat.wyjscie + lpstat.bledy).trimmed();
            // A failed lpstat or any listed job means the job is still pending, so this poll ends
            // without looking at the folder.
            if (!lpstat.udany() || !lpstat.wyjscie.trimmed().isEmpty())
                return false;
            // The queue is empty: cups-pdf has finished writing, or the job
            // has not arrived yet, or it failed.
            nowe.clear();
            for (const QString &p : pdfy())
                if (!m_byly.contains(p))
                    nowe << p;
            return !nowe.isEmpty();
        },
        limit, 100ms);
    if (!gotowe) {
        blad = QStringLiteral("no PDF from queue %1 within %2 s; lpstat: %3\n%4")
                   .arg(m_kolejka.nazwa)
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count())
                   .arg(kolejkaStan, m_kolejka.ostatnieLogi());
        return std::nullopt;
    }
    // The wait succeeds only once a new PDF exists, so this sees at least one. Two or more are
    // refused rather than guessing which one belongs to this job.
    if (nowe.size() != 1) {
        blad = QStringLiteral("one job left %1 PDFs: %2").arg(nowe.size()).arg(nowe.join(QLatin1Char(' ')));
        return std::nullopt;
    }
    return QDir(m_kolejka.folderPdf).filePath(nowe.front());
}

std::optional<int> LiczbaStron(const QString &plik, QString &blad)
{
    const WynikProgramu w = Uruchom(QStringLiteral("pdfinfo"), {plik});
    // The multiline option lets ^ match at the start of any line, so a line "Pages:          3"
    // gives 3.
    static const QRegularExpression strony(QStringLiteral("^Pages:\\s+(\\d+)"),
                                           QRegularExpression::MultilineOption);
    const auto m = strony.match(QString::fromUtf8(w.wyjscie));
    if (!w.udany() || !m.hasMatch()) {
        blad = QString::fromStdString(w.opis(QStringLiteral("pdfinfo"))) + QLatin1Char('\n') +
               QString::fromUtf8(w.wyjscie);
        return std::nullopt;
    }
    return m.captured(1).toInt();
}

std::optional<bool> CzytaSiePoziomo(const QString &plik, int strona, const QString &slowo)
{
    // -f and -l both set to strona limit the output to that one page. -bbox gives each word's box,
    // and "-" sends the listing to standard output.
    const WynikProgramu w =
        Uruchom(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                 QString::number(strona), plik, QStringLiteral("-")});
    const QString html = QString::fromUtf8(w.wyjscie);
    // Page and word boxes are given in the same frame, the page as shown.
    static const QRegularExpression stronaRe(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    // The word is escaped so that characters such as '.' in slowo match literally. Only the word's
    // first occurrence on the page is used.
    const QRegularExpression slowoRe(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">") +
        QRegularExpression::escape(slowo) + QStringLiteral("</word>"));
    const auto s = stronaRe.match(html);
    const auto m = slowoRe.match(html);
    // A missing page or word gives nothing rather than false, so a caller can tell an unreadable
    // page from a portrait one.
    if (!s.hasMatch() || !m.hasMatch())
        return std::nullopt;
    // Example: a page 842 wide and 595 high is wide. A word spanning x 100 to 160 and y 50 to 62
    // is 60 by 12, so it is horizontal, and the result is true. A tall page with a tall word box
    // also gives true.
    const bool stronaSzeroka = s.captured(1).toDouble() > s.captured(2).toDouble();
    const bool slowoPoziome = m.captured(3).toDouble() - m.captured(1).toDouble() >
                              m.captured(4).toDouble() - m.captured(2).toDouble();
    return stronaSzeroka == slowoPoziome;
}

QString BezOdstepowIPolskichLiter(const QString &tekst)
{
    QString s;
    for (const QChar c : tekst)
        if (c.unicode() > 0x20 && c.unicode() < 0x7F)
            s += c;
    return s;
}

QString TekstPdf(const QString &plik, int od, int do_)
{
    QStringList args;
    // Zero or a negative value leaves the bound out, so reading starts at the first page or ends
    // at the last.
    if (od > 0)
        args << QStringLiteral("-f") << QString::number(od);
    if (do_ > 0)
        args << QStringLiteral("-l") << QString::number(do_);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << plik << QStringLiteral("-");
    // Only standard output is returned; the exit status and standard error are not.
    return QString::fromUtf8(Uruchom(QStringLiteral("pdftotext"), args).wyjscie);
}

}  // namespace korvena::test
