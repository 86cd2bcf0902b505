// A fixed-size window's frame, fonts and colours; tab order; centring.
#include "app/controls/windowsetup.h"

#include <QGuiApplication>
#include <QScreen>

namespace korvena {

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

bool CloseOnEscape(QWidget &window, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    window.close();
    return true;
}

}  // namespace korvena
