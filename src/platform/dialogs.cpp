#include "platform/dialogs.h"

#include "core/notepad/notepad.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvena {
namespace {

bool isWritableFolder(const QString &path)
{
    constexpr auto kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isWritable() && (info.permissions() & kWriteBits);
}

}  // namespace

QString FirstSaveFolder(const QString &workDir, const QString &documents, const QString &home)
{
    if (isWritableFolder(workDir))
        return workDir;
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return home;
}

std::optional<QString> QtFileDialogs::getSaveFileName(const SaveRequest &request, QWidget *parent)
{
    // The filter is the bare suffix; the dialog lists the files that carry it.
    const QString filter =
        request.filters.isEmpty() ? QStringLiteral("%1 (*.%1)").arg(request.filter) : request.filters;
    // Until something was saved the dialog opens where the user can save,
    // not in a working directory that may be a read-only system folder.
    const QString start = !request.initialPath.isEmpty()
        ? request.initialPath
        : FirstSaveFolder(QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                          QDir::homePath());
    QString chosen;
    const QString path =
        QFileDialog::getSaveFileName(parent, request.title, start, filter, &chosen, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    if (!request.filters.isEmpty()) {
        // "Obraz PNG (*.png)": a bare name takes the chosen format's suffix.
        const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)\\)$")).match(chosen);
        if (suffix.hasMatch())
            return WithDefaultSuffix(path, suffix.captured(1));
    }
    return path;
}

std::optional<QString> QtFileDialogs::getOpenFileName(const OpenRequest &request, QWidget *parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, request.title, request.directory, request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> AskForSavePath(FileDialogs &files, QString &keptPath, const QString &title,
                                      const QString &suffix, QWidget *parent)
{
    const auto path = files.getSaveFileName({title, suffix, suffix, OfferedSavePath(keptPath, suffix), {}}, parent);
    if (!path)
        return std::nullopt;
    keptPath = WithDefaultSuffix(*path, suffix);
    return keptPath;
}

}  // namespace korvena
