// The scroll bar: single steps, keys, wheel, the thumb's focus blink.
#include "app/controls/scrollbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace korvena {

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    connect(&m_blink, &QTimer::timeout, this, [this] { setThumbHighlighted(!m_thumbHighlighted); });
}

bool TScrollBar::event(QEvent *event)
{
    // A modal window opening takes the mouse from us: the button's release
    // will go to that window, so the press ends here. Without this the
    // repeat timer would go on moving the bar inside the window's own event
    // loop, and a handler that opens a box would open one after another.
    if (event->type() == QEvent::WindowBlocked)
        releaseMouse();
    return QScrollBar::event(event);
}

void TScrollBar::releaseMouse()
{
    if (repeatAction() == SliderNoAction && !isSliderDown())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

void TScrollBar::keyPressEvent(QKeyEvent *event)
{
    // The bars have no page size: the page keys move by one position too.
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
    triggerAction(action);
}

void TScrollBar::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 eighths of a degree; a fine-grained wheel adds up to
    // a notch first. Turning away from the user (positive) lowers the value.
    const QPoint angle = event->angleDelta();
    m_wheelDelta += angle.y() != 0 ? angle.y() : angle.x();
    event->accept();
    if (std::abs(m_wheelDelta) < 120)
        return;
    const SliderAction action = m_wheelDelta > 0 ? SliderSingleStepSub : SliderSingleStepAdd;
    m_wheelDelta = 0;
    triggerAction(action);
}

void TScrollBar::focusInEvent(QFocusEvent *event)
{
    QScrollBar::focusInEvent(event);
    setThumbHighlighted(true);
    // The platform's caret rate; a rate of 0 or less means no blinking.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash > 0)
        m_blink.start(flash / 2);
}

void TScrollBar::focusOutEvent(QFocusEvent *event)
{
    m_blink.stop();
    setThumbHighlighted(false);
    QScrollBar::focusOutEvent(event);
}

void TScrollBar::setThumbHighlighted(bool on)
{
    if (m_thumbHighlighted == on)
        return;
    m_thumbHighlighted = on;
    update();
}

QRect TScrollBar::partRect(QStyle::SubControl part) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, this);
}

void TScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!m_thumbHighlighted)
        return;
    QPainter p(this);
    p.fillRect(partRect(QStyle::SC_ScrollBarSlider).adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
}

}  // namespace korvena
