// Setting up a fixed-size window, its tab order and its place on the screen.
#pragma once

#include <QColor>
#include <QIcon>
#include <QKeyEvent>
#include <QSize>
#include <QWidget>
#include <initializer_list>

namespace korvena {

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

/// Closes `window` when `event` is a plain Escape (as a dialog takes it) and
/// says whether it did; the caller passes any other key on.
bool CloseOnEscape(QWidget &window, QKeyEvent *event);

}  // namespace korvena
