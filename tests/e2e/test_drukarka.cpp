// Printing through the real print server: the notepad's results table and its
// text go from the notepad window through the print dialog's path to a
// cups-pdf queue, and the PDFs that come out are read back.
#include "../app/okna.h"
#include "drukarkacups.h"

#include <QFile>
#include <gtest/gtest.h>

#include <iostream>

namespace korvena::test {
namespace {

/// The form in which printed texts are compared (see BezOdstepowIPolskichLiter).
QString porownywalny(const QString &s)
{
    return BezOdstepowIPolskichLiter(s);
}

/// The sample catalogue that ships with the program.
QByteArray katalogWzorcowy()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

class WydrukNaSerwerze : public ::testing::Test {
protected:
    void SetUp() override
    {
        kolejka = KolejkaCups::zSrodowiska();
        if (!kolejka)
            GTEST_SKIP() << "no print server: KORVENA_CUPS_QUEUE and KORVENA_CUPS_PDF_DIR are not set "
                            "(scripts/test.sh starts cupsd with a cups-pdf queue through scripts/cups.sh)";
        wybor = std::make_unique<WyborKolejki>(kolejka->nazwa);
        o.printers.device = [this] { return wybor->choose(o.Form2.get()); };
        o.pokaz();
    }

    /// Stores `n` sections under their default names, as a user does who
    /// calculates, stores and goes back each time.
    void zapiszOdcinki(int n)
    {
        TForm1 &f = *o.Form1;
        for (int i = 0; i < n; ++i) {
            f.E_long->setText(QString::number(100 + 10 * i));
            f.E_Q->setText(QStringLiteral("2"));
            f.E_Smax->setText(QStringLiteral("5"));
            Okna::kliknij(f.Oblicz);
            ASSERT_EQ(o.stan.obliczone, 1)
                << "section " << i + 1 << ": " << o.boxes.texts().join('|').toStdString();
            Okna::kliknij(f.Zapis);
            Okna::kliknij(o.Form2->Powrot);
        }
        ASSERT_EQ(o.stan.twind, n + 1);
    }

    /// Presses `przycisk` of the notepad window and waits for the PDF of the
    /// job it sends; sets `pdf`.
    void drukuj(QAbstractButton *przycisk)
    {
        ZadanieCups zadanie(*kolejka);
        ASSERT_TRUE(zadanie.mamKolejke()) << "the queue stayed busy with another test's job";
        Okna::kliknij(przycisk);
        ASSERT_EQ(wybor->uzyto, 1);
        EXPECT_EQ(wybor->nazwaDrukarki, kolejka->nazwa) << "Qt does not know the queue";
        EXPECT_TRUE(wybor->drukarkaSystemowa) << "the job went to Qt's PDF writer, not to the print server";
        ASSERT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
        QString blad;
        const std::optional<QString> plik = zadanie.czekajNaPdf(50s, blad);
        ASSERT_TRUE(plik) << blad.toStdString();
        pdf = *plik;
    }

    int strony()
    {
        QString blad;
        const std::optional<int> n = LiczbaStron(pdf, blad);
        EXPECT_TRUE(n) << blad.toStdString();
        return n.value_or(0);
    }

    /// The whole text, and pages' texts, in comparable form; shown once when
    /// the test fails.
    QString tekst(int od = 0, int do_ = 0)
    {
        const QString t = TekstPdf(pdf, od, do_);
        m_teksty += QStringLiteral("--- pages %1-%2:\n%3").arg(od).arg(do_).arg(t);
        return porownywalny(t);
    }

    void TearDown() override
    {
        if (HasFailure() && !m_teksty.isEmpty())
            std::cerr << "pdftotext found:\n" << m_teksty.toStdString() << std::endl;
        // The print stays for whoever asked to keep it (the README's pictures).
        if (!pdf.isEmpty() && qEnvironmentVariableIsEmpty("KORVENA_KEEP_PRINTS"))
            QFile::remove(pdf);
    }

