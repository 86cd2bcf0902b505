// Printing through the real print server: the notepad's results table and its
// text go from the notepad window through the print dialog's path to a
// cups-pdf queue, and the PDFs that come out are read back.
#include "app/appwindows.h"
#include "cupsprinter.h"

#include <QFile>
#include <gtest/gtest.h>

#include <iostream>

namespace korvena::test {
namespace {

/// The form in which printed texts are compared (see WithoutSpacesAndPolishLetters).
QString comparable(const QString &s)
{
    return WithoutSpacesAndPolishLetters(s);
}

/// The sample catalogue that ships with the program.
QByteArray referenceCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

class PrintOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        queue = CupsQueue::fromEnvironment();
        if (!queue)
            GTEST_SKIP() << "no print server: KORVENA_CUPS_QUEUE and KORVENA_CUPS_PDF_DIR are not set "
                            "(scripts/test.sh starts cupsd with a cups-pdf queue through scripts/cups.sh)";
        chooser = std::make_unique<QueueChooser>(queue->name);
        o.printers.device = [this] { return chooser->choose(o.Form2.get()); };
        o.show();
    }

    /// Stores `n` sections under their default names, as a user does who
    /// calculates, stores and goes back each time.
    void storeSections(int n)
    {
        TForm1 &f = *o.Form1;
        for (int i = 0; i < n; ++i) {
            ui(f).E_long->setText(QString::number(100 + 10 * i));
            ui(f).E_Q->setText(QStringLiteral("2"));
            ui(f).E_Smax->setText(QStringLiteral("5"));
            AppWindows::click(ui(f).Oblicz);
            ASSERT_EQ(o.shared.obliczone, 1) << "section " << i + 1 << ": " << o.boxes.texts().join('|').toStdString();
            AppWindows::click(ui(f).Zapis);
            AppWindows::click(ui(*o.Form2).Powrot);
        }
        ASSERT_EQ(o.shared.twind, n + 1);
    }

    /// Presses `button` of the notepad window and waits for the PDF of the
    /// job it sends; sets `pdf`.
    void print(QAbstractButton *button)
    {
        CupsJob job(*queue);
        ASSERT_TRUE(job.haveQueue()) << "the queue stayed busy with another test's job";
        AppWindows::click(button);
        ASSERT_EQ(chooser->uses, 1);
        EXPECT_EQ(chooser->printerName, queue->name) << "Qt does not know the queue";
        EXPECT_TRUE(chooser->nativePrinter) << "the job went to Qt's PDF writer, not to the print server";
        ASSERT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
        QString error;
        const std::optional<QString> file = job.waitForPdf(50s, error);
        ASSERT_TRUE(file) << error.toStdString();
        pdf = *file;
    }

    int pageCount()
    {
        QString error;
        const std::optional<int> n = PageCount(pdf, error);
        EXPECT_TRUE(n) << error.toStdString();
        return n.value_or(0);
    }

    /// The whole text, and pages' texts, in comparable form; shown once when
    /// the test fails.
    QString text(int from = 0, int to = 0)
    {
        const QString t = PdfText(pdf, from, to);
        m_texts += QStringLiteral("--- pages %1-%2:\n%3").arg(from).arg(to).arg(t);
        return comparable(t);
    }

    void TearDown() override
    {
        if (HasFailure() && !m_texts.isEmpty())
            std::cerr << "pdftotext found:\n" << m_texts.toStdString() << std::endl;
        // The print stays for whoever asked to keep it (the README's pictures).
        if (!pdf.isEmpty() && qEnvironmentVariableIsEmpty("KORVENA_KEEP_PRINTS"))
            QFile::remove(pdf);
    }

    AppWindows o{referenceCatalogue()};
    std::optional<CupsQueue> queue;
    std::unique_ptr<QueueChooser> chooser;
    QString pdf;

private:
    QString m_texts;
};

TEST_F(PrintOnServer, ResultsTableOfThreeSectionsIsOneLandscapeSheet)
{
    ASSERT_NO_FATAL_FAILURE(storeSections(3));
    ASSERT_NO_FATAL_FAILURE(print(ui(*o.Form2).TabPrint));

    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(ReadsHorizontally(pdf, 1, QStringLiteral("Projektowanie")), std::optional<bool>(true));

    const QString t = text();
    for (const char *title : {"Strelvik Polska S.A.", "Projektowanie instalacji ciśnieniowych Korvena",
                              "Zadane parametry", "Wyniki obliczeń", "Nr kat.", "Prędkość", "Strata całk."})
        EXPECT_TRUE(t.contains(comparable(QString::fromUtf8(title)))) << title;
    for (int n = 0; n < 3; ++n) {
        const Fcis &w = o.shared.tc[n];
        for (const QString &field : {w.odcinek.str(), w.nr_kat.str(), w.srednice.str(), w.strata_calk.str()})
            EXPECT_TRUE(t.contains(comparable(field))) << "row " << n + 1 << ": " << field.toStdString();
    }
    EXPECT_FALSE(t.contains(comparable(QStringLiteral("Odcinek nr 4"))));
}

TEST_F(PrintOnServer, NotepadTextOfSevenSectionsTakesThreePages)
{
    ASSERT_NO_FATAL_FAILURE(storeSections(7));
    ASSERT_NO_FATAL_FAILURE(print(ui(*o.Form2).Wydruk));

    ASSERT_EQ(pageCount(), 3);
    EXPECT_EQ(ReadsHorizontally(pdf, 1, QStringLiteral("Strelvik")), std::optional<bool>(false));

    // Sections 1-3 share the first page, 4-6 the second, 7 the third.
    for (int page = 1; page <= 3; ++page) {
        const QString t = text(page, page);
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(t.contains(comparable(QStringLiteral("Odcinek nr %1").arg(n))), (n - 1) / 3 + 1 == page)
                << "section " << n << " on page " << page;
    }

    const QString t = text();
    EXPECT_TRUE(
        t.contains(comparable(QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"))));
    EXPECT_EQ(t.count(comparable(QStringLiteral("Wyniki obliczeń :"))), 7);
    // The rule of equals signs is left out and the hyphen rules print empty.
    EXPECT_FALSE(t.contains(QStringLiteral("====")));
    EXPECT_FALSE(t.contains(QStringLiteral("----")));
    // A section's values, with their fixed texts and units.
    const Fcis &w = o.shared.tc[4];
    for (const QString &row :
         {QStringLiteral("Nazwa odcinka projektowego : Odcinek nr 5"), QStringLiteral("Typ rury : ") + w.typ_rury.str(),
          QStringLiteral("Zadana długość odcinka : 140 [m]"), QStringLiteral("Zadany przepływ : 2 [l/s]"),
          QStringLiteral("Nr katalogowy Strelvik : ") + w.nr_kat.str(),
          QStringLiteral("Średnice rury Dz/Dw : ") + w.srednice.str() + QStringLiteral(" [mm/mm]"),
          QStringLiteral("Prędkość  : ") + w.predkosc.str() + QStringLiteral(" [m/s]")})
        EXPECT_TRUE(t.contains(comparable(row))) << row.toStdString();
}

}  // namespace
}  // namespace korvena::test
