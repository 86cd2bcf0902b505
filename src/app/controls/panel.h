// A bevelled panel.
#pragma once

#include <QFrame>

namespace korvena {

/// A panel: a raised outer and a lowered inner bevel, 2 px each, on the
/// button-face colour. Children are placed at fixed positions.
class TPanel : public QFrame {
public:
    static constexpr int kBevelWidth = 2;

    explicit TPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace korvena
