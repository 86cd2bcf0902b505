// What the user types must survive the Windows-1250 files and the printer:
// characters the code page cannot hold are refused as they are typed.
#include "appwindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

TEST(Encoding, FieldsTakePolishLettersAndRefuseWhatTheCodePageLacks)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    struct EncodingCase {
        QString typed, kept;
    } const cases[] = {
        {"Pion Łódź €", "Pion Łódź €"},
        {"Rura 中", "Rura "},
        {"α=1", "=1"},
        {"Zażółć", "Zażółć"},
    };
    for (const auto &p : cases) {
        ui(f).E_nazod->clear();
        typeText(ui(f).E_nazod, p.typed);
        EXPECT_EQ(ui(f).E_nazod->text(), p.kept) << p.typed.toStdString();
    }
    // Pasting a text with one foreign character is refused as a whole.
    ui(f).E_nazod->setText("stare");
    ui(f).E_nazod->selectAll();
    ui(f).E_nazod->insert("nowe ✓");
    EXPECT_EQ(ui(f).E_nazod->text(), "stare");
    // The lists' text parts are guarded the same way.
    ui(f).Combo_Sred->lineEdit()->clear();
    typeText(ui(f).Combo_Sred->lineEdit(), "25✓");
    EXPECT_EQ(ui(f).Combo_Sred->lineEdit()->text(), "25");
}

}  // namespace
}  // namespace korvena::test
