// Printing from the notepad window: the table and the text, their dialog
// and what a printer failure leaves behind.
#include "okna.h"

#include "core/printerdevice.h"
#include "platform/recordingprinterdevice.h"
#include "support/forwardingdevice.h"

#include <QTest>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

using Kind = RecordedOperation::Kind;

// SetUp computes and saves three sections, which moves twind from 1 to 4. Each print job gets a
// fresh ForwardingDevice that passes its operations to the one recorder owned by the fixture.
class Wydruk : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.pokaz();
        for (const char *nazwa : {"Pion 1", "Pion 2", "Pion 3"}) {
            f.E_nazod->setText(nazwa);
            f.E_Q->setText("1");
            f.E_Smax->setText("100");
            Okna::kliknij(f.Oblicz);
            Okna::kliknij(f.Zapis);
        }
        ASSERT_EQ(o.stan.twind, 4);
        o.printers.device = [this] { return std::make_unique<ForwardingDevice>(urzadzenie); };
    }

    Okna o;
    // f is bound through o.Form1, so o must stay declared before it.
    TForm1 &f = *o.Form1;
    RecordingPrinterDevice urzadzenie;
};

TEST_F(Wydruk, CancelledDialogPrintsNothing)
{
    // With no device factory the print dialog counts as cancelled. Each of the two buttons asks
    // once, which gives asked a value of 2.
    o.printers.device = nullptr;
    Okna::kliknij(o.Form2->TabPrint);
    Okna::kliknij(o.Form2->Wydruk);
    EXPECT_EQ(o.printers.asked, 2);
    EXPECT_EQ(o.Form2->Prn, nullptr);
}

TEST_F(Wydruk, TablePrintsOneLandscapeSheetWithEveryEntry)
{
    Okna::kliknij(o.Form2->TabPrint);
    // One Begin, one End and no NewPage mean the whole table fits on one sheet. Prn is cleared
    // again once the job ends.
    EXPECT_EQ(urzadzenie.of(Kind::Begin).size(), 1u);
    EXPECT_EQ(urzadzenie.of(Kind::End).size(), 1u);
    EXPECT_TRUE(urzadzenie.of(Kind::NewPage).empty());
    EXPECT_EQ(urzadzenie.orientation(), Orientation::Landscape);
    const QStringList t = urzadzenie.texts();
    for (const char *s : {"Strelvik Polska S.A.", "Zadane parametry", "Pion 1", "Pion 2", "Pion 3", "PE-040"})
        EXPECT_TRUE(t.contains(s)) << s;
    EXPECT_EQ(o.Form2->Prn, nullptr);
}

TEST_F(Wydruk, TextPrintWritesTheNotepadThroughTheChannel)
{
    Okna::kliknij(o.Form2->Wydruk);
    EXPECT_EQ(urzadzenie.of(Kind::End).size(), 1u);
    // The recorded texts are joined before searching, so a line split across several draw calls is
    // still found.
    const QString wszystko = urzadzenie.texts().join(QString());
    EXPECT_TRUE(wszystko.contains("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"));
    EXPECT_TRUE(wszystko.contains("Nazwa odcinka projektowego : Pion 3"));
    EXPECT_FALSE(wszystko.contains("====="));
}

// The printer fails half-way through a job started by a mouse click: the job
// is abandoned, the failure box shows the printer's message, and the window
// prints the next time as if nothing had happened.
TEST_F(Wydruk, PrinterFailureShowsTheFailureBoxAndTheWindowGoesOn)
{
    const QStringList przed = o.notatnik();
    for (QAbstractButton *przycisk : {static_cast<QAbstractButton *>(o.Form2->TabPrint),
                                      static_cast<QAbstractButton *>(o.Form2->Wydruk)}) {
        // Boxes and operations are cleared before each button, so the counts below belong to that
        // click alone. failAtOperation makes the recorder fail part-way through the job.
        o.boxes.shown.clear();
        urzadzenie.operations.clear();
        urzadzenie.failAtOperation = 12;
        EXPECT_NO_THROW(QTest::mouseClick(przycisk, Qt::LeftButton));
        ASSERT_EQ(o.boxes.shown.size(), 1u) << przycisk->objectName().toStdString();
        EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
        EXPECT_EQ(o.boxes.shown[0].text, "Błąd drukarki.");
        EXPECT_EQ(urzadzenie.of(Kind::Abort).size(), 1u);
        EXPECT_TRUE(urzadzenie.of(Kind::End).empty());
        EXPECT_EQ(o.Form2->Prn, nullptr);

        urzadzenie.operations.clear();
        // -1 lets the next job run through. No new box appears, and the earlier one stays the only
        // one.
        urzadzenie.failAtOperation = -1;
        QTest::mouseClick(przycisk, Qt::LeftButton);
        EXPECT_EQ(urzadzenie.of(Kind::End).size(), 1u);
        EXPECT_EQ(o.boxes.shown.size(), 1u);
    }
    // The failed and repeated jobs leave the notepad text and twind exactly as SetUp left them.
    EXPECT_EQ(o.notatnik(), przed);
    EXPECT_EQ(o.stan.twind, 4);
}

}  // namespace
}  // namespace korvena::test
