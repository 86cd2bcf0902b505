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

    ui.bmem = new QPlainTextEdit(this);
    ui.bmem->setObjectName(QStringLiteral("bmem"));
    ui.bmem->setGeometry(16, 8, 385, 297);
    ui.bmem->setReadOnly(true);
    // Read-only, yet the text can still be selected and paged with the keys.
    ui.bmem->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui.bmem->setFocusPolicy(Qt::StrongFocus);
    ui.bmem->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui.bmem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.bmem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette text = ui.bmem->palette();
    text.setColor(QPalette::Text, Qt::black);
    ui.bmem->setPalette(text);

    // Part of the window's layout and its tab chain, but never shown.
    ui.Memo1 = new QPlainTextEdit(this);
    ui.Memo1->setObjectName(QStringLiteral("Memo1"));
    ui.Memo1->setGeometry(424, 112, 97, 25);
    ui.Memo1->setPlainText(QStringLiteral("Memo1"));
    ui.Memo1->setVisible(false);

    ui.Powrot = NewButton(this, QStringLiteral("Powrot"), texts::window::kPowrot, {415, 275, 130, 26},
                          QStringLiteral(":/glyph_powrot.png"));
    ui.TabPrint = NewButton(this, QStringLiteral("TabPrint"), texts::window::kTabPrint, {415, 40, 130, 26},
                            QStringLiteral(":/glyph_tabprint.png"));
    ui.TabSave = NewButton(this, QStringLiteral("TabSave"), texts::window::kTabSave, {415, 80, 130, 26},
                           QStringLiteral(":/glyph_tabsave.png"));
    ui.Wydruk = NewButton(this, QStringLiteral("Wydruk"), texts::window::kWydruk, {415, 145, 130, 26},
                          QStringLiteral(":/glyph_wydruk.png"));
    ui.Zapisz = NewButton(this, QStringLiteral("Zapisz"), texts::window::kZapisz, {415, 185, 130, 26},
                          QStringLiteral(":/glyph_zapisz.png"));
    ui.Memzer = NewButton(this, QStringLiteral("Memzer"), texts::window::kMemzer, {415, 235, 130, 26},
                          QStringLiteral(":/glyph_memzer.png"));

    SetTabChain({ui.bmem, ui.Memo1, ui.Powrot, ui.TabPrint, ui.TabSave, ui.Wydruk, ui.Zapisz, ui.Memzer});
}

}  // namespace korvena
