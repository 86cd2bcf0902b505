// Start-up, the catalogue's lists and their change rules, seen through the
// main window.
#include "appwindows.h"

#include "core/texts.h"

#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korvena::test {
namespace {

TEST(Start, DefaultsAfterANormalStart)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    EXPECT_EQ(ui(f).E_long->text(), "1000");
    for (QLineEdit *e :
         {ui(f).E_Q, ui(f).E_Smax, ui(f).E_Sred, ui(f).E_Nrkat, ui(f).E_sjedn, ui(f).E_scalk, ui(f).E_v, ui(f).E_k})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(ui(f).E_nazod->text(), "Odcinek nr 1");
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Typ),
              QStringList({"PE   - PE 100 SDR 11 ", "PVC - PVC SPN 10  (uszcz. trójw.) "}));
    EXPECT_EQ(ui(f).Combo_Typ->ItemIndex(), 0);
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna", "20", "25", "32", "40"}));
    EXPECT_EQ(ui(f).Combo_Sred->ItemIndex(), 0);
    EXPECT_EQ(ui(f).ScrollBar1->value(), 1);
    EXPECT_EQ(ui(f).ScrollBar2->value(), 300);
    EXPECT_EQ(ui(f).Label_Typ->text(), "  Typ rury  (PE)    ");
    EXPECT_EQ(o.shared.start, 0);
    EXPECT_EQ(o.shared.stop, 3);
    EXPECT_EQ(o.shared.twind, 1);
    EXPECT_EQ(o.notepadLines(), NotepadHeader());
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_FALSE(f.endAtStart());
    EXPECT_FALSE(o.Form2->isVisible());
}

// The catalogue's only series here is PVC, yet the label shows the PE text until the series list
// is chosen, even when index 0 is chosen again. The two label texts differ in trailing padding, so
// they are compared exactly.
TEST(Start, LabelStaysPeUntilTheUserPicksASeries)
{
    AppWindows o("\"RURTYP\",\"PVC PN 10\"\r\n110,3.2,0.01,\"X\"\r\n\"END\"\r\n");
    o.show();
    EXPECT_EQ(ui(*o.Form1).Label_Typ->text(), "  Typ rury  (PE)    ");
    AppWindows::choose(ui(*o.Form1).Combo_Typ, 0);
    EXPECT_EQ(ui(*o.Form1).Label_Typ->text(), "  Typ rury  (PVC)  ");
}

// With no catalogue text at all, the error box is shown without a position and endAtStart()
// reports true.
TEST(Start, MissingCatalogueShowsTheErrorAndEndsTheProgram)
{
    AppWindows o(std::nullopt);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
    EXPECT_EQ(o.boxes.shown[0].text, "Brak zbioru \"pipe_wod.dat\"");
    EXPECT_FALSE(o.boxes.shown[0].topLeft.has_value());
    EXPECT_TRUE(o.Form1->endAtStart());
    // The rest of the defaults are set all the same.
    EXPECT_EQ(ui(*o.Form1).E_long->text(), "1000");
}

TEST(Start, CatalogueFromTheDataFolderIsReadAndNamedByItsPath)
{
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
    QString file;
    AppWindows o(std::nullopt, [&](const QDir &d) {
        ASSERT_TRUE(d.mkpath(QStringLiteral("data/korvena")));
        file = d.filePath(QStringLiteral("data/korvena/pipe_wod.dat"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n25,2.3.1,0.01,\"B\"\r\n\"END\"\r\n");
        qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral("data")).toLocal8Bit());
    });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_TRUE(o.boxes.shown[0].text.startsWith("Błąd w zbiorze \"" + file + "\", wiersz 3: "))
        << o.boxes.shown[0].text.toStdString();
    // rtab_max 0 means the one good record before the faulty line is kept. Compare -1 further
    // down, where nothing is read.
    EXPECT_EQ(o.shared.rtab_max, 0);
    EXPECT_FALSE(o.Form1->endAtStart());
}

TEST(Start, CatalogueFaultIsReportedAndTheWindowStaysUsable)
{
    AppWindows o("\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n25,2.3.1,0.01,\"B\"\r\n\"END\"\r\n");
    o.show();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains("3")) << o.boxes.shown[0].text.toStdString();
    EXPECT_TRUE(o.boxes.shown[0].text.contains("2.3.1")) << o.boxes.shown[0].text.toStdString();
    EXPECT_EQ(o.shared.rtab_max, 0);
    EXPECT_EQ(AppWindows::entries(ui(*o.Form1).Combo_Sred), QStringList({"dowolna", "20"}));
    EXPECT_FALSE(o.Form1->endAtStart());
}

/// A pipe_wod.dat that is there but holds no catalogue to read.
struct UnreadableCatalogue {
    const char *name;
    std::function<void(const QString &)> make;
    QString reason;
};

class StartWithUnreadableCatalogue : public testing::TestWithParam<UnreadableCatalogue> {};

