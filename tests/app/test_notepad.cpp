// The notepad through both windows: storing, refusing, viewing, clearing,
// and the .txt and .csv files.
#include "appwindows.h"

#include "app/texts.h"
#include "core/texts.h"
#include "support/fulldisk.h"

#include <QFile>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

// Checks the notepad from both windows. Each test types into the main window, clicks buttons
// through AppWindows, and reads back several things: the shared state in o.shared, the notepad
// lines, the boxes recorded in o.boxes, and the files written through the scripted save dialog in
// o.files. The fixture shows the windows before each test. calculate yields one storable search
// result, and storeThreeSections stores the three sections whose .txt and .csv output must equal
// the golden bytes. A notepad is two header lines plus 17 lines per section, and twind reads one
// more than the sections stored. The last test passes a filter for the full-disk test to
// ExpectPassesWithoutMounting.
QByteArray golden(const char *name)
{
    // Read from the source tree. A failed open marks the test failed and returns an empty array,
    // which then fails the comparison.
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/tests/app/golden/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// An unreadable or missing file gives a marker, never an empty array, so a skipped write cannot
// equal empty expected bytes.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

class NotepadWindow : public ::testing::Test {
protected:
    void SetUp() override { o.show(); }

    /// A search over the PE series that finds the 32 mm pipe.
    void calculate(const QString &name = QString())
    {
        // A null name keeps the field's current text; an empty non-null one would clear it.
        if (!name.isNull())
            ui(f).E_nazod->setText(name);
        ui(f).E_long->setText("100");
        // A decimal comma is typed here, and storeThreeSections later retypes the length with a
        // dot, so both forms are accepted.
        ui(f).E_Q->setText("1,0");
        ui(f).E_Smax->setText("20");
        AppWindows::click(ui(f).Oblicz);
        // A failing ASSERT leaves only this helper; the caller continues and reports its own
        // failures.
        ASSERT_EQ(o.shared.obliczone, 1);
    }

    /// The three sections of the golden files.
    void storeThreeSections()
    {
        // Section one: a search under a name with Polish letters.
        calculate("Pion Łąkowa");
        AppWindows::click(ui(f).Zapis);
        // Powrot returns to the main window and proposes the next name, which the second section
        // keeps.
        AppWindows::click(ui(*o.Form2).Powrot);
        // Section two: the chosen 40 mm pipe, 1000 m, 1 l/s, with no search.
        AppWindows::choose(ui(f).Combo_Sred, 4);
        ui(f).E_long->setText("1000");
        ui(f).E_Q->setText("1");
        AppWindows::click(ui(f).Oblicz);
        AppWindows::click(ui(f).Zapis);
        // Section three: index 0 again and a name containing the table's ';' separator, whose
        // treatment the golden .csv fixes.
        AppWindows::choose(ui(f).Combo_Sred, 0);
        calculate("Pion A;B dł. 20 znaków");
        // The length is retyped with a dot and recalculated; this result replaces the one
        // calculate produced before it is stored.
        ui(f).E_long->setText("100.00");
        AppWindows::click(ui(f).Oblicz);
        AppWindows::click(ui(f).Zapis);
        // Three stored sections give twind 4.
        ASSERT_EQ(o.shared.twind, 4);
        // A box here means a store was refused, and the joined texts name it.
        ASSERT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join("|").toStdString();
    }

    AppWindows o;
    // Declared after o, so this binds to the Form1 of a fully built AppWindows.
    TForm1 &f = *o.Form1;
};

TEST_F(NotepadWindow, StoreAppendsTheBlockAndShowsTheWindow)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    EXPECT_EQ(o.shared.twind, 2);
    // The result is consumed by the store, which is why a repeated store is refused.
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_TRUE(o.Form2->isVisible());
    // The store itself does not rename the section; Powrot does, as the twenty-first store test
    // shows.
    EXPECT_EQ(ui(f).E_nazod->text(), "Odcinek nr 1");
    const QStringList n = o.notepadLines();
    // Header of two lines plus a single 17-line block.
    ASSERT_EQ(n.size(), 2 + 17);
    EXPECT_EQ(n[3], "Nazwa odcinka projektowego : Odcinek nr 1");
    // The search mode is recorded because no diameter was chosen.
    EXPECT_EQ(n[5], "Zadana średnica rury : dowolna");
    EXPECT_EQ(n[8], "Zadana strata maksymalna : 20 [m sł.w.]");
    const Fcis &w = o.shared.tc[0];
    // tc[0] holds the first section; its fixed-width fields keep their padding, as the trailing
    // space in the pipe type shows.
    EXPECT_EQ(w.srednice.str(), "32 / 26");
    EXPECT_EQ(w.typ_rury.str(), "PE   - PE 100 SDR 11 ");
}

