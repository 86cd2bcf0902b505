// Xvfb and the few Xlib requests the desktop tests need. Xlib's macros stay in
// this file.
#include "xserver.h"

#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvena::test {
namespace {

// Turns the opaque connection that the header stores back into an Xlib display; a null pointer
// stays null.
Display *dpy(void *p)
{
    return static_cast<Display *>(p);
}

/// Ignores the errors of requests on windows that vanished meanwhile (the
/// program under test creates and destroys windows as it likes).
int quietErrors(Display *, XErrorEvent *)
{
    // Returning 0 lets Xlib carry on, where its default handler would print the error and exit the
    // whole test process.
    return 0;
}

QString windowName(Display *d, Window w)
{
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom actualType = 0;
    int format = 0;
    unsigned long n = 0, rest = 0;
    unsigned char *inputs = nullptr;
    // Asks for up to 4096 32-bit units of _NET_WM_NAME as UTF8_STRING; with format 8, n is the
    // byte count of the name.
    if (XGetWindowProperty(d, w, netName, 0, 4096, False, utf8, &actualType, &format, &n, &rest, &inputs) == Success &&
        inputs) {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(inputs), static_cast<qsizetype>(n));
        XFree(inputs);
        // A name stored in any other type is dropped here and WM_NAME is tried instead.
        if (actualType == utf8)
            return s;
    }
    char *old = nullptr;
    if (XFetchName(d, w, &old) && old) {
        const QString s = QString::fromLocal8Bit(old);
        XFree(old);
        return s;
    }
    // A window with neither property gets an empty name, which still matches the empty fragment
    // used by waitForAnyWindow.
    return QString();
}

}  // namespace

XServer::XServer(QSize screen) : m_xvfb(std::make_unique<QProcess>())
{
    // -displayfd makes Xvfb pick a free display and write its number once it
    // accepts connections, so parallel tests never meet.
    m_xvfb->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-dpi"),
                   QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // On each early return m_connection stays null, so running() is false and error() tells why.
    if (!m_xvfb->waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb could not be started (is the xvfb package installed?)");
        return;
    }
    QByteArray number;
    QDeadlineTimer deadline(20s);
    // Reads until a full line arrives, giving up after 20 s or once Xvfb exits; each wait lasts at
    // most 200 ms, so the deadline and process state are checked again often.
    while (!number.contains('\n') && !deadline.hasExpired() && m_xvfb->state() == QProcess::Running) {
        m_xvfb->waitForReadyRead(200);
        number += m_xvfb->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        m_error =
            QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_xvfb->readAllStandardError());
        return;
    }
    // For example, the output "3\n" becomes ":3".
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    // The handler is process-wide and is set before connecting, so errors on this connection never
    // end the test.
    XSetErrorHandler(quietErrors);
    m_connection = XOpenDisplay(m_display.toLatin1().constData());
    if (!m_connection)
        m_error = QStringLiteral("cannot connect to Xvfb on ") + m_display;
}

XServer::~XServer()
{
    // The connection is closed before Xvfb goes away; terminate gets 5 s before kill is used.
    if (m_connection)
        XCloseDisplay(dpy(m_connection));
    if (m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->terminate();
        if (!m_xvfb->waitForFinished(5000)) {
            m_xvfb->kill();
            m_xvfb->waitForFinished(5000);
        }
    }
}

QProcessEnvironment XServer::environment() const
{
    // Starts from the test's own environment, so only DISPLAY, QT_QPA_PLATFORM and WAYLAND_DISPLAY
    // differ for the client.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // The tests themselves run offscreen; the program under test must not.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

std::vector<XWindow> XServer::windows() const
{
    std::vector<XWindow> result;
    if (!m_connection)
        return result;
    Display *d = dpy(m_connection);
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int n = 0;
    // XQueryTree lists the root's children from bottom to top, which is where the stacking order
    // comes from.
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n))
        return result;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        // Skips unmapped and input-only windows; a window destroyed meanwhile fails this call
        // quietly and is skipped too.
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        XWindow o;
        o.id = children[i];
        o.name = windowName(d, children[i]);
        // The x and y are relative to the parent, which is the root for these children.
        o.geometry = QRect(a.x, a.y, a.width, a.height);
        o.visible = true;
        result.push_back(o);
    }
    if (children)
        XFree(children);
    return result;
}

std::optional<XWindow> XServer::waitForWindow(const QString &fragment, std::chrono::milliseconds limit) const
{
    std::optional<XWindow> found;
    // WaitFor polls the tree again until a match or the limit; found holds the lowest matching
    // window in stacking order.
    WaitFor(
        [&] {
            for (const XWindow &o : windows())
                if (o.name.contains(fragment)) {
                    found = o;
                    return true;
                }
            return false;
        },
        limit);
    return found;
}

std::optional<XWindow> XServer::waitForAnyWindow(std::chrono::milliseconds limit) const
{
    // An empty fragment is contained in every name, so the first mapped window matches.
    return waitForWindow(QString(), limit);
}

bool XServer::waitForFocus(const XWindow &window, std::chrono::milliseconds limit) const
{
    if (!m_connection)
        return false;
    Display *d = dpy(m_connection);
    const auto focusedWithin = [&] {
        Window w = 0;
        int revert = 0;
        XGetInputFocus(d, &w, &revert);
        // PointerRoot (1) and None (0) are no windows; walk up to the root.
        while (w > PointerRoot) {
            if (w == window.id)
                return true;
            Window root = 0, parent = 0;
            Window *children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(d, w, &root, &parent, &children, &n))
                return false;
            if (children)
                XFree(children);
            // A top-level window other than the target has the root as parent, so the focus lies
            // elsewhere.
            if (parent == root)
                return false;
            w = parent;
        }
        return false;
    };
    return WaitFor(focusedWithin, limit);
}

bool XServer::close(const XWindow &window) const
{
    if (!m_connection)
        return false;
    Display *d = dpy(m_connection);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window.id;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    // Under WM_PROTOCOLS, l[0] names the protocol and l[1] carries the timestamp.
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // Sent to the window with no event mask, so it goes to the window's own client; XSync flushes
    // it. A nonzero status means only that the event was sent, not that the window closed.
    const Status s = XSendEvent(d, window.id, False, NoEventMask, &e);
    XSync(d, False);
    return s != 0;
}

QImage XServer::screenshot(const XWindow &window, const QString &file) const
{
    // Runs import against this server; the id is given in hex, for example 4194305 becomes
    // 0x400001.
    const ProgramResult w = Launch(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("0x") + QString::number(window.id, 16), file}, 30s, environment());
    // A failed run gives a null image, as does a file that cannot be read back.
    if (!w.succeeded())
        return QImage();
    return QImage(file);
}

}  // namespace korvena::test
