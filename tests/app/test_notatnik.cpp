// The notepad through both windows: storing, refusing, viewing, clearing,
// and the .txt and .csv files.
#include "okna.h"

#include "core/messages.h"

#include <QFile>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

QByteArray wzorzec(const char *name)
{
    // Golden files are read from the source tree. A failed open marks the test failed but still
    // returns an empty array, which then fails the byte comparison.
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/tests/app/golden/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A missing file yields a visible marker instead of an empty array, so a write that never happened
// cannot match an expected empty content.
QByteArray zawartosc(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

class Notatnik : public ::testing::Test {
protected:
    void SetUp() override { o.pokaz(); }

    /// A search over the PE series that finds the 32 mm pipe.
    void oblicz(const QString &nazwa = QString())
    {
        // A null name leaves the name field alone, so repeated calls keep whatever name the window
        // proposed; an empty but non-null string would clear the field instead.
        if (!nazwa.isNull())
            f.E_nazod->setText(nazwa);
        f.E_long->setText("100");
        // The flow is typed with a decimal comma, while trzyOdcinki later retypes the length with
        // a dot, so both separators go through the input.
        f.E_Q->setText("1,0");
        f.E_Smax->setText("20");
        Okna::kliknij(f.Oblicz);
        // A failed ASSERT only returns from this helper, so the calling test keeps running and
        // fails again at its own later checks.
        ASSERT_EQ(o.stan.obliczone, 1);
    }

    /// The three sections of the golden files.
    void trzyOdcinki()
    {
        // First section: a search with the diameter combo as the fixture left it, under a name
        // with Polish letters.
        oblicz("Pion Łąkowa");
        Okna::kliknij(f.Zapis);
        // Powrot returns to the main window, which proposes the next section name; the second
        // section is stored under that proposed name.
        Okna::kliknij(o.Form2->Powrot);
        // Second section: the chosen 40 mm pipe over 1000 m at 1 l/s, so no search runs for it.
        Okna::wybierz(f.Combo_Sred, 4);
        f.E_long->setText("1000");
        f.E_Q->setText("1");
        Okna::kliknij(f.Oblicz);
        Okna::kliknij(f.Zapis);
        Okna::wybierz(f.Combo_Sred, 0);
        // Third section: index 0 again and a name holding the table's ';' separator, so the golden
        // .csv pins how such a name is written.
        oblicz("Pion A;B dł. 20 znaków");
        // The length is retyped with a dot and recalculated, and this result, not the one from
        // oblicz, is the one stored.
        f.E_long->setText("100.000");
        Okna::kliknij(f.Oblicz);
        Okna::kliknij(f.Zapis);
        // Three stores leave twind at 4.
        ASSERT_EQ(o.stan.twind, 4);
        // Any box here means one of the stores was refused; the joined texts show which.
        ASSERT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join("|").toStdString();
    }

    Okna o;
    // Declared after o, so the reference binds to a Form1 of an already constructed Okna.
    TForm1 &f = *o.Form1;
};

TEST_F(Notatnik, StoreAppendsTheBlockAndShowsTheWindow)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    // Storing consumes the result: obliczone falls back to 0, which is what refuses a second store
    // of the same result.
    EXPECT_EQ(o.stan.twind, 2);
    EXPECT_EQ(o.stan.obliczone, 0);
    EXPECT_TRUE(o.Form2->isVisible());
    // Storing does not rename; only Powrot proposes the next number, as the twenty-first store
    // test shows.
    EXPECT_EQ(f.E_nazod->text(), "Odcinek nr 1");
    const QStringList n = o.notatnik();
    // Two header lines plus one 17-line block.
    ASSERT_EQ(n.size(), 2 + 17);
    EXPECT_EQ(n[3], "Nazwa odcinka projektowego : Odcinek nr 1");
    // No diameter was chosen, so the block records the search mode.
    EXPECT_EQ(n[5], "Zadana średnica rury : dowolna");
    EXPECT_EQ(n[8], "Zadana strata maksymalna : 20 [m sł.w.]");
    const Fcis &w = o.stan.tc[0];
    // tc[0] is the first stored record; its fixed-width text fields keep their padding, as the
    // closing space of the pipe type shows.
    EXPECT_EQ(w.srednice.str(), "32 / 26");
    EXPECT_EQ(w.typ_rury.str(), "PE   - PE 100 SDR 11 ");
}

TEST_F(Notatnik, SecondStoreOfOneResultIsRefused)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    Okna::kliknij(f.Zapis);
    // The refusal shows exactly one box and appends nothing.
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::BrakNowychObliczen}));
    EXPECT_EQ(o.stan.twind, 2);
}

