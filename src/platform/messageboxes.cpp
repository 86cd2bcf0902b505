#include "messageboxes.h"

#include "core/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace korvena {

BoxAnswer QtMessageBoxes::show(const BoxRequest &request)
{
    QMessageBox box;
    switch (request.kind) {
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case BoxKind::Failure:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(teksty::TytulAplikacji);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // The texts carry CR LF line breaks; the box breaks on LF.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    if (request.topLeft) {
        box.ensurePolished();
        box.adjustSize();
        box.move(*request.topLeft);
    }
    const int result = box.exec();
    if (request.kind == BoxKind::Confirmation)
        return result == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    return BoxAnswer::Ok;
}

}  // namespace korvena
