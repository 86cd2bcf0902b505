// Qt's own texts (file, print and question dialogs, standard buttons, the
// context menus of edits and scroll bars) in Polish.
#pragma once

class QCoreApplication;

namespace korvena {

/// Loads Qt's Polish translations (qtbase_pl, which covers the widgets, the
/// dialogs and print support) from Qt's translations folder into `app`,
/// whatever the user's locale: the program speaks Polish everywhere. The
/// locale itself, and with it the decimal separator, stays the user's.
/// Returns false when the translations are not installed.
bool InstallPolishTranslations(QCoreApplication &app);

}  // namespace korvena
