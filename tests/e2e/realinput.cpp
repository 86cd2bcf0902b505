// XTEST input and the CLIPBOARD read-back. Xlib's macros stay in this file.
#include "realinput.h"

#include "processes.h"

#include <QStringList>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace korvena::test {
namespace {

Display *dpy(void *p)
{
    // Converts the opaque pointer that the header stores back into Xlib's Display type.
    return static_cast<Display *>(p);
}

/// A person's hand is not instant: the pause between the parts of a click or
/// a key stroke, long enough for the program to see two events, far below
/// any auto-repeat delay.
constexpr unsigned long kHandPauseMs = 25;

KeySym modifierKey(const QString &name)
{
    // Matching is case-insensitive, so "Ctrl" and "CONTROL" both give left Control. Any other name
    // returns NoSymbol, and keys() then looks the name up as an X keysym name.
    const QString n = name.toLower();
    if (n == QLatin1String("ctrl") || n == QLatin1String("control"))
        return XK_Control_L;
    if (n == QLatin1String("shift"))
        return XK_Shift_L;
    if (n == QLatin1String("alt"))
        return XK_Alt_L;
    return NoSymbol;
}

}  // namespace

RealInput::RealInput(const QString &display)
{
    // On any failure m_display stays null, so ready() is false and every input method returns
    // early.
    Display *d = XOpenDisplay(display.toLatin1().constData());
    if (!d) {
        m_error = QStringLiteral("cannot connect to ") + display;
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    // Every fake event needs XTEST, so the connection is closed and m_display is left null.
    if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XCloseDisplay(d);
        m_error = QStringLiteral("the X server on %1 has no XTEST extension").arg(display);
        return;
    }
    m_display = d;
    // A 1×1 window that is never mapped. It owns the clipboard and receives selection replies.
    m_window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, m_window, PropertyChangeMask);
    // The sync ensures the window exists on the server before any selection call names it.
    XSync(d, False);
}

RealInput::~RealInput()
{
    if (!m_display)
        return;
    XDestroyWindow(dpy(m_display), m_window);
    XCloseDisplay(dpy(m_display));
}

void RealInput::settle() const
{
    // XSync waits until the server has handled the request, so the pause starts after the event is
    // delivered, not while it sits in Xlib's buffer.
    XSync(dpy(m_display), False);
    QThread::msleep(kHandPauseMs);
}

void RealInput::moveTo(QPoint at)
{
    if (!m_display)
        return;
    XTestFakeMotionEvent(dpy(m_display), DefaultScreen(dpy(m_display)), at.x(), at.y(), CurrentTime);
    settle();
}

void RealInput::click(QPoint at, int button)
{
    if (!m_display)
        return;
    moveTo(at);
    XTestFakeButtonEvent(dpy(m_display), static_cast<unsigned>(button), True, CurrentTime);
    settle();
    XTestFakeButtonEvent(dpy(m_display), static_cast<unsigned>(button), False, CurrentTime);
    settle();
}

void RealInput::drag(QPoint from, QPoint to, int button)
{
    if (!m_display)
        return;
    moveTo(from);
    XTestFakeButtonEvent(dpy(m_display), static_cast<unsigned>(button), True, CurrentTime);
    settle();
    // Eight intermediate moves, the last landing exactly on `to`: from (0,0) to (80,40) they go
    // (10,5), (20,10), and so on up to (80,40).
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i)
        moveTo(from + (to - from) * i / kSteps);
    XTestFakeButtonEvent(dpy(m_display), static_cast<unsigned>(button), False, CurrentTime);
    settle();
}

void RealInput::wheel(QPoint at, int notches)
{
    // Zero notches clicks nothing. A value of 3 gives three clicks of button 4; -2 gives two
    // clicks of button 5.
    const int button = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i)
        click(at, button);
}

