// A push button with a glyph beside its caption.
#pragma once

#include <QPixmap>
#include <QPushButton>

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

/// A bitmap button of fixed geometry with the glyph picture `glyph` (a
/// resource path).
TBitBtn *NewButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                   const QString &glyph);

}  // namespace korvena
