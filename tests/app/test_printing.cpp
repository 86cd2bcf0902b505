// Printing from the notepad window: the table and the text, their dialog
// and what a printer failure leaves behind.
#include "appwindows.h"

#include "core/print/printerdevice.h"
#include "support/forwardingdevice.h"
#include "support/recordingprinterdevice.h"

#include <QTest>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

using Kind = RecordedOperation::Kind;

// Prints the three stored sections from the notepad window through a recording printer device. It
// checks the page operations, the orientation and the printed texts of the table and of the
// plain-text print. It also checks what a cancelled dialog or a printer failing mid-job leaves
// behind.
class Wydruk : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.show();
        for (const char *name : {"Pion 1", "Pion 2", "Pion 3"}) {
            ui(f).E_nazod->setText(name);
            ui(f).E_Q->setText("1");
            ui(f).E_Smax->setText("100");
            AppWindows::click(ui(f).Oblicz);
            AppWindows::click(ui(f).Zapis);
        }
        ASSERT_EQ(o.shared.twind, 4);
        // Each job gets a fresh ForwardingDevice built over the fixture's device, whose record the
        // tests read after the click.
        o.printers.device = [this] { return std::make_unique<ForwardingDevice>(device); };
    }

    AppWindows o;
    TForm1 &f = *o.Form1;
    RecordingPrinterDevice device;
};

TEST_F(Wydruk, CancelledDialogPrintsNothing)
{
    // With no device factory the dialog counts as cancelled, yet it is still asked once for each
    // command.
    o.printers.device = nullptr;
    AppWindows::click(ui(*o.Form2).TabPrint);
    AppWindows::click(ui(*o.Form2).Wydruk);
    EXPECT_EQ(o.printers.asked, 2);
    EXPECT_EQ(o.Form2->Prn, nullptr);
}

TEST_F(Wydruk, TablePrintsOneLandscapeSheetWithEveryEntry)
{
    AppWindows::click(ui(*o.Form2).TabPrint);
    EXPECT_EQ(device.of(Kind::Begin).size(), 1u);
    EXPECT_EQ(device.of(Kind::End).size(), 1u);
    // One Begin, one End and no NewPage: the whole table fits on one landscape sheet.
    EXPECT_TRUE(device.of(Kind::NewPage).empty());
    EXPECT_EQ(device.orientation(), Orientation::Landscape);
    const QStringList t = device.texts();
    for (const char *s : {"Strelvik Polska S.A.", "Zadane parametry", "Pion 1", "Pion 2", "Pion 3", "PE-040"})
        EXPECT_TRUE(t.contains(s)) << s;
    EXPECT_EQ(o.Form2->Prn, nullptr);
}

TEST_F(Wydruk, TextPrintWritesTheNotepadThroughTheChannel)
{
    AppWindows::click(ui(*o.Form2).Wydruk);
    EXPECT_EQ(device.of(Kind::End).size(), 1u);
    const QString everything = device.texts().join(QString());
    EXPECT_TRUE(everything.contains("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"));
    EXPECT_TRUE(everything.contains("Nazwa odcinka projektowego : Pion 3"));
    // The '=' rule under the title is left out of the printed text.
    EXPECT_FALSE(everything.contains("====="));
}

// The printer fails half-way through a job started by a mouse click: the job
// is abandoned, the failure box shows the printer's message, and the window
// prints the next time as if nothing had happened.
TEST_F(Wydruk, PrinterFailureShowsTheFailureBoxAndTheWindowGoesOn)
{
    const QStringList before = o.notepadLines();
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(ui(*o.Form2).TabPrint), static_cast<QAbstractButton *>(ui(*o.Form2).Wydruk)}) {
        o.boxes.shown.clear();
        device.operations.clear();
        // The device fails at operation 12, part-way through the job.
        device.failAtOperation = 12;
        // A real mouse click sends the failure through the event loop, and no exception may escape
        // it.
        EXPECT_NO_THROW(QTest::mouseClick(button, Qt::LeftButton));
        ASSERT_EQ(o.boxes.shown.size(), 1u) << button->objectName().toStdString();
        EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Failure);
        EXPECT_EQ(o.boxes.shown[0].text, "Błąd drukarki.");
        EXPECT_EQ(device.of(Kind::Abort).size(), 1u);
        EXPECT_TRUE(device.of(Kind::End).empty());
        EXPECT_EQ(o.Form2->Prn, nullptr);

        device.operations.clear();
        // With failures off, the next job ends normally and adds no box.
        device.failAtOperation = -1;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(device.of(Kind::End).size(), 1u);
        EXPECT_EQ(o.boxes.shown.size(), 1u);
    }
    EXPECT_EQ(o.notepadLines(), before);
    EXPECT_EQ(o.shared.twind, 4);
}

}  // namespace
}  // namespace korvena::test
