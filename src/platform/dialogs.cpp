#include "platform/dialogs.h"

#include <QFileDialog>

namespace korvena {

std::optional<QString> QtFileDialogs::getSaveFileName(const SaveRequest &request, QWidget *parent)
{
    // The filter is the bare suffix; the dialog lists the files that carry it.
    const QString filter = QStringLiteral("%1 (*.%1)").arg(request.filter);
    const QString path = QFileDialog::getSaveFileName(parent, request.title, request.initialPath, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtFileDialogs::getOpenFileName(const OpenRequest &request, QWidget *parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, request.title, request.directory, request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace korvena
