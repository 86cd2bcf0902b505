// The standard file dialogs behind a seam tests can answer.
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
};

struct OpenRequest {
    QString title;
    QString filter;     ///< name filters as the dialog takes them, ";;" between them
    QString directory;  ///< where the dialog starts; empty for the working directory
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The chosen path, or nothing when the user cancelled. Never asks
    /// before replacing an existing file.
    virtual std::optional<QString> getSaveFileName(const SaveRequest &request, QWidget *parent) = 0;
    /// The chosen existing file, or nothing when the user cancelled.
    virtual std::optional<QString> getOpenFileName(const OpenRequest &request, QWidget *parent) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> getSaveFileName(const SaveRequest &request, QWidget *parent) override;
    std::optional<QString> getOpenFileName(const OpenRequest &request, QWidget *parent) override;
};

}  // namespace korvena
