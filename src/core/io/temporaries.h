// Temporary files and folders that a program ended by a signal (Ctrl+C, a
// kill) removes on its way out, so that nothing it was writing stays behind.
#pragma once

#include <QByteArray>

namespace korvena {

/// The name of one temporary file or folder, known to the signal handlers of
/// RemoveTemporariesOnSignals() from the moment it is created until it is
/// released. Releasing (or destroying) the name does not remove anything:
/// the owner renames or removes what it made first.
class TemporaryName {
public:
    TemporaryName() = default;
    ~TemporaryName();
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;

    /// Creates a file from `pattern` (a path ending in XXXXXX) as mkstemp
    /// does; its open descriptor, or -1 with errno set.
    int createFile(const QByteArray &pattern);
    /// Creates a folder from `pattern` as mkdtemp does; false with errno set.
    bool createFolder(const QByteArray &pattern);
    /// A file at `path` that will be made by someone else (a printer).
    void expectFile(const QByteArray &path);

    /// The path made, empty before.
    QByteArray path() const { return m_path; }

    /// The handlers forget the name; path() is empty again.
    void release();

private:
    /// A file (its descriptor) or a folder (0); -1 with errno set.
    int make(const QByteArray &pattern, bool folder);

    int m_slot = -1;
    QByteArray m_path;
};

/// From now on SIGINT, SIGTERM and SIGHUP first remove every temporary file,
/// then every temporary folder, still named, and then end the program as
/// the signal would have. A signal the program was started ignoring stays
/// ignored.
void RemoveTemporariesOnSignals();

}  // namespace korvena
