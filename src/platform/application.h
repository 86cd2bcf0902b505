// Event handlers and the failure box: whatever a handler throws is caught
// where Qt called it and shown in the failure box, and the program goes on.
// Qt is not exception-safe, so no exception may unwind through its code.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace korvena {

class MessageBoxes;

/// The message of an exception for the failure box: what() read as UTF-8;
/// empty for a kind that carries no message.
QString DescribeException(const std::exception_ptr &e);

/// Shows `e` in the failure box of `boxes` (BoxKind::Failure): its message
/// as the text, centred on the screen.
void ShowFailure(MessageBoxes &boxes, std::exception_ptr e);

namespace detail {

/// Bookkeeping of the handlers GuardedSlot runs, all on the one UI thread.
/// Entering: false when the failure of a handler nested deeper is still on
/// its way out to the outermost one, so this handler must not run.
bool EnterHandler() noexcept;
/// Leaving, with what the handler threw (null when nothing). The outermost
/// handler shows the failure, its own or one a nested handler left behind;
/// a nested one keeps it for the handlers around it.
void LeaveHandler(MessageBoxes &boxes, std::exception_ptr failure) noexcept;

}  // namespace detail

/// Wraps an event handler for connect() (or a control's change callback):
/// the returned callable runs `handler` and lets no exception out into Qt's
/// signal code. A failure of the outermost handler is shown in the failure
/// box of `boxes` once the handler has unwound. A handler that Qt runs nested
/// inside another one (a programmatic click, a scroll bar moved from its own
/// handler) keeps its failure for the handler around it, which rethrows it
/// through RethrowNestedFailure(); until the outermost has shown it, no other
/// guarded handler runs, so a failure deep in a nest shows one box.
/// `boxes` must outlive the connection.
template <typename Handler> [[nodiscard]] auto GuardedSlot(MessageBoxes &boxes, Handler handler)
{
    return [&boxes, handler = std::move(handler)]() noexcept {
        std::exception_ptr failure;
        if (detail::EnterHandler()) {
            try {
                handler();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        detail::LeaveHandler(boxes, std::move(failure));
    };
}

/// Rethrows the failure of a guarded handler that ran nested inside the
/// calling one, during a Qt call that has now returned, so that the calling
/// handler stops there too. Does nothing when there is none.
void RethrowNestedFailure();

}  // namespace korvena
