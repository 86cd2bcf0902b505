// Xvfb and the few Xlib requests the desktop tests need. Xlib's macros stay in
// this file.
#include "serwerx.h"

#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvena::test {
namespace {

// Turns the opaque pointer the class stores back into the Xlib display.
Display *dpy(void *p)
{
    return static_cast<Display *>(p);
}

/// Ignores the errors of requests on windows that vanished meanwhile (the
/// program under test creates and destroys windows as it likes).
int bezBledow(Display *, XErrorEvent *)
{
    // Returning 0 drops the error, where Xlib's default handler would end the process.
    return 0;
}

// Prefers _NET_WM_NAME as UTF8_STRING, reading up to 4096 32-bit units. It then falls back to
// WM_NAME in the local encoding, and returns an empty string when both are missing.
QString nazwaOkna(Display *d, Window w)
{
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom typ = 0;
    int format = 0;
    unsigned long n = 0, reszta = 0;
    unsigned char *dane = nullptr;
    if (XGetWindowProperty(d, w, netName, 0, 4096, False, utf8, &typ, &format, &n, &reszta, &dane) ==
            Success &&
        dane) {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(dane), static_cast<qsizetype>(n));
        XFree(dane);
        // The data is freed first; a property of another type is discarded and WM_NAME is tried.
        if (typ == utf8)
            return s;
    }
    char *stara = nullptr;
    if (XFetchName(d, w, &stara) && stara) {
        const QString s = QString::fromLocal8Bit(stara);
        XFree(stara);
        return s;
    }
    return QString();
}

}  // namespace

SerwerX::SerwerX() : m_xvfb(std::make_unique<QProcess>())
{
    // -displayfd makes Xvfb pick a free display and write its number once it
    // accepts connections, so parallel tests never meet.
    m_xvfb->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
                   QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Ten seconds for the process to start; on failure m_polaczenie stays null, so dziala() is
    // false.
    if (!m_xvfb->waitForStarted(10000)) {
        m_blad = QStringLiteral("Xvfb could not be started (is the xvfb package installed?)");
        return;
    }
    QByteArray numer;
    QDeadlineTimer deadline(20s);
    // Reads stdout in 200 ms slices until a newline arrives, 20 s pass or Xvfb exits. For example,
    // "3\n" becomes ":3".
    while (!numer.contains('\n') && !deadline.hasExpired() && m_xvfb->state() == QProcess::Running) {
        m_xvfb->waitForReadyRead(200);
        numer += m_xvfb->readAllStandardOutput();
    }
    if (!numer.contains('\n')) {
        m_blad = QStringLiteral("Xvfb gave no display number: ") +
                 QString::fromLocal8Bit(m_xvfb->readAllStandardError());
        return;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(numer.trimmed());
    // The handler is process-wide and is set before the connection opens, so errors on this
    // connection never reach the default handler.
    XSetErrorHandler(bezBledow);
    m_polaczenie = XOpenDisplay(m_display.toLatin1().constData());
    if (!m_polaczenie)
        m_blad = QStringLiteral("cannot connect to Xvfb on ") + m_display;
}

SerwerX::~SerwerX()
{
    // The connection is closed before the server is stopped. Xvfb gets 5 s after terminate before
    // it is killed.
    if (m_polaczenie)
        XCloseDisplay(dpy(m_polaczenie));
    if (m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->terminate();
        if (!m_xvfb->waitForFinished(5000)) {
            m_xvfb->kill();
            m_xvfb->waitForFinished(5000);
        }
    }
}

QProcessEnvironment SerwerX::srodowisko() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // The tests themselves run offscreen; the program under test must not.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Removing WAYLAND_DISPLAY keeps a client from reaching a Wayland compositor of the
    // surrounding session.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

std::vector<OknoX> SerwerX::okna() const
{
    std::vector<OknoX> wynik;
    if (!m_polaczenie)
        return wynik;
    Display *d = dpy(m_polaczenie);
    Window korzen = 0, rodzic = 0;
    Window *dzieci = nullptr;
    unsigned int n = 0;
    // XQueryTree lists only the root's direct children, bottom first. Unmapped and InputOnly
    // windows are then skipped.
    if (!XQueryTree(d, DefaultRootWindow(d), &korzen, &rodzic, &dzieci, &n))
        return wynik;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, dzieci[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        OknoX o;
        o.id = dzieci[i];
        o.nazwa = nazwaOkna(d, dzieci[i]);
        o.geometria = QRect(a.x, a.y, a.width, a.height);
        o.widoczne = true;
        wynik.push_back(o);
    }
    if (dzieci)
        XFree(dzieci);
    return wynik;
}

std::optional<OknoX> SerwerX::czekajNaOkno(const QString &fragment, std::chrono::milliseconds limit) const
{
    std::optional<OknoX> znalezione;
    // znalezione stays empty unless the check matched, so no match within the limit gives nullopt.
    CzekajNa(
        [&] {
            for (const OknoX &o : okna())
                if (o.nazwa.contains(fragment)) {
                    znalezione = o;
                    return true;
                }
            return false;
        },
        limit);
    return znalezione;
}

std::optional<OknoX> SerwerX::czekajNaJakiekolwiekOkno(std::chrono::milliseconds limit) const
{
    // An empty fragment is contained in every name, so the first mapped window matches.
    return czekajNaOkno(QString(), limit);
}

bool SerwerX::zamknij(const OknoX &okno) const
{
    if (!m_polaczenie)
        return false;
    Display *d = dpy(m_polaczenie);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = okno.id;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // The result only says whether the event was sent, not whether the window closed. XSync waits
    // until the server has processed the request.
    const Status s = XSendEvent(d, okno.id, False, NoEventMask, &e);
    XSync(d, False);
    return s != 0;
}

QImage SerwerX::zrzut(const OknoX &okno, const QString &plik) const
{
    // import takes the window id in hex, for example 0x400005. It gets 30 s, and a failed run
    // gives a null image.
    const WynikProgramu w =
        Uruchom(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("0x") + QString::number(okno.id, 16), plik}, 30s,
                srodowisko());
    if (!w.udany())
        return QImage();
    return QImage(plik);
}

}  // namespace korvena::test
