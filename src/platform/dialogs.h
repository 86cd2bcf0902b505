// The standard file dialogs behind a seam tests can answer, and the folder
// a save dialog first opens in.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace korvena {

struct SaveRequest {
    QString title;
    QString filter;         ///< bare suffix, "txt" or "csv"
    QString defaultSuffix;  ///< added by the caller to a name without extension
    QString initialPath;    ///< full path of the last confirmed use, or empty
    /// Name filters as the dialog takes them (";;" between them), for a
    /// file of several formats; when set, used instead of `filter`, and a
    /// name typed without an extension takes the one of the filter chosen.
    QString filters;
};

struct OpenRequest {
    QString title;
    QString filter;     ///< name filters as the dialog takes them, ";;" between them
    QString directory;  ///< where the dialog starts; empty for the working directory
};

/// The folder a save dialog opens in before anything was saved: the working
/// directory when it can be written to, else the user's documents folder
/// (the home folder when there is none). A folder without any write
/// permission counts as not writable even for a user (such as root) whom the
/// system would let write there.
QString FirstSaveFolder(const QString &workDir, const QString &documents, const QString &home);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The chosen path, or nothing when the user cancelled. Never asks
    /// before replacing an existing file.
    virtual std::optional<QString> getSaveFileName(const SaveRequest &request, QWidget *parent) = 0;
    /// The chosen existing file, or nothing when the user cancelled.
    virtual std::optional<QString> getOpenFileName(const OpenRequest &request, QWidget *parent) = 0;
};

/// Runs a save dialog whose last confirmed path `keptPath` is shared with
/// other commands: the kept path is offered (with `suffix` in place of its
/// extension), and a confirmed choice is kept, with ".suffix" added when it
/// has no extension. Nothing when the user cancelled; the kept path stays.
std::optional<QString> AskForSavePath(FileDialogs &files, QString &keptPath, const QString &title,
                                      const QString &suffix, QWidget *parent);

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> getSaveFileName(const SaveRequest &request, QWidget *parent) override;
    std::optional<QString> getOpenFileName(const OpenRequest &request, QWidget *parent) override;
};

}  // namespace korvena
