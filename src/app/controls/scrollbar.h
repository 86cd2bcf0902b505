// A scroll bar that moves one position at a time, as the classic ones do.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace korvena {

/// A scroll bar that moves as the classic desktop ones do:
/// - an arrow click or a click beside the thumb moves it by one position;
///   holding the button repeats, until a modal window opens: the bar then
///   lets go of the mouse (a box opened by its own handler must not be
///   followed by another move once it is closed);
/// - keys: Right/Down/Page Down one position up, Left/Up/Page Up one down,
///   Home to the lowest and End to the highest position;
/// - a wheel notch moves it by at most one position;
/// - while it has the focus its thumb blinks at the text cursor's rate.
class TScrollBar : public QScrollBar {
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    /// True while the focus blink shows the thumb highlighted.
    bool thumbHighlighted() const { return m_thumbHighlighted; }
    /// Where a part of the bar (an arrow, the thumb, the trough) is drawn.
    QRect partRect(QStyle::SubControl part) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    /// Ends a press on an arrow, the trough or the thumb as a button release
    /// would: no further repeat, no drag.
    void releaseMouse();
    void setThumbHighlighted(bool on);

    QTimer m_blink;
    bool m_thumbHighlighted = false;
    int m_wheelDelta = 0;  ///< eighths of a degree not yet turned into a move
};

}  // namespace korvena
