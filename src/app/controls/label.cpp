// The label: sizing, colours and the name it gives its field.
#include "app/controls/label.h"

#include <QEvent>

namespace korvena {

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // Plain text: the leading and trailing spaces widen the coloured band.
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    // QLabel's size hint measures every blank of the caption.
    resize(sizeHint());
    nameBuddy();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
}

void TLabel::setBuddy(QWidget *field)
{
    QLabel::setBuddy(field);
    nameBuddy();
}

void TLabel::nameBuddy()
{
    if (QWidget *field = buddy())
        field->setAccessibleName(text().simplified());
}

TLabel *NewLabel(QWidget *parent, const QString &name, const QString &caption, const QPoint &position,
                 const QColor &background)
{
    auto *label = new TLabel(parent);
    label->setObjectName(name);
    label->move(position);
    QPalette pal = label->palette();
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, Qt::black);
    } else {
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    }
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    // Sized once its font is known: callers may set a font of their own and
    // size it again with setCaption.
    label->setCaption(caption);
    return label;
}

}  // namespace korvena