    Okna o{katalogWzorcowy()};
    std::optional<KolejkaCups> kolejka;
    std::unique_ptr<WyborKolejki> wybor;
    QString pdf;

private:
    QString m_teksty;
};

TEST_F(WydrukNaSerwerze, ResultsTableOfThreeSectionsIsOneLandscapeSheet)
{
    ASSERT_NO_FATAL_FAILURE(zapiszOdcinki(3));
    ASSERT_NO_FATAL_FAILURE(drukuj(o.Form2->TabPrint));

    EXPECT_EQ(strony(), 1);
    EXPECT_EQ(CzytaSiePoziomo(pdf, 1, QStringLiteral("Projektowanie")), std::optional<bool>(true));

    const QString t = tekst();
    for (const char *tytul : {"Strelvik Polska S.A.", "Projektowanie instalacji ciśnieniowych Korvena",
                              "Zadane parametry", "Wyniki obliczeń", "Nr kat.", "Prędkość", "Strata całk."})
        EXPECT_TRUE(t.contains(porownywalny(QString::fromUtf8(tytul)))) << tytul;
    for (int n = 0; n < 3; ++n) {
        const Fcis &w = o.stan.tc[n];
        for (const QString &pole : {w.odcinek.str(), w.nr_kat.str(), w.srednice.str(), w.strata_calk.str()})
            EXPECT_TRUE(t.contains(porownywalny(pole))) << "row " << n + 1 << ": " << pole.toStdString();
    }
    EXPECT_FALSE(t.contains(porownywalny(QStringLiteral("Odcinek nr 4"))));
}

TEST_F(WydrukNaSerwerze, NotepadTextOfSevenSectionsTakesThreePages)
{
    ASSERT_NO_FATAL_FAILURE(zapiszOdcinki(7));
    ASSERT_NO_FATAL_FAILURE(drukuj(o.Form2->Wydruk));

    ASSERT_EQ(strony(), 3);
    EXPECT_EQ(CzytaSiePoziomo(pdf, 1, QStringLiteral("Strelvik")), std::optional<bool>(false));

    // Sections 1-3 share the first page, 4-6 the second, 7 the third.
    for (int strona = 1; strona <= 3; ++strona) {
        const QString t = tekst(strona, strona);
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(t.contains(porownywalny(QStringLiteral("Odcinek nr %1").arg(n))),
                      (n - 1) / 3 + 1 == strona)
                << "section " << n << " on page " << strona;
    }

    const QString t = tekst();
    EXPECT_TRUE(t.contains(
        porownywalny(QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"))));
    EXPECT_EQ(t.count(porownywalny(QStringLiteral("Wyniki obliczeń :"))), 7);
    // The rule of equals signs is left out and the hyphen rules print empty.
    EXPECT_FALSE(t.contains(QStringLiteral("====")));
    EXPECT_FALSE(t.contains(QStringLiteral("----")));
    // A section's values, with their fixed texts and units.
    const Fcis &w = o.stan.tc[4];
    for (const QString &wiersz :
         {QStringLiteral("Nazwa odcinka projektowego : Odcinek nr 5"),
          QStringLiteral("Typ rury : ") + w.typ_rury.str(),
          QStringLiteral("Zadana długość odcinka : 140 [m]"), QStringLiteral("Zadany przepływ : 2 [l/s]"),
          QStringLiteral("Nr katalogowy Strelvik : ") + w.nr_kat.str(),
          QStringLiteral("Średnice rury Dz/Dw : ") + w.srednice.str() + QStringLiteral(" [mm/mm]"),
          QStringLiteral("Prędkość  : ") + w.predkosc.str() + QStringLiteral(" [m/s]")})
        EXPECT_TRUE(t.contains(porownywalny(wiersz))) << wiersz.toStdString();
}

}  // namespace
}  // namespace korvena::test
