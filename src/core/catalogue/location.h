// Where the catalogue file is found: the working directory first, then the
// user's and the system's data folders.
#pragma once

#include "core/texts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvena {

using texts::kCatalogueFileName;

/// The folders searched after the working directory, in order:
/// $XDG_DATA_HOME/korvena (by default ~/.local/share/korvena), then
/// korvena/ in each folder of $XDG_DATA_DIRS (by default /usr/local/share
/// and /usr/share). Relative entries are ignored, as the desktop's rules
/// for these variables ask.
QStringList CatalogueFolders();

/// The catalogue to read: "pipe_wod.dat" when the working directory has
/// one (the name as the user knows it), else the full path of the first
/// folder's file; nothing when no place has it. A place "has" the file when
/// anything of that name is there, so that a directory or an unreadable
/// file is reported instead of silently passed over.
std::optional<QString> FindCatalogue();

}  // namespace korvena
