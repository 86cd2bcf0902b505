// What the user types must survive the Windows-1250 files and the printer:
// characters the code page cannot hold are refused as they are typed.
#include "okna.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

void napisz(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

TEST(Kodowanie, FieldsTakePolishLettersAndRefuseWhatTheCodePageLacks)
{
    Okna o;
    o.pokaz();
    TForm1 &f = *o.Form1;
    struct Przypadek {
        QString wpisane, zostaje;
    } const przypadki[] = {
        {"Pion Łódź €", "Pion Łódź €"},
        {"Rura 中", "Rura "},
        {"α=1", "=1"},
        {"Zażółć", "Zażółć"},
    };
    for (const auto &p : przypadki) {
        f.E_nazod->clear();
        napisz(f.E_nazod, p.wpisane);
        EXPECT_EQ(f.E_nazod->text(), p.zostaje) << p.wpisane.toStdString();
    }
    // Pasting a text with one foreign character is refused as a whole.
    f.E_nazod->setText("stare");
    f.E_nazod->selectAll();
    f.E_nazod->insert("nowe ✓");
    EXPECT_EQ(f.E_nazod->text(), "stare");
    // The lists' text parts are guarded the same way.
    f.Combo_Sred->lineEdit()->clear();
    napisz(f.Combo_Sred->lineEdit(), "25✓");
    EXPECT_EQ(f.Combo_Sred->lineEdit()->text(), "25");
}

}  // namespace
}  // namespace korvena::test
