// Start-up, the catalogue's lists and their change rules, seen through the
// main window.
#include "okna.h"

#include "core/messages.h"

#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

QStringList pozycje(const TComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

TEST(Start, DefaultsAfterANormalStart)
{
    Okna o;
    o.pokaz();
    TForm1 &f = *o.Form1;
    EXPECT_EQ(f.E_long->text(), "1000");
    for (QLineEdit *e : {f.E_Q, f.E_Smax, f.E_Sred, f.E_Nrkat, f.E_sjedn, f.E_scalk, f.E_v, f.E_k})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(f.E_nazod->text(), "Odcinek nr 1");
    EXPECT_EQ(pozycje(f.Combo_Typ), QStringList({"PE   - PE 100 SDR 11 ", "PVC - PVC SPN 10  (uszcz. trójw.) "}));
    EXPECT_EQ(f.Combo_Typ->ItemIndex(), 0);
    EXPECT_EQ(pozycje(f.Combo_Sred), QStringList({"dowolna", "20", "25", "32", "40"}));
    EXPECT_EQ(f.Combo_Sred->ItemIndex(), 0);
    EXPECT_EQ(f.ScrollBar1->value(), 1);
    EXPECT_EQ(f.ScrollBar2->value(), 300);
    EXPECT_EQ(f.Label_Typ->text(), "  Typ rury  (PE)    ");
    EXPECT_EQ(o.stan.start, 0);
    EXPECT_EQ(o.stan.stop, 3);
    EXPECT_EQ(o.stan.twind, 1);
    EXPECT_EQ(o.notatnik(), NaglowekNotatnika());
    EXPECT_TRUE(o.boxes.shown.empty());
    EXPECT_FALSE(f.koniecPrzyStarcie());
    EXPECT_FALSE(o.Form2->isVisible());
}

TEST(Start, LabelStaysPeUntilTheUserPicksASeries)
{
    Okna o("\"RURTYP\",\"PVC PN 10\"\r\n110,3.2,0.01,\"X\"\r\n\"END\"\r\n");
    o.pokaz();
    EXPECT_EQ(o.Form1->Label_Typ->text(), "  Typ rury  (PE)    ");
    Okna::wybierz(o.Form1->Combo_Typ, 0);
    EXPECT_EQ(o.Form1->Label_Typ->text(), "  Typ rury  (PVC)  ");
}

TEST(Start, MissingCatalogueShowsTheErrorAndEndsTheProgram)
{
    Okna o(std::nullopt);
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
    EXPECT_EQ(o.boxes.shown[0].text, "Brak zbioru \"pipe_wod.dat\"");
    EXPECT_FALSE(o.boxes.shown[0].topLeft.has_value());
    EXPECT_TRUE(o.Form1->koniecPrzyStarcie());
    // The rest of the defaults are set all the same.
    EXPECT_EQ(o.Form1->E_long->text(), "1000");
}

TEST(Start, CatalogueFaultIsReportedAndTheWindowStaysUsable)
{
    Okna o("\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n25,2.3.1,0.01,\"B\"\r\n\"END\"\r\n");
    o.pokaz();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_TRUE(o.boxes.shown[0].text.contains("3")) << o.boxes.shown[0].text.toStdString();
    EXPECT_TRUE(o.boxes.shown[0].text.contains("2.3.1")) << o.boxes.shown[0].text.toStdString();
    EXPECT_EQ(o.stan.rtab_max, 0);
    EXPECT_EQ(pozycje(o.Form1->Combo_Sred), QStringList({"dowolna", "20"}));
    EXPECT_FALSE(o.Form1->koniecPrzyStarcie());
}

TEST(Listy, PickingAnotherSeriesRebuildsDiametersRangeAndLabel)
{
    Okna o;
    o.pokaz();
    TForm1 &f = *o.Form1;
    Okna::wybierz(f.Combo_Sred, 2);
    Okna::wybierz(f.Combo_Typ, 1);
    EXPECT_EQ(f.Label_Typ->text(), "  Typ rury  (PVC)  ");
    EXPECT_EQ(pozycje(f.Combo_Sred), QStringList({"dowolna", "110"}));
    EXPECT_EQ(f.Combo_Sred->ItemIndex(), 0);
    EXPECT_EQ(o.stan.start, 4);
    EXPECT_EQ(o.stan.stop, 4);
    Okna::wybierz(f.Combo_Typ, 0);
    EXPECT_EQ(f.Label_Typ->text(), "  Typ rury  (PE)    ");
}

TEST(Listy, PickingADiameterEmptiesTheLossLimitAndDowolnaDoesNotRefillIt)
{
    Okna o;
    o.pokaz();
    TForm1 &f = *o.Form1;
    f.E_Smax->setText("5");
    Okna::wybierz(f.Combo_Sred, 0);
    EXPECT_EQ(f.E_Smax->text(), "5");
    Okna::wybierz(f.Combo_Sred, 3);
    EXPECT_TRUE(f.E_Smax->text().isEmpty());
    Okna::wybierz(f.Combo_Sred, 0);
    EXPECT_TRUE(f.E_Smax->text().isEmpty());
}

TEST(Listy, DiametersUseTheLocaleDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Okna o("\"RURTYP\",\"PE SDR 11\"\r\n12.5,1.0,0.01,\"A\"\r\n110,10,0.01,\"B\"\r\n\"END\"\r\n");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(pozycje(o.Form1->Combo_Sred), QStringList({"dowolna", "12,5", "110"}));
}

TEST(Listy, SeriesWithoutRecordsNeverReachesAnotherSeries)
{
    Okna o("\"RURTYP\",\"PE SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n\"RURTYP\",\"PUSTA SDR 17\"\r\n\"END\"\r\n");
    o.pokaz();
    TForm1 &f = *o.Form1;
    Okna::wybierz(f.Combo_Typ, 1);
    EXPECT_EQ(pozycje(f.Combo_Sred), QStringList({"dowolna"}));
    f.E_Q->setText("1");
    f.E_Smax->setText("1000");
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(o.stan.obliczone, 0);
    EXPECT_TRUE(f.E_Nrkat->text().isEmpty());
    EXPECT_EQ(o.boxes.texts().last(), teksty::NieMoznaDobrac);
}

TEST(Listy, SameSeriesNameTwiceKeepsEntriesOnTheirOwnRecords)
{
    Okna o("\"RURTYP\",\"PE SDR 11\"\r\n20,1.9,0.01,\"A\"\r\n"
           "\"RURTYP\",\"PVC PN 10\"\r\n110,3.2,0.01,\"X\"\r\n"
           "\"RURTYP\",\"PE SDR 11\"\r\n25,2.3,0.01,\"B\"\r\n\"END\"\r\n");
    o.pokaz();
    TForm1 &f = *o.Form1;
    EXPECT_EQ(pozycje(f.Combo_Sred), QStringList({"dowolna", "20", "25"}));
    f.E_Q->setText("1");
    Okna::wybierz(f.Combo_Sred, 2);
    Okna::kliknij(f.Oblicz);
    EXPECT_EQ(f.E_Nrkat->text(), "B");
}

}  // namespace
}  // namespace korvena::test
