// Writing a file the user keeps, so that a failed write never destroys or
// truncates what was there before.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

class QFileDevice;

namespace korvena {

/// Writes `bytes` to `path`, replacing the file only once the whole content
/// is safely written. Returns the reason in Polish when the write failed; the
/// file that was there is then left exactly as it was.
std::optional<QString> WriteUserFile(const QString &path, const QByteArray &bytes);

/// WriteUserFile a piece at a time, by the same rules and with the same
/// reasons: the file at `path` is replaced only by commit(), once every piece
/// is written. A device or a pipe is written into as the pieces come.
class UserFileWriter {
public:
    explicit UserFileWriter(const QString &path);
    ~UserFileWriter();
    UserFileWriter(const UserFileWriter &) = delete;
    UserFileWriter &operator=(const UserFileWriter &) = delete;

    /// Appends bytes; false once anything has failed (later pieces are
    /// dropped, the reason kept for commit()).
    bool write(QByteArrayView bytes);
    /// Finishes the file; the reason in Polish when anything failed.
    std::optional<QString> commit();

private:
    void fail(const QString &reason);

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    bool m_direct = false;  ///< a device or a pipe, written in place
    std::optional<QString> m_error;
};

}  // namespace korvena
