// Bitmap buttons, drop-down combo boxes, bevelled panels and coloured labels.
#include "app/controls.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <qdrawutil.h>

namespace korvena {

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void TBitBtn::setGlyph(const QPixmap &twoImages)
{
    m_glyph = twoImages;
    update();
}

QPixmap TBitBtn::glyphPixmap(bool enabled) const
{
    if (m_glyph.isNull())
        return {};
    // Work in device pixels so that a picture made for a high-density screen
    // is cut at the same place as a plain one.
    const qreal dpr = m_glyph.devicePixelRatio();
    const int side = qRound(kGlyphSize * dpr);
    if (m_glyph.width() >= 2 * side) {
        QPixmap half = m_glyph.copy(enabled ? 0 : side, 0, side, qMin(side, m_glyph.height()));
        half.setDevicePixelRatio(dpr);
        return half;
    }
    if (enabled)
        return m_glyph;
    QStyleOption opt;
    opt.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, m_glyph, &opt);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    // The style draws the bevel, the pressed state and the focus frame; the
    // glyph and the caption are placed here, at fixed distances.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    // A pressed button shows its face sunk by one pixel.
    const int pressed = (isDown() || isChecked()) ? 1 : 0;
    const int x = kGlyphLeft + pressed;
    const QPixmap img = glyphPixmap(isEnabled());
    if (!img.isNull())
        p.drawPixmap(QRect(x, (height() - kGlyphSize) / 2 + pressed, kGlyphSize, kGlyphSize), img);

    const int textX = x + kGlyphSize + kGlyphSpacing;
    const int room = width() - textX - kCaptionMargin;
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // No mnemonic handling: an ampersand in a caption is shown as it is.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (textWidth > room && room > 0) {
        // The substitute font runs a little wider than the one the buttons
        // were sized for: narrow the caption rather than lose its end.
        p.save();
        p.translate(textX, 0);
        p.scale(double(room) / textWidth, 1.0);
        style()->drawItemText(&p, QRect(0, pressed, textWidth, height()), flags, palette(), isEnabled(), text(),
                              QPalette::ButtonText);
        p.restore();
    } else {
        style()->drawItemText(&p, QRect(textX, pressed, qMax(0, width() - textX), height()), flags, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }

    if (hasFocus()) {
        // The style's own focus mark is too faint to be seen at a glance.
        QPen pen(palette().color(QPalette::ButtonText), kFocusWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen runs centred on the path: the line covers kFocusWidth px
        // starting kFocusInset px inside the edge.
        const qreal middle = kFocusInset + kFocusWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
    }
}

// ---------------------------------------------------------------- TComboBox

namespace {

/// List entries of a fixed height.
class FixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TComboBox::kEntryHeight};
    }
};

/// What a screen reader is told about a TComboBox: named after its label,
/// its text as the value, its list and text part as children. Qt's own
/// interface names a combo box by its current text on Linux.
class AccessibleComboBox final : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(TComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return combo()->accessibleName();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        switch (index) {
        case 0:
            return QAccessible::queryAccessibleInterface(combo()->view());
        case 1:
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        default:
            return nullptr;
        }
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == combo()->view())
            return 0;
        if (child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TComboBox *combo() const { return static_cast<TComboBox *>(widget()); }
};

QAccessibleInterface *accessibleComboBox(const QString &, QObject *object)
{
    auto *combo = dynamic_cast<TComboBox *>(object);
    return combo ? new AccessibleComboBox(combo) : nullptr;
}

}  // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    // Asked before Qt's own interfaces, which serve every other combo box.
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleComboBox), true);
    Q_UNUSED(accessibleInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(kVisibleEntries);
    setItemDelegate(new FixedHeightItems(this));
    // Typed text stays as typed: no inline completion.
    setCompleter(nullptr);
    // QComboBox selects the entry matching the typed text when editing
    // finishes; here typing leaves no entry selected until the user picks one.
    QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int) {
        // The chosen text is selected whole, shown from its start.
        const int n = int(lineEdit()->text().size());
        lineEdit()->setSelection(n, -n);
        changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (currentIndex() != -1) {
            // Dropping the selection empties the text part; put the typed
            // text back where the user left it.
            const int cursor = lineEdit()->cursorPosition();
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(text);
            lineEdit()->setCursorPosition(cursor);
        }
        changed();
    });

    // QComboBox selects the first entry added to an empty list; adding
    // entries here selects nothing and keeps the text.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        m_noChoice = currentIndex() == -1;
        m_textBeforeInsert = currentText();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_noChoice && currentIndex() != -1) {
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(m_textBeforeInsert);
        }
    });
}

void TComboBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        QComboBox::setCurrentIndex(-1);
        clearEditText();
        return;
    }
    QComboBox::setCurrentIndex(index);
    // The text part may hold something else set from code; the selected
    // entry's text is what it shows, from its start (a series name is wider
    // than the field).
    setEditText(itemText(index));
    lineEdit()->setCursorPosition(0);
}

QString TComboBox::selectedText() const
{
    const int i = currentIndex();
    return i >= 0 ? itemText(i) : QString();
}

void TComboBox::clear()
{
    QComboBox::clear();
    clearEditText();
}

void TComboBox::showPopup()
{
    // The entries' own width, the list's frame and a scroll bar when the
    // list holds more entries than it shows.
    QAbstractItemView *list = view();
    int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        wanted += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(qMax(width(), wanted));
    QComboBox::showPopup();
}

void TComboBox::changed()
{
    if (onChange)
        onChange();
}

// ---------------------------------------------------------------- TScrollBar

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

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), false, kBevelWidth);
    qDrawShadePanel(&p, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth), palette(), true,
                    kBevelWidth);
}

// ---------------------------------------------------------------- labels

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

TBitBtn *NewButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                   const QString &glyph)
{
    auto *btn = new TBitBtn(caption, parent);
    btn->setObjectName(name);
    // The caption's leading blanks only place it beside the glyph.
    btn->setAccessibleName(caption.trimmed());
    btn->setGeometry(geometry);
    btn->setGlyph(QPixmap(glyph));
    return btn;
}

// ---------------------------------------------------------------- windows

void SetUpWindow(QWidget &window, const QString &title, const QIcon &icon, Qt::WindowFlags buttons, QSize size,
                 const QColor &background)
{
    window.setWindowTitle(title);
    window.setWindowIcon(icon);
    // Only the buttons asked for; a fixed size also keeps window managers
    // from offering to maximise.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          buttons);
    window.setFixedSize(size);
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, background);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    CentreOnScreen(window);
}

void SetTabChain(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void CentreOnScreen(QWidget &window)
{
    QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the first showing the frame is not known yet; the client size
    // stands for it then.
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

namespace {

QIcon loadIcon(const QString &name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int r : sizes)
        icon.addFile(QStringLiteral(":/%1_%2.png").arg(name).arg(r), QSize(r, r));
    return icon;
}

}  // namespace

QIcon ProgramIcon()
{
    return loadIcon(QStringLiteral("korvena"), {16, 32, 48, 64, 128, 256});
}

QIcon NotepadIcon()
{
    return loadIcon(QStringLiteral("notepad"), {16, 32, 48});
}

}  // namespace korvena