// The window starts at once, says why, and goes on without a catalogue.
TEST_P(StartWithUnreadableCatalogue, SaysWhyAndStaysOpen)
{
    const UnreadableCatalogue &c = GetParam();
    // The file lies at the catalogue's bare name in the given folder, and the message quotes that
    // bare name rather than a full path.
    AppWindows o(std::nullopt, [&](const QDir &d) { c.make(d.filePath(texts::kCatalogueFileName)); });
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_EQ(o.boxes.shown[0].text, texts::kCannotRead.arg(texts::kCatalogueFileName, c.reason));
    // -1 means no record was read at all.
    EXPECT_EQ(o.shared.rtab_max, -1);
    EXPECT_FALSE(o.Form1->endAtStart());
}

// Two paths hold something that is not a readable file: a FIFO and a symbolic link to itself. The
// last lambda names each case, so the tests run as, for example,
// Files/StartWithUnreadableCatalogue.SaysWhyAndStaysOpen/Fifo.
INSTANTIATE_TEST_SUITE_P(
    Files, StartWithUnreadableCatalogue,
    testing::Values(
        // Nothing ever writes to the pipe.
        UnreadableCatalogue{"Fifo", [](const QString &p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0600), 0); },
                            texts::kNotRegularFile},
        UnreadableCatalogue{"LinkToItself", [](const QString &p) { ASSERT_TRUE(QFile::link(p, p)); },
                            texts::fileerrors::kLinkLoop}),
    [](const testing::TestParamInfo<UnreadableCatalogue> &info) { return std::string(info.param.name); });

TEST(Lists, PickingAnotherSeriesRebuildsDiametersRangeAndLabel)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    // A diameter is chosen first so that the series change can be seen resetting the diameter list
    // to "dowolna".
    AppWindows::choose(ui(f).Combo_Sred, 2);
    AppWindows::choose(ui(f).Combo_Typ, 1);
    EXPECT_EQ(ui(f).Label_Typ->text(), "  Typ rury  (PVC)  ");
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna", "110"}));
    EXPECT_EQ(ui(f).Combo_Sred->ItemIndex(), 0);
    // The PVC series is the single record right after the four PE records, so start and stop both
    // land on index 4.
    EXPECT_EQ(o.shared.start, 4);
    EXPECT_EQ(o.shared.stop, 4);
    AppWindows::choose(ui(f).Combo_Typ, 0);
    EXPECT_EQ(ui(f).Label_Typ->text(), "  Typ rury  (PE)    ");
}

// "dowolna" at index 0 leaves the loss limit as typed, while diameter 32 at index 3 clears it.
// Going back to "dowolna" does not bring the old "5" back.
TEST(Lists, PickingADiameterEmptiesTheLossLimitAndAnyDiameterDoesNotRefillIt)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    ui(f).E_Smax->setText("5");
    AppWindows::choose(ui(f).Combo_Sred, 0);
    EXPECT_EQ(ui(f).E_Smax->text(), "5");
    AppWindows::choose(ui(f).Combo_Sred, 3);
    EXPECT_TRUE(ui(f).E_Smax->text().isEmpty());
    AppWindows::choose(ui(f).Combo_Sred, 0);
    EXPECT_TRUE(ui(f).E_Smax->text().isEmpty());
}

TEST(Lists, DiametersUseTheLocaleDecimalSeparator)
{
    // The locale is set only while the window is built, then reset to C so later tests format
    // numbers as before. The file itself keeps dots, and 12.5 is shown as "12,5" while 110 gets no
    // decimal part.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    AppWindows o("\"RURTYP\",\"PE SDR 11\"\r\n12.5,1.0,0.01,\"A\"\r\n110,10,0.01,\"B\"\r\n\"END\"\r\n");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(AppWindows::entries(ui(*o.Form1).Combo_Sred), QStringList({"dowolna", "12,5", "110"}));
}

// The second series has no records, so its list holds only "dowolna". The calculation finds no
// pipe rather than falling back to the PE record of diameter 20.
TEST(Lists, SeriesWithoutRecordsNeverReachesAnotherSeries)
{
    AppWindows o("\"RURTYP\",\"PE SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n\"RURTYP\",\"PUSTA SDR 17\"\r\n\"END\"\r\n");
    o.show();
    TForm1 &f = *o.Form1;
    AppWindows::choose(ui(f).Combo_Typ, 1);
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna"}));
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("1000");
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(o.shared.obliczone, 0);
    EXPECT_TRUE(ui(f).E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.boxes.texts().last(), texts::kNoPipeFits);
}

// The first series' list gathers the diameters of both same-named blocks. Choosing "25" leads to
// record B from the third block, not to the PVC record that lies between them in the file.
TEST(Lists, SameSeriesNameTwiceKeepsEntriesOnTheirOwnRecords)
{
    AppWindows o("\"RURTYP\",\"PE SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n"
                 "\"RURTYP\",\"PVC PN 10\"\r\n110,3.2,0.01,\"X\"\r\n"
                 "\"RURTYP\",\"PE SDR 11\"\r\n25,2.3,0.01,\"B\"\r\n\"END\"\r\n");
    o.show();
    TForm1 &f = *o.Form1;
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna", "20", "25"}));
    ui(f).E_Q->setText("1");
    AppWindows::choose(ui(f).Combo_Sred, 2);
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(ui(f).E_Nrkat->text(), "B");
}

}  // namespace
}  // namespace korvena::test
