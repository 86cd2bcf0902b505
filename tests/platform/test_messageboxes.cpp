// The real message boxes: text shown as written, placed where asked or
// centred on the screen. Each box is read and closed from inside its own
// modal loop, so no test waits for a person.
#include "platform/messageboxes.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace korvena {
namespace {

struct SeenBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QStringList buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton focused = QMessageBox::NoButton;
};

/// Shows `request` through the real boxes; the box is inspected once it is
/// on screen and then closed with `answer`.
SeenBox showAndClose(const BoxRequest &request, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.frame = box->frameGeometry();
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        seen.defaultButton = box->standardButton(box->defaultButton());
        if (auto *f = qobject_cast<QAbstractButton *>(box->focusWidget()))
            seen.focused = box->standardButton(f);
        box->done(answer);
    });
    QtMessageBoxes boxes;
    boxes.show(request);
    return seen;
}

TEST(MessageBoxes, ShowMarkupInATextAsWritten)
{
    const SeenBox seen = showAndClose({BoxKind::Failure, QStringLiteral("Seria \"<b>&lt;PE</b> & <i>\""), {}});
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, QStringLiteral("Seria \"<b>&lt;PE</b> & <i>\""));
}

TEST(MessageBoxes, BreakTheirTextAtCarriageReturnLineFeed)
{
    const SeenBox seen = showAndClose({BoxKind::Error, QStringLiteral("pierwsza\r\ndruga"), {}});
    EXPECT_EQ(seen.text, QStringLiteral("pierwsza\ndruga"));
}

TEST(MessageBoxes, StandAtTheGivenPoint)
{
    const QPoint where(137, 291);
    const SeenBox seen = showAndClose({BoxKind::Error, QStringLiteral("Pole długości nie może zostać puste !"), where});
    EXPECT_EQ(seen.frame.topLeft(), where);
}

TEST(MessageBoxes, OthersAreCentredOnTheScreen)
{
    const SeenBox seen = showAndClose({BoxKind::Information,
                                       QStringLiteral("       Spadek przekracza 300 ‰\r\n"
                                                      "zalecana zmiana danych wejściowych"),
                                       {}});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(seen.frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(seen.frame.center().y() - screen.center().y()), 1);
}

// Enter answers a question with the answer asked for: No where a slip of
// the keyboard would lose work, Yes elsewhere.
TEST(MessageBoxes, QuestionsDefaultToTheAnswerAskedFor)
{
    for (const BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
        const SeenBox seen = showAndClose({BoxKind::Confirmation, QStringLiteral("?"), {}, answer}, QMessageBox::No);
        const auto expected = answer == BoxAnswer::No ? QMessageBox::No : QMessageBox::Yes;
        EXPECT_EQ(seen.defaultButton, expected);
        EXPECT_EQ(seen.focused, expected);
    }
}

TEST(MessageBoxes, SpeakPolishWithQtsOwnTranslations)
{
    ASSERT_TRUE(InstallPolishTranslations(*QCoreApplication::instance()));
    const SeenBox question = showAndClose({BoxKind::Confirmation, QStringLiteral("?"), {}}, QMessageBox::No);
    EXPECT_TRUE(question.buttons.contains(QStringLiteral("&Tak")) || question.buttons.contains("Tak"))
        << question.buttons.join(',').toStdString();
    EXPECT_TRUE(question.buttons.contains(QStringLiteral("&Nie")) || question.buttons.contains("Nie"))
        << question.buttons.join(',').toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Zachowaj jako"));
}

}  // namespace
}  // namespace korvena
