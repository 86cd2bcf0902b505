#include "fakes.h"

namespace korvena::test {

BoxAnswer FakeBoxes::show(const BoxRequest &request)
{
    shown.push_back(request);
    if (whileOpen)
        whileOpen(request);
    if (request.kind != BoxKind::Confirmation && request.kind != BoxKind::UnsavedChanges)
        return BoxAnswer::Ok;
    if (answers.empty())
        return BoxAnswer::Yes;
    const BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
}

QStringList FakeBoxes::texts() const
{
    QStringList t;
    for (const BoxRequest &r : shown)
        t << r.text;
    return t;
}

namespace {

/// The next scripted answer of a dialog; the queue must not be empty.
std::optional<QString> nextAnswer(std::deque<std::optional<QString>> &answers)
{
    // Taken apart rather than copied whole: GCC warns of a maybe
    // uninitialised string in a copied optional.
    const bool chosen = answers.front().has_value();
    QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> FakeFileDialogs::getSaveFileName(const SaveRequest &request, QWidget *)
{
    asked.push_back(request);
    if (answers.empty())
        return answerWithOffer && !request.initialPath.isEmpty() ? std::optional(request.initialPath) : std::nullopt;
    return nextAnswer(answers);
}

std::optional<QString> FakeFileDialogs::getOpenFileName(const OpenRequest &request, QWidget *)
{
    askedToOpen.push_back(request);
    if (openAnswers.empty())
        return std::nullopt;
    return nextAnswer(openAnswers);
}

std::unique_ptr<PrinterDevice> FakePrinterChooser::choose(QWidget *)
{
    ++asked;
    if (!device)
        return nullptr;
    return device();
}

}  // namespace korvena::test
