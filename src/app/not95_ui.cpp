// The notepad window's layout: the notepad memo, the hidden scratch memo and
// the six command buttons, in tab order.
#include "not95.h"

#include "controls.h"

#include <QPlainTextEdit>

namespace korvena {

void TForm2::zbudujOkno()
{
    setObjectName(QStringLiteral("Form2"));
    // Fixed dialog frame: the close box only.
    UstawOkno(*this, QStringLiteral("Notatnik"), IkonaNotatnika(), Qt::WindowCloseButtonHint, {552, 314},
              palette().color(QPalette::Button));

    bmem = new QPlainTextEdit(this);
    bmem->setObjectName(QStringLiteral("bmem"));
    bmem->setGeometry(16, 8, 385, 297);
    bmem->setReadOnly(true);
    // Read-only, yet the text can still be selected and paged with the keys.
    bmem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bmem->setFocusPolicy(Qt::StrongFocus);
    bmem->setLineWrapMode(QPlainTextEdit::NoWrap);
    bmem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bmem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tekst = bmem->palette();
    tekst.setColor(QPalette::Text, Qt::black);
    bmem->setPalette(tekst);

    // Scratch line buffer of the table export; never shown.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(424, 112, 97, 25);
    Memo1->setPlainText(QStringLiteral("Memo1"));
    Memo1->setVisible(false);

    Powrot = NowyPrzycisk(this, QStringLiteral("Powrot"), QStringLiteral("  Powrót do obliczeń"),
                          {415, 275, 130, 26}, QStringLiteral(":/glyph_powrot.png"));
    TabPrint = NowyPrzycisk(this, QStringLiteral("TabPrint"), QStringLiteral("         Wydruk tabeli"),
                            {415, 40, 130, 26}, QStringLiteral(":/glyph_tabprint.png"));
    TabSave = NowyPrzycisk(this, QStringLiteral("TabSave"), QStringLiteral("            Zapis tabeli"),
                           {415, 80, 130, 26}, QStringLiteral(":/glyph_tabsave.png"));
    Wydruk = NowyPrzycisk(this, QStringLiteral("Wydruk"), QStringLiteral("   Wydruk notatnika"),
                          {415, 145, 130, 26}, QStringLiteral(":/glyph_wydruk.png"));
    Zapisz = NowyPrzycisk(this, QStringLiteral("Zapisz"), QStringLiteral("      Zapis notatnika"),
                          {415, 185, 130, 26}, QStringLiteral(":/glyph_zapisz.png"));
    Memzer = NowyPrzycisk(this, QStringLiteral("Memzer"), QStringLiteral("Kasowanie notatnika"),
                          {415, 235, 130, 26}, QStringLiteral(":/glyph_memzer.png"));

    UstawKolejnoscTab({bmem, Memo1, Powrot, TabPrint, TabSave, Wydruk, Zapisz, Memzer});
}

}  // namespace korvena