TEST_F(NotepadWindow, SecondStoreOfOneResultIsRefused)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    AppWindows::click(ui(f).Zapis);
    // One refusal box, and nothing appended.
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNoNewCalculation}));
    EXPECT_EQ(o.shared.twind, 2);
}

TEST_F(NotepadWindow, TwentyFirstStoreIsRefusedEvenWithoutANewResult)
{
    for (int n = 0; n < 20; ++n) {
        calculate();
        AppWindows::click(ui(f).Zapis);
    }
    // After twenty stores the notepad is full and twind is 21.
    EXPECT_EQ(o.shared.twind, 21);
    AppWindows::click(ui(*o.Form2).Powrot);
    EXPECT_EQ(ui(f).E_nazod->text(), "Odcinek nr 21");
    // There is no new result either, yet the capacity message wins, so capacity is checked first.
    AppWindows::click(ui(f).Zapis);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNotepadFull}));
    // 2 + 20 × 17 = 342 lines, unchanged by the refused store.
    EXPECT_EQ(o.notepadLines().size(), 2 + 20 * 17);
}

TEST_F(NotepadWindow, PreviewRefusesAnEmptyNotepad)
{
    AppWindows::click(ui(f).Podglad);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kNotepadEmpty}));
    EXPECT_FALSE(o.Form2->isVisible());
    calculate();
    AppWindows::click(ui(f).Zapis);
    // Closing hides the window; with one section stored, Podglad brings it back.
    o.Form2->close();
    AppWindows::click(ui(f).Podglad);
    EXPECT_TRUE(o.Form2->isVisible());
}

TEST_F(NotepadWindow, CloseBoxHidesWithoutProposingAName)
{
    calculate("Pion 1");
    AppWindows::click(ui(f).Zapis);
    o.Form2->close();
    EXPECT_FALSE(o.Form2->isVisible());
    // Only Powrot replaces the name; the close box keeps "Pion 1".
    EXPECT_EQ(ui(f).E_nazod->text(), "Pion 1");
}

TEST_F(NotepadWindow, ClearingAsksAndOnlyYesResets)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    // Queued answers are used in order: No, then Yes.
    o.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
    AppWindows::click(ui(*o.Form2).Memzer);
    // The No answer leaves everything as it was.
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_TRUE(o.Form2->isVisible());
    AppWindows::click(ui(*o.Form2).Memzer);
    EXPECT_EQ(o.boxes.texts(), QStringList({texts::kConfirmClear, texts::kConfirmClear}));
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Confirmation);
    // The Yes answer resets to the empty notepad: twind 1, header lines only, the first name
    // proposed, and the window hidden.
    EXPECT_EQ(o.shared.twind, 1);
    EXPECT_EQ(o.notepadLines(), NotepadHeader());
    EXPECT_EQ(ui(f).E_nazod->text(), "Odcinek nr 1");
    EXPECT_FALSE(o.Form2->isVisible());
}

TEST_F(NotepadWindow, ResetKeepsAnUnstoredResultStorable)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    calculate();
    // No answer is queued, yet the clear happens: the final count is 2 + 17, not 2 + 2 × 17.
    AppWindows::click(ui(*o.Form2).Memzer);
    // The unstored result survives the clear, since obliczone is not reset by it.
    AppWindows::click(ui(f).Zapis);
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_EQ(o.notepadLines().size(), 2 + 17);
}

