// The windows' icons.
#pragma once

#include <QIcon>

namespace korvena {

/// The main window's and the application's icon.
QIcon ProgramIcon();
/// The notepad window's icon.
QIcon NotepadIcon();

}  // namespace korvena
