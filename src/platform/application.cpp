// The failure box and the bookkeeping of nested guarded handlers.
#include "platform/application.h"

#include "platform/messageboxes.h"

namespace korvena {

namespace {

/// Guarded handlers running now, nested in each other; the UI thread only.
int handlerDepth = 0;
/// The failure of a nested handler that has not reached the outermost yet.
std::exception_ptr pendingFailure;

}  // namespace

QString DescribeException(const std::exception_ptr &e)
{
    if (!e)
        return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        // A kind that carries no message.
        return {};
    }
}

void ShowFailure(MessageBoxes &boxes, std::exception_ptr e)
{
    // The box runs its own event loop; the exception is released before it
    // starts.
    const QString text = DescribeException(e);
    e = nullptr;
    boxes.show({BoxKind::Failure, text, {}});
}

namespace detail {

bool EnterHandler() noexcept
{
    ++handlerDepth;
    return !pendingFailure;
}

void LeaveHandler(MessageBoxes &boxes, std::exception_ptr failure) noexcept
{
    --handlerDepth;
    // The first failure is the cause; one thrown while unwinding after it
    // adds nothing.
    if (failure && !pendingFailure)
        pendingFailure = std::move(failure);
    if (handlerDepth > 0 || !pendingFailure)
        return;
    // Outermost: nothing guarded runs around this handler any more, so the
    // box's own event loop may run handlers again as usual.
    ShowFailure(boxes, std::exchange(pendingFailure, nullptr));
}

}  // namespace detail

void RethrowNestedFailure()
{
    if (pendingFailure)
        std::rethrow_exception(std::exchange(pendingFailure, nullptr));
}

}  // namespace korvena
