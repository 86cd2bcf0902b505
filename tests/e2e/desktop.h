// The built program on a private X server, worked only as a person works it:
// the mouse and keyboard (XTEST) go in, and what comes back is what a person
// can see or take away: the texts copied out of fields and boxes, the mapped
// windows and their titles, screenshots and the files written.
#pragma once

#include "realinput.h"
#include "xserver.h"

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvena::test {

/// Where a control stands in the client area of its window (no window
/// manager runs, so a top-level window's position is its own; the main
/// window's client area lies below its menu bar).
/// Names are the controls' own: main window controls ("E_Q", "ScrollBar1",
/// "Oblicz") and the notepad window's buttons ("Zapisz", "Powrot").
QRect ControlRect(const QString &control);

class DesktopSession {
public:
    /// Starts the X server with a screen of `screen` pixels. The screenshots
    /// go into a fresh directory named after `testName` below the build
    /// tree's e2e-screens.
    explicit DesktopSession(const QString &testName, QSize screen = {1280, 1024});
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    /// Empty when the server and the input are ready, else why not.
    QString problem() const;
    /// The program's working directory, where the catalogue goes.
    QString workDir() const { return m_dir.path(); }
    XServer &server() { return m_x; }
    RealInput &input() { return m_input; }

    /// Writes `catalogue` as pipe_wod.dat and starts the program; empty when
    /// it started, else why not.
    QString start(const QByteArray &catalogue);
    /// Starts the program without a catalogue in its working directory.
    QString startWithoutCatalogue();
    /// Sets a variable of the program's environment for the next start. By
    /// default the data folders searched for a catalogue are empty ones.
    void setEnvironment(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }
    /// The catalogue that ships with the program.
    static QByteArray sampleCatalogue();
    /// Waits for the main window; empty when it came, else what was seen.
    QString waitForMainWindow(std::chrono::milliseconds limit = 30s);
    const XWindow &mainWindow() const { return m_main; }
    /// All the program printed so far, for failure messages.
    std::string programOutput();
    /// Ends the program (it is killed if it does not end by itself).
    void stop();

    /// The top-left corner of the main window's client area on the screen:
    /// the window's corner, below the menu bar.
    QPoint clientOrigin() const;
    /// The height of the main window's menu bar: what the window has above
    /// its client area.
    int menuBarHeight() const;
    /// The centre of a main window control on the screen.
    QPoint centre(const QString &control) const;
    /// A point given in the client area of `window`, on the screen.
    static QPoint onScreen(const XWindow &window, QPoint inWindow) { return window.geometry.topLeft() + inWindow; }
    /// A main window control's rectangle on the screen.
    QRect screenRect(const QString &control) const;

    /// Clicks into a main window text field (or a combo box's text part),
    /// selects all and copies it: its text, or nothing when it is empty or
    /// the copy did not come.
    std::optional<QString> readField(const QString &control, std::chrono::milliseconds limit = 10s);
    /// Clicks into a main window text field, selects all and types `text`
    /// over it.
    bool typeInto(const QString &control, const QString &text);

    /// The mapped message boxes (top-level windows titled "Korvena").
    std::vector<XWindow> boxes() const;
    /// Waits up to `limit` for a message box.
    std::optional<XWindow> waitForBox(std::chrono::milliseconds limit);
    /// Activates the box with a click on its margin, presses `key` (Enter by
    /// default) and waits until it is gone.
    bool closeBox(const XWindow &box, std::chrono::milliseconds limit = 10s,
                  const QString &key = QStringLiteral("Return"));
    /// Waits up to `limit` until `window` is no longer mapped.
    bool waitUntilGone(const XWindow &window, std::chrono::milliseconds limit = 10s) const;

    /// Where the screenshots are kept.
    const QString &shotsDir() const { return m_shotsDir; }
    /// A screenshot of the whole screen, kept as NN-label.png in the shots
    /// directory.
    QImage shot(const QString &label);
    /// The picture of a window's client area once its drawing has settled
    /// (two captures alike), kept like a screenshot; null when it did not
    /// settle within `limit`.
    QImage settledPicture(const XWindow &window, const QString &label, std::chrono::milliseconds limit = 10s);
    /// The first picture of a window's client area that shows what `seen`
    /// looks for, kept like a screenshot; the last one taken when none did
    /// within `limit`. A program busy drawing can look settled while it still
    /// shows the old picture, so a test that knows what to expect waits for it.
    QImage pictureWhen(const XWindow &window, const QString &label, const std::function<bool(const QImage &)> &seen,
                       std::chrono::milliseconds limit = 30s);
    /// Activates a message box with a click on its margin, as a person
    /// reading it might, and takes its settled picture.
    QImage boxPicture(const XWindow &box, const QString &label);
    /// The picture of an error box dressed as the program's boxes are, with
    /// `text` shown as plain text: what a box showing `text` verbatim looks
    /// like. The box is shown on this server by a helper program and closed
    /// again; null when it could not be shown.
    QImage referenceBoxPicture(const QString &text, const QString &label);
    /// Whether a main window text field shows no text: inside its frame all
    /// pixels have one colour.
    bool fieldLooksEmpty(const QImage &screen, const QString &control) const;

private:
    XServer m_x;
    RealInput m_input;
    QTemporaryDir m_dir;
    QProcessEnvironment m_extraEnv;
    QString m_shotsDir;
    int m_shots = 0;
    std::unique_ptr<BackgroundProgram> m_program;  // goes before the server
    XWindow m_main;
};

/// How two pictures differ, for a failure message; empty when they are alike
/// pixel for pixel.
QString PictureDifference(const QImage &seen, const QImage &expected);

}  // namespace korvena::test
