// A private X server (Xvfb) for one test, and what the tests ask of it: the
// top-level windows, their names and sizes, a screenshot, a close request.
#pragma once

#include "processes.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace korvena::test {

struct XWindow {
    unsigned long id = 0;
    QString name;    ///< _NET_WM_NAME, or WM_NAME when that is missing
    QRect geometry;  ///< the client area in root coordinates
    bool visible = false;
};

class XServer {
public:
    /// Starts Xvfb on a free display with a screen of `screen` pixels (by
    /// default 1280 x 1024) at 24 bits and 96 dpi, and waits until clients
    /// can connect.
    explicit XServer(QSize screen = {1280, 1024});
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool running() const { return m_connection != nullptr; }
    /// Why the server is not running.
    const QString &error() const { return m_error; }
    /// ":N"
    const QString &display() const { return m_display; }
    /// The test's environment for a client of this server, with Qt on xcb.
    QProcessEnvironment environment() const;

    /// The mapped top-level windows, in stacking order.
    std::vector<XWindow> windows() const;
    /// Waits up to `limit` for a mapped top-level window whose name contains
    /// `fragment`.
    std::optional<XWindow> waitForWindow(const QString &fragment, std::chrono::milliseconds limit) const;
    /// Waits up to `limit` for any mapped top-level window.
    std::optional<XWindow> waitForAnyWindow(std::chrono::milliseconds limit) const;

    /// Waits up to `limit` until the keyboard's input focus is on `window`
    /// or inside it: keys typed after that reach it, not the window before.
    bool waitForFocus(const XWindow &window, std::chrono::milliseconds limit) const;

    /// Asks the window's client to close it, as a window manager's close box
    /// does: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
    bool close(const XWindow &window) const;
    /// A screenshot of the window's client area, taken with ImageMagick's
    /// import into `file` and read back.
    QImage screenshot(const XWindow &window, const QString &file) const;

private:
    std::unique_ptr<QProcess> m_xvfb;
    void *m_connection = nullptr;  // Display*, kept out of this header for Xlib's macros
    QString m_display;
    QString m_error;
};

}  // namespace korvena::test
