// A person's mouse and keyboard at an X server, sent through the XTEST
// extension, and the CLIPBOARD selection that their copy commands fill. The
// program under test sees these exactly as it sees real hands.
#pragma once

#include <QPoint>
#include <QString>

#include <chrono>
#include <optional>

namespace korvena::test {

using namespace std::chrono_literals;

class RealInput {
public:
    /// Connects to `display` (":N") and checks that the server has XTEST.
    explicit RealInput(const QString &display);
    ~RealInput();
    RealInput(const RealInput &) = delete;
    RealInput &operator=(const RealInput &) = delete;

    bool ready() const { return m_display != nullptr; }
    /// Why the input cannot be used.
    const QString &error() const { return m_error; }

    /// Moves the pointer to `at`, in root (screen) coordinates.
    void moveTo(QPoint at);
    /// Moves there, then presses and releases `button` (1 left, 2 middle,
    /// 3 right) as a quick click does.
    void click(QPoint at, int button = 1);
    /// Presses `button` at `from`, moves to `to` in a few steps and releases
    /// it there.
    void drag(QPoint from, QPoint to, int button = 1);
    /// Turns the wheel over `at` by `notches`: positive away from the user
    /// (X button 4), negative towards the user (X button 5).
    void wheel(QPoint at, int notches);

    /// Presses and releases a key combination: key names as X knows them,
    /// joined by '+', modifiers first ("Return", "ctrl+a", "shift+Tab",
    /// "Page_Down"). False when the keyboard map has no such key.
    bool keys(const QString &combination);
    /// Types printable ASCII text key by key, with Shift where the keyboard
    /// map wants it. False (having typed nothing) when a character has no key.
    bool type(const QString &text);

    /// Presses Ctrl+C in whatever has the keyboard focus and returns the text
    /// that this put on the CLIPBOARD. Empty when the copy put nothing there
    /// within `limit` (a copy of an empty selection puts nothing there).
    std::optional<QString> copy(std::chrono::milliseconds limit = 10s);

private:
    void settle() const;
    void *m_display = nullptr;   // Display*, kept out of this header for Xlib's macros
    unsigned long m_window = 0;  // ours, to own and receive the clipboard
    QString m_error;
};

}  // namespace korvena::test