TEST_F(Notatnik, TwentyFirstStoreIsRefusedEvenWithoutANewResult)
{
    for (int n = 0; n < 20; ++n) {
        oblicz();
        Okna::kliknij(f.Zapis);
    }
    // Twenty stores fill the notepad, and twind reads 21.
    EXPECT_EQ(o.stan.twind, 21);
    Okna::kliknij(o.Form2->Powrot);
    EXPECT_EQ(f.E_nazod->text(), "Odcinek nr 21");
    // There is no new result either, yet the capacity message is the one shown, so the full check
    // comes before the no-new-result check.
    Okna::kliknij(f.Zapis);
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::PojemnoscWyczerpana}));
    // 2 + 20 × 17 = 342 lines: the refused store appended nothing.
    EXPECT_EQ(o.notatnik().size(), 2 + 20 * 17);
}

TEST_F(Notatnik, PreviewRefusesAnEmptyNotepad)
{
    Okna::kliknij(f.Podglad);
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::NotatnikPusty}));
    EXPECT_FALSE(o.Form2->isVisible());
    oblicz();
    Okna::kliknij(f.Zapis);
    // Closing hides the window; Podglad shows it again once a section exists.
    o.Form2->close();
    Okna::kliknij(f.Podglad);
    EXPECT_TRUE(o.Form2->isVisible());
}

TEST_F(Notatnik, CloseBoxHidesWithoutProposingAName)
{
    oblicz("Pion 1");
    Okna::kliknij(f.Zapis);
    o.Form2->close();
    EXPECT_FALSE(o.Form2->isVisible());
    // The close box keeps the typed name, unlike Powrot.
    EXPECT_EQ(f.E_nazod->text(), "Pion 1");
}

TEST_F(Notatnik, ClearingAsksAndOnlyYesResets)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    // Queued answers are consumed in order: No for the first clear, Yes for the second.
    o.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
    Okna::kliknij(o.Form2->Memzer);
    // After No, nothing is cleared and the window stays open.
    EXPECT_EQ(o.stan.twind, 2);
    EXPECT_TRUE(o.Form2->isVisible());
    Okna::kliknij(o.Form2->Memzer);
    EXPECT_EQ(o.boxes.texts(), QStringList({teksty::CzySkasowac, teksty::CzySkasowac}));
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Confirmation);
    // Yes restores the empty state: twind 1, header only, the first name proposed, and the window
    // hidden.
    EXPECT_EQ(o.stan.twind, 1);
    EXPECT_EQ(o.notatnik(), NaglowekNotatnika());
    EXPECT_EQ(f.E_nazod->text(), "Odcinek nr 1");
    EXPECT_FALSE(o.Form2->isVisible());
}

TEST_F(Notatnik, ResetKeepsAnUnstoredResultStorable)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    oblicz();
    // No answer is queued, and the count below (2 + 17, not 2 + 2 × 17) shows the clear went
    // ahead.
    Okna::kliknij(o.Form2->Memzer);
    // The clear leaves obliczone as it was, so the result computed before it can still be stored.
    Okna::kliknij(f.Zapis);
    EXPECT_EQ(o.stan.twind, 2);
    EXPECT_EQ(o.notatnik().size(), 2 + 17);
}

