// Small controls that behave like the classic desktop ones the windows were
// designed with: bitmap buttons, drop-down combo boxes, bevelled panels and
// fixed-size coloured labels.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <initializer_list>

namespace korvena {

/// A push button with a 16x16 glyph 10 px from its left edge and the caption
/// 4 px after the glyph, left-aligned and vertically centred. The caption is
/// drawn as given: leading spaces move the text to the right. A caption too
/// wide for the button is narrowed to fit, never cut. The button with the
/// keyboard focus shows a dark frame inside its bevel, plain enough that a
/// Tab landing on it cannot go unnoticed.
class TBitBtn : public QPushButton {
public:
    static constexpr int kGlyphSize = 16;
    static constexpr int kGlyphLeft = 10;     ///< px from the button's left edge
    static constexpr int kGlyphSpacing = 4;   ///< px between glyph and caption
    static constexpr int kCaptionMargin = 4;  ///< px kept free right of the caption
    static constexpr int kFocusInset = 3;     ///< px between the edge and the focus frame
    static constexpr int kFocusWidth = 2;     ///< px of the focus frame's line

    explicit TBitBtn(QWidget *parent = nullptr);
    TBitBtn(const QString &caption, QWidget *parent = nullptr);

    /// A picture of two 16x16 images side by side: normal, then greyed (shown
    /// while the button is disabled). A single 16x16 image is greyed by the
    /// style instead.
    void setGlyph(const QPixmap &twoImages);
    const QPixmap &glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap glyphPixmap(bool enabled) const;
    QPixmap m_glyph;
};

/// An editable combo box with its text part above the list. Selecting an
/// entry from code raises no change; the user's choice of an entry and the
/// user's typing do, and typing leaves no entry selected (the typed text
/// stays). Adding entries never selects one.
class TComboBox : public QComboBox {
public:
    static constexpr int kEntryHeight = 13;  ///< px per entry in the list
    static constexpr int kVisibleEntries = 20;

    explicit TComboBox(QWidget *parent = nullptr);

    /// Index of the selected entry, -1 when none is.
    int ItemIndex() const { return currentIndex(); }
    /// Selects entry `index` (-1 or out of range: none, text emptied) without
    /// raising a change.
    void setItemIndex(int index);
    /// Text of the selected entry, empty when none is selected.
    QString selectedText() const;
    /// Removes every entry and empties the text part.
    void clear();

    /// Runs on the user's choice of an entry and on the user's typing.
    std::function<void()> onChange;

    /// Drops the list down, as wide as its longest entry needs (never
    /// narrower than the box), so that entries differing only near their
    /// ends can be told apart; the closed box keeps its size.
    void showPopup() override;

private:
    void changed();
    bool m_noChoice = true;  // no entry was selected before rows were added
    QString m_textBeforeInsert;
};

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

/// A panel: a raised outer and a lowered inner bevel, 2 px each, on the
/// button-face colour. Children are placed at fixed positions.
class TPanel : public QFrame {
public:
    static constexpr int kBevelWidth = 2;

    explicit TPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A label that sizes itself to its caption, on a coloured band; the
/// caption's leading and trailing spaces widen the band. When it labels a
/// field (its buddy), the field is named after the caption for screen
/// readers, without the padding blanks.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget *parent = nullptr);

    /// Sets the caption and sizes the label to it.
    void setCaption(const QString &caption);
    /// Makes this label the one that names `field`.
    void setBuddy(QWidget *field);

protected:
    void changeEvent(QEvent *event) override;  // a new font: sized again

private:
    void nameBuddy();
};

/// A group box drawn as the classic desktop draws one: an etched frame whose
/// top line runs through the middle of the caption, the caption on the face
/// colour a few pixels from the left edge, and the face colour inside.
class TGroupBox : public QGroupBox {
public:
    static constexpr int kCaptionLeft = 8;  ///< px from the box's left edge
    static constexpr int kFrameWidth = 2;   ///< the etched line: dark and light

    TGroupBox(const QString &title, QWidget *parent = nullptr);

    /// The outer edge of the etched frame.
    QRect frameRect() const;
    /// Where the caption is drawn, its background included.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A label at a fixed position on a coloured band, sized to its caption.
/// Without a colour the band has the system tooltip colour.
TLabel *NewLabel(QWidget *parent, const QString &name, const QString &caption, const QPoint &position,
                 const QColor &background = QColor());

/// A bitmap button of fixed geometry with the glyph picture `glyph` (a
/// resource path).
TBitBtn *NewButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                   const QString &glyph);

/// Sets up a window of fixed client size: caption, icon, the title bar's
/// buttons (`buttons`, added to the title and system menu), "MS Sans Serif"
/// 8 pt for every control and the background colour; then centres it.
void SetUpWindow(QWidget &window, const QString &title, const QIcon &icon, Qt::WindowFlags buttons, QSize size,
                 const QColor &background);

/// Makes Tab walk through `order` in the order given.
void SetTabChain(std::initializer_list<QWidget *> order);

/// Moves a top-level window so that it stands at the centre of its screen's
/// available area.
void CentreOnScreen(QWidget &window);

/// The main window's and the application's icon.
QIcon ProgramIcon();
/// The notepad window's icon.
QIcon NotepadIcon();

}  // namespace korvena
