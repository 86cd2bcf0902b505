// Test doubles for the platform seams: boxes and dialogs that record what
// was asked and answer from a script, without ever blocking.
#pragma once

#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerchooser.h"
#include "qt_printers.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace korvena::test {

class FakeBoxes final : public MessageBoxes {
public:
    BoxAnswer show(const BoxRequest &request) override;

    std::vector<BoxRequest> shown;
    /// Answers for confirmation and unsaved-changes boxes, in order; Yes when
    /// the queue is empty.
    std::deque<BoxAnswer> answers;
    /// Runs while a box is "open", before it is answered.
    std::function<void(const BoxRequest &)> whileOpen;

    QStringList texts() const;
};

class FakeFileDialogs final : public FileDialogs {
public:
    std::optional<QString> getSaveFileName(const SaveRequest &request, QWidget *parent) override;

    std::vector<SaveRequest> asked;
    /// Answers in order; when the queue is empty, the offered path if
    /// `answerWithOffer` (the user just presses Enter), else cancel.
    std::deque<std::optional<QString>> answers;
    bool answerWithOffer = false;

    std::optional<QString> getOpenFileName(const OpenRequest &request, QWidget *parent) override;

    std::vector<OpenRequest> askedToOpen;
    /// Answers of the open dialog, in order; cancel when the queue is empty.
    std::deque<std::optional<QString>> openAnswers;
};

class FakePrinterChooser final : public PrinterChooser {
public:
    std::unique_ptr<PrinterDevice> choose(QWidget *parent) override;

    int asked = 0;
    /// Makes the device the user "chose"; when empty, the dialog is cancelled.
    std::function<std::unique_ptr<PrinterDevice>()> device;
};

}  // namespace korvena::test
