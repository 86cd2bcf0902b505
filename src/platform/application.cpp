// The application object and its failure box.
#include "platform/application.h"

#include "platform/messageboxes.h"

namespace korvena {

QString DescribeException(std::exception_ptr e)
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

bool RunReportingFailures(MessageBoxes &boxes, const std::function<bool()> &action)
{
    std::exception_ptr error;
    try {
        return action();
    } catch (...) {
        error = std::current_exception();
    }
    // The box runs its own event loop; the exception is released before it
    // starts, so events delivered meanwhile do not run inside a handler.
    boxes.show({BoxKind::Failure, DescribeException(error), {}});
    return false;
}

KorvenaApplication::KorvenaApplication(int &argc, char **argv, MessageBoxes &boxes)
    : QApplication(argc, argv), m_boxes(boxes)
{
}

bool KorvenaApplication::notify(QObject *receiver, QEvent *event)
{
    return RunReportingFailures(m_boxes, [&] { return QApplication::notify(receiver, event); });
}

void KorvenaApplication::reportException(std::exception_ptr e)
{
    m_boxes.show({BoxKind::Failure, DescribeException(e), {}});
}

}  // namespace korvena
