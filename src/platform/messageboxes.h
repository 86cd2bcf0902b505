// Every modal box of the program goes through MessageBoxes, so that tests can
// record the box and answer it without blocking.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

namespace korvena {

/// Ok closes an information box; Yes and No answer a confirmation; in the
/// box about unsaved changes Yes saves them, No discards them and Cancel
/// goes back to the work.
enum class BoxAnswer { Ok, Yes, No, Cancel };

enum class BoxKind {
    Error,          ///< error icon, OK
    Information,    ///< information icon, OK
    Confirmation,   ///< question, Yes and No
    Failure,        ///< the application's failure box: error icon, OK, title "Korvena"
    UnsavedChanges  ///< warning, Save (Yes), Discard (No) and Cancel; Enter saves, Escape cancels
};

struct BoxRequest {
    BoxKind kind = BoxKind::Error;
    QString text;
    /// Top-left corner in screen coordinates; none means centred on the screen.
    std::optional<QPoint> topLeft;
    /// The answer Enter gives in a confirmation box.
    BoxAnswer defaultAnswer = BoxAnswer::Yes;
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