TEST_F(Notatnik, ShowingPagesTheMemoToItsEnd)
{
    // Five blocks make the memo taller than its view, so there is room to scroll.
    for (int n = 0; n < 5; ++n) {
        oblicz();
        Okna::kliknij(f.Zapis);
    }
    QScrollBar *bar = o.Form2->bmem->verticalScrollBar();
    o.Form2->close();
    // Scrolled to the top while hidden; showing the window must page to the last line.
    bar->setValue(0);
    Okna::kliknij(f.Podglad);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Showing a visible window again does not scroll it.
    bar->setValue(0);
    Okna::kliknij(f.Podglad);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Notatnik, TextAndTableFilesMatchTheirGoldenBytes)
{
    trzyOdcinki();
    o.files.answers = {o.sciezka("notatnik"), o.sciezka("tabela")};
    // The answers carry no extension, so each command adds its own, giving notatnik.txt and
    // tabela.csv.
    Okna::kliknij(o.Form2->Zapisz);
    Okna::kliknij(o.Form2->TabSave);
    // Compared as raw bytes, so the encoding and the CRLF line ends are pinned too.
    EXPECT_EQ(zawartosc(o.sciezka("notatnik.txt")), wzorzec("notatnik.txt"));
    EXPECT_EQ(zawartosc(o.sciezka("tabela.csv")), wzorzec("tabela.csv"));
    ASSERT_EQ(o.files.asked.size(), 2u);
    EXPECT_EQ(o.files.asked[0].title, teksty::TytulZapisNotatnika);
    EXPECT_EQ(o.files.asked[0].filter, "txt");
    EXPECT_EQ(o.files.asked[1].title, teksty::TytulZapisTabeli);
    EXPECT_EQ(o.files.asked[1].filter, "csv");
    // The export offers the notepad's folder and name with its own
    // extension: accepting the offer never replaces the notepad text.
    EXPECT_EQ(o.files.asked[1].initialPath, o.sciezka("notatnik.csv"));
}

TEST_F(Notatnik, ALossTooLongForItsFieldKeepsItsExponent)
{
    // The 40 mm pipe of the golden files over 10^24 m: i stays 54.12, h does not fit.
    Okna::wybierz(f.Combo_Sred, 4);
    f.E_long->setText("1e24");
    f.E_Q->setText("1");
    Okna::kliknij(f.Oblicz);
    ASSERT_EQ(o.stan.obliczone, 1);
    // The display keeps five significant digits: h = i × L / 1000 = 54.117 × 10^24 / 1000 ≈ 5.4117
    // × 10^22.
    EXPECT_EQ(f.E_scalk->text(), "5.4117E22");
    Okna::kliknij(f.Zapis);
    // The stored field is narrower, so the mantissa is cut to one decimal but the exponent
    // survives.
    EXPECT_EQ(o.stan.tc[0].strata_calk.str(), "5.4E22");
    EXPECT_TRUE(o.notatnik().contains(QStringLiteral("Strata całkowita : 5.4E22 [m sł.w.]")));
    o.files.answers = {o.sciezka("duzy.csv")};
    Okna::kliknij(o.Form2->TabSave);
    const QByteArray tabela = wzorzec("tabela.csv");
    // Expected content: the golden header line with its CRLF, then one row whose length column
    // keeps the text 1e24 as typed.
    EXPECT_EQ(zawartosc(o.sciezka("duzy.csv")),
              tabela.left(tabela.indexOf("\r\n") + 2) +
                  "Odcinek nr 1;PE   - PE 100 SDR 11 ;40;1e24;1;;PE-040;40 / 33;54.12;5.4E22;1.20;0.01\r\n");
}

TEST_F(Notatnik, EmptyNotepadSavesHeaderOnly)
{
    o.files.answers = {o.sciezka("pusty.txt"), o.sciezka("pusta.csv")};
    Okna::kliknij(o.Form2->Zapisz);
    Okna::kliknij(o.Form2->TabSave);
    // Two header lines only: the title line and a rule of 67 '=' characters, each ended by CRLF.
    const QByteArray naglowek = QByteArray("Strelvik Polska S.A. - projektowanie instalacji ci\x9cnieniowych\r\n") +
                                QByteArray(67, '=') + "\r\n";
    EXPECT_EQ(zawartosc(o.sciezka("pusty.txt")), naglowek);
    // The table gets only its column header, which is the first line of the golden .csv.
    EXPECT_EQ(zawartosc(o.sciezka("pusta.csv")), wzorzec("tabela.csv").left(wzorzec("tabela.csv").indexOf("\r\n") + 2));
}