TEST_F(NotepadWindow, ShowingPagesTheMemoToItsEnd)
{
    // Five blocks overflow the memo's view, which gives the scroll bar a range.
    for (int n = 0; n < 5; ++n) {
        calculate();
        AppWindows::click(ui(f).Zapis);
    }
    QScrollBar *bar = ui(*o.Form2).bmem->verticalScrollBar();
    o.Form2->close();
    // Scrolled to the top while hidden, so the show must page down to the end.
    bar->setValue(0);
    AppWindows::click(ui(f).Podglad);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Showing a visible window again does not scroll it.
    bar->setValue(0);
    AppWindows::click(ui(f).Podglad);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(NotepadWindow, TextAndTableFilesMatchTheirGoldenBytes)
{
    storeThreeSections();
    o.files.answers = {o.path("notatnik"), o.path("tabela")};
    // Names without an extension get the command's own: notatnik.txt, then tabela.csv.
    AppWindows::click(ui(*o.Form2).Zapisz);
    AppWindows::click(ui(*o.Form2).TabSave);
    // Byte comparison, so the encoding and the line ends must match exactly.
    EXPECT_EQ(contents(o.path("notatnik.txt")), golden("notepad.txt"));
    EXPECT_EQ(contents(o.path("tabela.csv")), golden("table.csv"));
    ASSERT_EQ(o.files.asked.size(), 2u);
    EXPECT_EQ(o.files.asked[0].title, texts::kSaveNotepadTitle);
    EXPECT_EQ(o.files.asked[0].filter, "txt");
    EXPECT_EQ(o.files.asked[1].title, texts::kSaveTableTitle);
    EXPECT_EQ(o.files.asked[1].filter, "csv");
    // The export offers the notepad's folder and name with its own
    // extension: accepting the offer never replaces the notepad text.
    EXPECT_EQ(o.files.asked[1].initialPath, o.path("notatnik.csv"));
}

TEST_F(NotepadWindow, ALossTooLongForItsFieldKeepsItsExponent)
{
    // The 40 mm pipe of the golden files over 10^24 m: i stays 54.12, h does not fit.
    AppWindows::choose(ui(f).Combo_Sred, 4);
    ui(f).E_long->setText("1e24");
    ui(f).E_Q->setText("1");
    AppWindows::click(ui(f).Oblicz);
    ASSERT_EQ(o.shared.obliczone, 1);
    // h = i × L / 1000 = 54.117 × 10^24 / 1000 ≈ 5.4117 × 10^22, shown with five significant
    // digits.
    EXPECT_EQ(ui(f).E_scalk->text(), "5.4117E22");
    AppWindows::click(ui(f).Zapis);
    // The record's narrower field keeps one decimal and the exponent, so 5.4117E22 becomes 5.4E22.
    EXPECT_EQ(o.shared.tc[0].strata_calk.str(), "5.4E22");
    EXPECT_TRUE(o.notepadLines().contains(QStringLiteral("Strata całkowita : 5.4E22 [m sł.w.]")));
    o.files.answers = {o.path("duzy.csv")};
    AppWindows::click(ui(*o.Form2).TabSave);
    const QByteArray table = golden("table.csv");
    // The golden header line with its CRLF, then one row in which the length column is the typed
    // text 1e24.
    EXPECT_EQ(contents(o.path("duzy.csv")),
              table.left(table.indexOf("\r\n") + 2) +
                  "Odcinek nr 1;PE   - PE 100 SDR 11 ;40;1e24;1;;PE-040;40 / 33;54.12;5.4E22;1.20;0.01\r\n");
}

TEST_F(NotepadWindow, EmptyNotepadSavesHeaderOnly)
{
    o.files.answers = {o.path("pusty.txt"), o.path("pusta.csv")};
    AppWindows::click(ui(*o.Form2).Zapisz);
    AppWindows::click(ui(*o.Form2).TabSave);
    // Only the header: the title line and 67 '=' characters, each followed by CRLF.
    const QByteArray header = QByteArray("Strelvik Polska S.A. - projektowanie instalacji ci\x9cnieniowych\r\n") +
        QByteArray(67, '=') + "\r\n";
    EXPECT_EQ(contents(o.path("pusty.txt")), header);
    // The empty table is just the golden file's first line, including its CRLF.
    EXPECT_EQ(contents(o.path("pusta.csv")), golden("table.csv").left(golden("table.csv").indexOf("\r\n") + 2));
}

TEST_F(NotepadWindow, SaveDialogRemembersOnlyConfirmedPaths)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    // a.csv answers the export; the two notepad dialogs are cancelled.
    o.files.answers = {o.path("a.csv"), std::nullopt, std::nullopt};
    AppWindows::click(ui(*o.Form2).TabSave);
    AppWindows::click(ui(*o.Form2).Zapisz);  // cancelled: nothing written, path kept
    AppWindows::click(ui(*o.Form2).Zapisz);
    ASSERT_EQ(o.files.asked.size(), 3u);
    // Nothing confirmed yet, so no path is offered.
    EXPECT_EQ(o.files.asked[0].initialPath, "");
    // The remembered a.csv is offered with .txt replacing .csv.
    EXPECT_EQ(o.files.asked[1].initialPath, o.path("a.txt"));
    EXPECT_EQ(o.files.asked[2].initialPath, o.path("a.txt"));
    EXPECT_FALSE(QFile::exists(o.path("a.csv.txt")));
}

