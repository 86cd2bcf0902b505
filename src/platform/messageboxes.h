// Every modal box of the program goes through MessageBoxes, so that tests can
// record the box and answer it without blocking.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

namespace korvena {

enum class BoxKind {
    Error,         ///< error icon, OK
    Information,   ///< information icon, OK
    Confirmation,  ///< question, Yes and No
    Failure        ///< the application's failure box: error icon, OK, title "Korvena"
};

enum class BoxAnswer { Ok, Yes, No };

struct BoxRequest {
    BoxKind kind = BoxKind::Error;
    QString text;
    /// Top-left corner in screen coordinates; none means centred on the screen.
    std::optional<QPoint> topLeft;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Shows the box modally and returns when the user has closed it.
    virtual BoxAnswer show(const BoxRequest &request) = 0;
};

/// The real boxes, over QMessageBox.
class QtMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer show(const BoxRequest &request) override;
};

}  // namespace korvena
