// The bitmap button: glyph, caption and focus frame.
#include "app/controls/bitbtn.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace korvena {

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

}  // namespace korvena
