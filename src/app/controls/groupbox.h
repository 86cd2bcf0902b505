// A group box with an etched frame.
#pragma once

#include <QGroupBox>

namespace korvena {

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

}  // namespace korvena