bool RealInput::keys(const QString &combination)
{
    if (!m_display)
        return false;
    Display *d = dpy(m_display);
    std::vector<KeyCode> codes;
    // Every name is resolved before any key goes down, so an unknown key returns false with
    // nothing pressed.
    for (const QString &part : combination.split(u'+')) {
        KeySym sym = modifierKey(part);
        if (sym == NoSymbol)
            sym = XStringToKeysym(part.toLatin1().constData());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
        if (code == 0)
            return false;
        codes.push_back(code);
    }
    // Keys are pressed in the given order and released in reverse: for "ctrl+a", Control goes down
    // before a and comes up after it.
    for (KeyCode c : codes)
        XTestFakeKeyEvent(d, c, True, CurrentTime);
    settle();
    for (auto c = codes.rbegin(); c != codes.rend(); ++c)
        XTestFakeKeyEvent(d, *c, False, CurrentTime);
    settle();
    return true;
}

bool RealInput::type(const QString &text)
{
    if (!m_display)
        return false;
    Display *d = dpy(m_display);
    struct Stroke {
        KeyCode code;
        bool shift;
    };
    std::vector<Stroke> strokes;
    // All characters are checked before any is typed, so a failure types nothing.
    for (QChar ch : text) {
        // Printable ASCII characters are their own keysyms.
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7e)
            return false;
        const KeySym sym = u;
        const KeyCode code = XKeysymToKeycode(d, sym);
        if (code == 0)
            return false;
        // Only level 0, or level 1 with Shift, of the key's first group is accepted; for example,
        // 'A' found on level 1 is typed with Shift held. A character reachable only on other
        // levels is refused.
        if (XkbKeycodeToKeysym(d, code, 0, 0) == sym)
            strokes.push_back({code, false});
        else if (XkbKeycodeToKeysym(d, code, 0, 1) == sym)
            strokes.push_back({code, true});
        else
            return false;
    }
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    // Each character's press and release come with no pause between them, then settle runs before
    // the next character.
    for (const Stroke &s : strokes) {
        if (s.shift)
            XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XTestFakeKeyEvent(d, s.code, True, CurrentTime);
        XTestFakeKeyEvent(d, s.code, False, CurrentTime);
        if (s.shift)
            XTestFakeKeyEvent(d, shift, False, CurrentTime);
        settle();
    }
    return true;
}

std::optional<QString> RealInput::copy(std::chrono::milliseconds limit)
{
    if (!m_display)
        return std::nullopt;
    Display *d = dpy(m_display);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom target = XInternAtom(d, "KORVENA_TEST_CLIPBOARD", False);

    // Holding the clipboard ourselves first tells a fresh copy from an old one.
    XSetSelectionOwner(d, clipboard, m_window, CurrentTime);
    XSync(d, False);
    // The program's copy takes ownership of the selection away from m_window, and the wait below
    // looks for exactly that change.
    if (!keys(QStringLiteral("ctrl+c")))
        return std::nullopt;
    // Events are discarded while polling so the queue does not grow. The selection reply is
    // requested only after this wait ends.
    auto drain = [d] {
        XEvent e;
        while (XPending(d))
            XNextEvent(d, &e);  // SelectionClear and the like: nothing to do
    };
    const bool copied = WaitFor(
        [&] {
            drain();
            return XGetSelectionOwner(d, clipboard) != m_window;
        },
        limit, 10ms);
    if (!copied)
        return std::nullopt;

    // Asks the owner to store the clipboard as UTF8_STRING in property target on m_window. The
    // SelectionNotify reply carries property None when the owner refuses.
    XConvertSelection(d, clipboard, utf8, target, m_window, CurrentTime);
    XFlush(d);
    XEvent reply{};
    const bool answered =
        WaitFor([&] { return XCheckTypedWindowEvent(d, m_window, SelectionNotify, &reply) == True; }, limit, 10ms);
    if (!answered || reply.xselection.property == None)
        return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char *data = nullptr;
    std::optional<QString> text;
    // Asks for up to 1<<20 32-bit units and deletes the property as it reads it.
    if (XGetWindowProperty(d, m_window, target, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &rest,
                           &data) == Success &&
        data) {
        // Only 8-bit data is taken as UTF-8 text; any other format leaves text empty. The buffer
        // is freed in either case.
        if (format == 8)
            text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return text;
}

}  // namespace korvena::test