TEST_F(Notatnik, SaveDialogRemembersOnlyConfirmedPaths)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    // Answers in order: a.csv for the export, then two cancelled notepad dialogs.
    o.files.answers = {o.sciezka("a.csv"), std::nullopt, std::nullopt};
    Okna::kliknij(o.Form2->TabSave);
    Okna::kliknij(o.Form2->Zapisz);  // cancelled: nothing written, path kept
    Okna::kliknij(o.Form2->Zapisz);
    ASSERT_EQ(o.files.asked.size(), 3u);
    // Nothing has been confirmed yet, so the first dialog offers no path.
    EXPECT_EQ(o.files.asked[0].initialPath, "");
    // The confirmed a.csv comes back with the notepad's extension in place of .csv.
    EXPECT_EQ(o.files.asked[1].initialPath, o.sciezka("a.txt"));
    EXPECT_EQ(o.files.asked[2].initialPath, o.sciezka("a.txt"));
    EXPECT_FALSE(QFile::exists(o.sciezka("a.csv.txt")));
}

TEST_F(Notatnik, AcceptingTheOfferedPathNeverReplacesTheOtherCommandsFile)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    // The user saves the notepad, then accepts whatever the export offers.
    o.files.answers = {o.sciezka("odcinki.txt")};
    Okna::kliknij(o.Form2->Zapisz);
    o.files.answerWithOffer = true;
    Okna::kliknij(o.Form2->TabSave);
    // The file still opens with the notepad's title line, so the export did not overwrite it.
    EXPECT_EQ(zawartosc(o.sciezka("odcinki.txt")).left(9), "Strelvik ");
    // The export went to odcinki.csv; 'Odcinek;' opens the table's column header.
    EXPECT_EQ(zawartosc(o.sciezka("odcinki.csv")).left(8), "Odcinek;");
}

TEST_F(Notatnik, ANameTypedWithTheOtherExtensionIsUsedAsTyped)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    const QString typed = o.sciezka("wyniki.txt");
    { QFile old(typed); ASSERT_TRUE(old.open(QIODevice::WriteOnly)); old.write("stare\r\n"); }
    o.files.answers = {typed};
    Okna::kliknij(o.Form2->TabSave);
    // No question, the file the user picked is replaced by the table.
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_EQ(zawartosc(typed).left(8), "Odcinek;");
    // A typed extension is kept even when it is the notepad's, so no .csv appears beside it.
    EXPECT_FALSE(QFile::exists(o.sciezka("wyniki.csv")));
}

TEST_F(Notatnik, FailedWritesReportTheReasonAndKeepTheOldFile)
{
    oblicz();
    Okna::kliknij(f.Zapis);
    const QString tylkoDoOdczytu = o.sciezka("stary.txt");
    {
        QFile s(tylkoDoOdczytu);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("dawna tresc\r\n");
    }
    // Read-only for owner and group, so opening the file for writing fails.
    QFile::setPermissions(tylkoDoOdczytu, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // A directory under a .txt name cannot be opened as a file.
    QDir().mkdir(o.sciezka("katalog.txt"));
    // A full disk: the name has an extension, so none is added to it.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), o.sciezka("pelny.txt")));
    // Four ways to fail: a read-only file, missing folders, a directory, and a device that rejects
    // writes.
    const QString sciezki[] = {tylkoDoOdczytu, o.sciezka("brak/folderu/x.txt"), o.sciezka("katalog.txt"),
                               o.sciezka("pelny.txt")};
    // The notepad's save and the table export share one safe write.
    for (QAbstractButton *polecenie : {static_cast<QAbstractButton *>(o.Form2->Zapisz),
                                       static_cast<QAbstractButton *>(o.Form2->TabSave)}) {
        for (const QString &sciezka : sciezki) {
            // Cleared on every attempt, so each one must add exactly one box of its own.
            o.boxes.shown.clear();
            o.files.answers = {sciezka};
            Okna::kliknij(polecenie);
            ASSERT_EQ(o.boxes.shown.size(), 1u) << sciezka;
            EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
            EXPECT_TRUE(o.boxes.shown[0].text.startsWith("Nie można zapisać zbioru")) << o.boxes.shown[0].text;
        }
    }
    // The failed writes left the old text in place.
    EXPECT_EQ(zawartosc(tylkoDoOdczytu), "dawna tresc\r\n");
    // Missing folders are not created on the way.
    EXPECT_FALSE(QFile::exists(o.sciezka("brak")));
    EXPECT_TRUE(QFileInfo(o.sciezka("katalog.txt")).isDir());
    // Failed saves change neither the section count nor the notepad.
    EXPECT_EQ(o.stan.twind, 2);
    EXPECT_EQ(o.notatnik().size(), 2 + 17);
}

}  // namespace
}  // namespace korvena::test
