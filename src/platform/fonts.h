// The fonts the program names, mapped to fonts every Debian desktop has.
#pragma once

namespace korvena {

/// Maps "MS Sans Serif", "Arial" and "Arial CE" (any case) to Liberation
/// Sans, which has Arial's metrics, so that windows and prints never fall
/// back to an unrelated font. Call once after the application object exists.
void InstallFontSubstitutions();

}  // namespace korvena
