// The application object: an exception that escapes an event handler is shown
// in the failure box and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace korvena {

class MessageBoxes;

/// The message of an exception for the failure box: what() read as UTF-8;
/// empty for a kind that carries no message.
QString DescribeException(std::exception_ptr e);

/// Runs `action`; an exception escaping it is shown in the failure box of
/// `boxes` and false is returned.
bool RunReportingFailures(MessageBoxes &boxes, const std::function<bool()> &action);

class KorvenaApplication : public QApplication {
public:
    /// `boxes` shows the failure box and outlives the application.
    KorvenaApplication(int &argc, char **argv, MessageBoxes &boxes);

    /// Delivers the event; a failure of its handler is reported, not fatal.
    bool notify(QObject *receiver, QEvent *event) override;

    /// Shows `e` in the failure box.
    void reportException(std::exception_ptr e);

private:
    MessageBoxes &m_boxes;
};

}  // namespace korvena
