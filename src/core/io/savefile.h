// Writing a file the user keeps, so that a failed write never destroys or
// truncates what was there before.
#pragma once

#include "core/io/temporaries.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace korvena {

/// Writes `bytes` to `path`, replacing the file only once the whole content
/// is safely written. On a failure the reason in Polish; the file that was
/// there is then left exactly as it was.
Status WriteUserFile(const QString &path, const QByteArray &bytes);

/// WriteUserFile a piece at a time, by the same rules and with the same
/// reasons: the pieces go into a temporary file beside the user's, which
/// replaces it only in commit(), once every piece is written, flushed to the
/// disk and the file found as long as all of them. A device or a pipe is
/// written into as the pieces come. A program ended by a signal leaves no
/// temporary file behind (see RemoveTemporariesOnSignals()).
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
    Status commit();

private:
    /// Writes out and puts the file in place; a failure is kept in m_error.
    void finish();
    /// Keeps the first failure: the system's reason for `err` unless given.
    void fail(int err, const QString &reason = {});
    void dropTemporary();

    QString m_path;
    QByteArray m_target;  ///< the file replaced: a link's target
    int m_fd = -1;
    TemporaryName m_temporary;  ///< none: a device or a pipe, written in place
    qint64 m_written = 0;
    std::optional<QString> m_error;
};

}  // namespace korvena