TEST_F(NotepadWindow, AcceptingTheOfferedPathNeverReplacesTheOtherCommandsFile)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    // The user saves the notepad, then accepts whatever the export offers.
    o.files.answers = {o.path("odcinki.txt")};
    AppWindows::click(ui(*o.Form2).Zapisz);
    o.files.answerWithOffer = true;
    AppWindows::click(ui(*o.Form2).TabSave);
    // The .txt still begins with the notepad's title, so the export did not overwrite it.
    EXPECT_EQ(contents(o.path("odcinki.txt")).left(9), "Strelvik ");
    // The table landed in odcinki.csv, which begins with its column header.
    EXPECT_EQ(contents(o.path("odcinki.csv")).left(8), "Odcinek;");
}

TEST_F(NotepadWindow, ANameTypedWithTheOtherExtensionIsUsedAsTyped)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    const QString typed = o.path("wyniki.txt");
    {
        QFile old(typed);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stare\r\n");
    }
    o.files.answers = {typed};
    AppWindows::click(ui(*o.Form2).TabSave);
    // No question, the file the user picked is replaced by the table.
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_EQ(contents(typed).left(8), "Odcinek;");
    // The typed .txt stays as it is, so no .csv is created.
    EXPECT_FALSE(QFile::exists(o.path("wyniki.csv")));
}

TEST_F(NotepadWindow, FailedWritesReportTheReasonAndKeepTheOldFile)
{
    calculate();
    AppWindows::click(ui(f).Zapis);
    const QString readOnly = o.path("stary.txt");
    {
        QFile s(readOnly);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("dawna tresc\r\n");
    }
    // Owner and group may only read, so the write is refused.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // A directory named like a .txt file cannot be written as one.
    QDir().mkdir(o.path("katalog.txt"));
    // A full disk: the name has an extension, so none is added to it.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), o.path("pelny.txt")));
    // Failing targets: a read-only file, a path through missing folders, a directory, and a
    // write-rejecting device.
    const QString paths[] = {readOnly, o.path("brak/folderu/x.txt"), o.path("katalog.txt"), o.path("pelny.txt")};
    // The notepad's save and the table export share one safe write.
    for (QAbstractButton *command :
         {static_cast<QAbstractButton *>(ui(*o.Form2).Zapisz), static_cast<QAbstractButton *>(ui(*o.Form2).TabSave)}) {
        for (const QString &path : paths) {
            // Reset per attempt, so every attempt must raise exactly one box.
            o.boxes.shown.clear();
            o.files.answers = {path};
            AppWindows::click(command);
            ASSERT_EQ(o.boxes.shown.size(), 1u) << path;
            EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
            EXPECT_TRUE(o.boxes.shown[0].text.startsWith("Nie można zapisać zbioru")) << o.boxes.shown[0].text;
        }
    }
    // Old contents survive the refused writes.
    EXPECT_EQ(contents(readOnly), "dawna tresc\r\n");
    // No missing folder is created.
    EXPECT_FALSE(QFile::exists(o.path("brak")));
    EXPECT_TRUE(QFileInfo(o.path("katalog.txt")).isDir());
    // Neither the count nor the notepad changes on failure.
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_EQ(o.notepadLines().size(), 2 + 17);
}

TEST_F(NotepadWindow, SavesOnAFullDiskFailWithTheReasonAndKeepTheOldFile)
{
    storeThreeSections();
    const QByteArray old = "Notatnik zapisany wczoraj\r\n";
    // FullDisk is built from the old contents; oldFile is the path both commands are pointed at,
    // and oldFileNow reads it back after each attempt.
    FullDisk disk(old);
    for (QAbstractButton *command :
         {static_cast<QAbstractButton *>(ui(*o.Form2).Zapisz), static_cast<QAbstractButton *>(ui(*o.Form2).TabSave)}) {
        o.boxes.shown.clear();
        o.files.answers = {disk.oldFile()};
        AppWindows::click(command);
        ASSERT_EQ(o.boxes.shown.size(), 1u);
        EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
        // The whole text is compared: kCannotSave with the path filled in first and the reason
        // second.
        EXPECT_EQ(o.boxes.shown[0].text, texts::kCannotSave.arg(disk.oldFile(), disk.reason()));
        // Each command leaves the earlier contents byte for byte.
        EXPECT_EQ(disk.oldFileNow(), old);
    }
}

TEST(NotepadWindowInAContainer, SavesFailAlikeWhereNothingMayBeMounted)
{
    // The argument is a gtest filter matching SavesOnAFullDiskFailWithTheReasonAndKeepTheOldFile
    // above.
    ExpectPassesWithoutMounting(QStringLiteral("NotepadWindow.SavesOnAFullDisk*"));
}

}  // namespace
}  // namespace korvena::test
