// A private X server (Xvfb) for one test, and what the tests ask of it: the
// top-level windows, their names and sizes, a screenshot, a close request.
#pragma once

#include "procesy.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace korvena::test {

struct OknoX {
    unsigned long id = 0;
    QString nazwa;    ///< _NET_WM_NAME, or WM_NAME when that is missing
    QRect geometria;  ///< the client area in root coordinates
    bool widoczne = false;
};

class SerwerX {
public:
    /// Starts Xvfb on a free display, 1280 x 1024 at 24 bits and 96 dpi, and
    /// waits until clients can connect.
    SerwerX();
    ~SerwerX();
    SerwerX(const SerwerX &) = delete;
    SerwerX &operator=(const SerwerX &) = delete;

    bool dziala() const { return m_polaczenie != nullptr; }
    /// Why the server is not running.
    const QString &blad() const { return m_blad; }
    /// ":N"
    const QString &display() const { return m_display; }
    /// The test's environment for a client of this server, with Qt on xcb.
    QProcessEnvironment srodowisko() const;

    /// The mapped top-level windows, in stacking order.
    std::vector<OknoX> okna() const;
    /// Waits up to `limit` for a mapped top-level window whose name contains
    /// `fragment`.
    std::optional<OknoX> czekajNaOkno(const QString &fragment, std::chrono::milliseconds limit) const;
    /// Waits up to `limit` for any mapped top-level window.
    std::optional<OknoX> czekajNaJakiekolwiekOkno(std::chrono::milliseconds limit) const;

    /// Asks the window's client to close it, as a window manager's close box
    /// does: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
    bool zamknij(const OknoX &okno) const;
    /// A screenshot of the window's client area, taken with ImageMagick's
    /// import into `plik` and read back.
    QImage zrzut(const OknoX &okno, const QString &plik) const;

private:
    std::unique_ptr<QProcess> m_xvfb;
    void *m_polaczenie = nullptr;  // Display*, kept out of this header for Xlib's macros
    QString m_display;
    QString m_blad;
};

}  // namespace korvena::test
