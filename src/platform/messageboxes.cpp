#include "platform/messageboxes.h"

#include "platform/texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace korvena {

namespace {

/// The size a window manager adds around a top-level window, read off a
/// window that is already shown; nothing when no manager decorates them.
QSize decorationSize()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->isMinimized()) {
            const QSize extra = w->frameGeometry().size() - w->geometry().size();
            if (extra.isValid())
                return extra;
        }
    }
    return {0, 0};
}

/// A message box that places itself once its final size is known: with its
/// frame's top-left corner at a given point, or centred on the screen.
/// Qt's own centring guesses the frame when no window manager reports one
/// and ends up off centre.
class PlacedMessageBox final : public QMessageBox {
public:
    explicit PlacedMessageBox(std::optional<QPoint> topLeft) : m_topLeft(topLeft) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        // QMessageBox settles its size here, before the window is mapped.
        QMessageBox::showEvent(event);
        if (m_topLeft) {
            move(*m_topLeft);
            return;
        }
        // The screen of the window the user works in.
        const QWidget *active = QApplication::activeWindow();
        QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QSize frame = size() + decorationSize();
        move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    }

private:
    std::optional<QPoint> m_topLeft;
};

}  // namespace

BoxAnswer QtMessageBoxes::show(const BoxRequest &request)
{
    PlacedMessageBox box(request.topLeft);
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
        box.setDefaultButton(request.defaultAnswer == BoxAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        break;
    case BoxKind::Failure:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(texts::kAppTitle);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxKind::UnsavedChanges:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // The texts carry CR LF line breaks; the box breaks on LF. They may
    // quote a catalogue line or a series name: never read as markup.
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    const int result = box.exec();
    if (request.kind == BoxKind::Confirmation)
        return result == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    if (request.kind == BoxKind::UnsavedChanges)
        return result == QMessageBox::Save   ? BoxAnswer::Yes
            : result == QMessageBox::Discard ? BoxAnswer::No
                                             : BoxAnswer::Cancel;
    return BoxAnswer::Ok;
}

}  // namespace korvena
