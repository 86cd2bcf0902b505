// The application object and its failure box.
#include "application.h"

#include "messageboxes.h"

namespace korvena {

QString OpisWyjatku(std::exception_ptr e)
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

bool WykonajZeZgloszeniem(MessageBoxes &boxes, const std::function<bool()> &dzialanie)
{
    std::exception_ptr blad;
    try {
        return dzialanie();
    } catch (...) {
        blad = std::current_exception();
    }
    // The box runs its own event loop; the exception is released before it
    // starts, so events delivered meanwhile do not run inside a handler.
    boxes.show({BoxKind::Failure, OpisWyjatku(blad), {}});
    return false;
}

KorvenaApplication::KorvenaApplication(int &argc, char **argv, MessageBoxes &boxes)
    : QApplication(argc, argv), m_boxes(boxes)
{
}

bool KorvenaApplication::notify(QObject *receiver, QEvent *event)
{
    return WykonajZeZgloszeniem(m_boxes, [&] { return QApplication::notify(receiver, event); });
}

void KorvenaApplication::zglosWyjatek(std::exception_ptr e)
{
    m_boxes.show({BoxKind::Failure, OpisWyjatku(e), {}});
}

}  // namespace korvena
