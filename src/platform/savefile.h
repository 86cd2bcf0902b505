// Writing a file the user keeps, so that a failed write never destroys or
// truncates what was there before.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvena {

/// Writes `bytes` to `path`, replacing the file only once the whole content
/// is safely written. Returns the reason in Polish when the write failed; the
/// file that was there is then left exactly as it was.
std::optional<QString> WriteUserFile(const QString &path, const QByteArray &bytes);

}  // namespace korvena
