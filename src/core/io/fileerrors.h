// Why a file could not be read or written, in Polish, from the system's
// error number: the user never reads the C library's English texts.
#pragma once

#include <QString>

namespace korvena {

/// The reason for the system error number `err` (an errno value), as a
/// clause ending in a full stop, e.g. "brak miejsca na dysku.". An error
/// number without a text of its own is named by its number.
QString FileErrorReason(int err);

}  // namespace korvena
