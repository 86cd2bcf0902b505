// The notepad window's layout: the notepad memo, the hidden memo and
// the six command buttons, in tab order.
#include "app/not95.h"

#include "app/controls.h"
#include "app/texts.h"

#include <QPlainTextEdit>

namespace korvena {

void TForm2::buildWindow()
{
    setObjectName(QStringLiteral("Form2"));
    // Fixed dialog frame: the close box only.
    SetUpWindow(*this, texts::window::kNotepadTitle, NotepadIcon(), Qt::WindowCloseButtonHint, {552, 314},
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
    QPalette text = bmem->palette();
    text.setColor(QPalette::Text, Qt::black);
    bmem->setPalette(text);

    // Part of the window's layout and its tab chain, but never shown.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(424, 112, 97, 25);
    Memo1->setPlainText(QStringLiteral("Memo1"));
    Memo1->setVisible(false);

    Powrot = NewButton(this, QStringLiteral("Powrot"), texts::window::kPowrot, {415, 275, 130, 26},
                       QStringLiteral(":/glyph_powrot.png"));
    TabPrint = NewButton(this, QStringLiteral("TabPrint"), texts::window::kTabPrint, {415, 40, 130, 26},
                         QStringLiteral(":/glyph_tabprint.png"));
    TabSave = NewButton(this, QStringLiteral("TabSave"), texts::window::kTabSave, {415, 80, 130, 26},
                        QStringLiteral(":/glyph_tabsave.png"));
    Wydruk = NewButton(this, QStringLiteral("Wydruk"), texts::window::kWydruk, {415, 145, 130, 26},
                       QStringLiteral(":/glyph_wydruk.png"));
    Zapisz = NewButton(this, QStringLiteral("Zapisz"), texts::window::kZapisz, {415, 185, 130, 26},
                       QStringLiteral(":/glyph_zapisz.png"));
    Memzer = NewButton(this, QStringLiteral("Memzer"), texts::window::kMemzer, {415, 235, 130, 26},
                       QStringLiteral(":/glyph_memzer.png"));

    SetTabChain({bmem, Memo1, Powrot, TabPrint, TabSave, Wydruk, Zapisz, Memzer});
}

}  // namespace korvena
