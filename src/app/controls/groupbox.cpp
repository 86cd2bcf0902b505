// The group box's etched frame and caption.
#include "app/controls/groupbox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace korvena {

TGroupBox::TGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    // The face colour of the panel it stands on.
    setAutoFillBackground(true);
}

QRect TGroupBox::captionRect() const
{
    const QFontMetrics fm = fontMetrics();
    // One blank's width of face colour on either side of the text.
    const int pad = fm.horizontalAdvance(QLatin1Char(' ')) / 2 + 1;
    return {kCaptionLeft, 0, fm.horizontalAdvance(title()) + 2 * pad, fm.height()};
}

QRect TGroupBox::frameRect() const
{
    const int top = fontMetrics().height() / 2;
    return {0, top, width(), height() - top};
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Etched: a dark line with a light one inside, the look of a sunken
    // one-pixel shade rectangle.
    qDrawShadeRect(&p, frameRect(), palette(), true, kFrameWidth / 2, 0);
    const QRect caption = captionRect();
    p.fillRect(caption, palette().color(QPalette::Window));
    style()->drawItemText(&p, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace korvena
