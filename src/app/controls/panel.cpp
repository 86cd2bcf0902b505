// The panel's two bevels.
#include "app/controls/panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace korvena {

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    // The button-face colour becomes the window colour, so the automatic background fill paints
    // the panel in the button face.
    setFrameStyle(QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The raised outer bevel covers the whole rectangle; the sunken inner one is inset by one
    // bevel width so they don't overlap; a 100×50 panel gets its inner bevel at (2,2), 96×46.
    qDrawShadePanel(&p, rect(), palette(), false, kBevelWidth);
    qDrawShadePanel(&p, rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth), palette(), true,
                    kBevelWidth);
}

}  // namespace korvena
