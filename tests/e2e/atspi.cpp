/*
 * Starts a private D-Bus session bus and the AT-SPI bus launcher inside the temporary folder
 * m_dir, hands out the environment a program needs to join that accessibility bus, and walks the
 * accessible tree it exposes. The constructor must run in order: session bus, then a wait for its
 * socket, then the launcher pointed at that bus, then polling until org.a11y.Bus reports the
 * accessibility bus address. Any failure stores a reason in m_problem and returns early, leaving
 * the later members empty. objects() then returns nothing. The destructor stops the launcher
 * before the session bus it depends on.
 */
#include "atspi.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>

#include <utility>

namespace korvena::test {
namespace {

// A fixed install path; if nothing runs from it, the constructor reports the problem rather than
// searching for the launcher elsewhere.
const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
/// A bound on the objects walked: a window has a few hundred.
constexpr std::size_t kObjectLimit = 5000;

using ObjectRef = std::pair<QString, QString>;  // bus name, object path

// A blocking call with a 5000 ms timeout. A failure comes back as an error reply, not an
// exception, so every caller checks the reply type before reading the arguments.
QDBusMessage Call(const QDBusConnection &bus, const ObjectRef &ref, const QString &interface, const QString &method,
                  const QVariantList &args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(ref.first, ref.second, interface, method);
    m.setArguments(args);
    return bus.call(m, QDBus::Block, 5000);
}

// Reads the property through Properties.Get on the Accessible interface, unwrapping the
// QDBusVariant the reply carries. An error or empty reply gives an empty string, so an unreadable
// name looks the same as an empty one.
QString StringProperty(const QDBusConnection &bus, const ObjectRef &ref, const QString &property)
{
    const QDBusMessage reply = Call(bus, ref, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {kAccessible, property});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().front().value<QDBusVariant>().variant().toString();
}

// GetChildren answers with an array of (bus name, object path) structures, each unpacked in turn.
// On an error the list stays empty, so the object is treated as a leaf.
std::vector<ObjectRef> Children(const QDBusConnection &bus, const ObjectRef &ref)
{
    std::vector<ObjectRef> children;
    const QDBusMessage reply = Call(bus, ref, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const QDBusArgument list = reply.arguments().front().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.emplace_back(service, path.path());
    }
    list.endArray();
    return children;
}

}  // namespace

AccessibilityBus::AccessibilityBus()
{
    // The socket lives in m_dir, so each instance gets its own bus and leaves the user's session
    // bus alone.
    const QString socket = QDir(m_dir.path()).filePath(QStringLiteral("session-bus"));
    m_sessionAddress = QStringLiteral("unix:path=") + socket;
    m_sessionBus = std::make_unique<BackgroundProgram>(
        QStringLiteral("dbus-daemon"),
        QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--address=") + m_sessionAddress},
        m_dir.path(), QProcessEnvironment::systemEnvironment());
    // dbus-daemon creates the socket some time after it starts. The launcher is started only once
    // the file exists, waiting up to 20 s.
    if (!m_sessionBus->started() || !WaitFor([&] { return QFile::exists(socket); }, 20s)) {
        m_problem = QStringLiteral("the session bus did not start (is dbus-daemon installed?)");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    // The launcher reads its settings' schemas from the system's data folders,
    // which the tests' own environment hides.
    env.remove(QStringLiteral("XDG_DATA_DIRS"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    // The launcher finds the private session bus and uses m_dir as its runtime folder.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_launcher = std::make_unique<BackgroundProgram>(kLauncher, QStringList{QStringLiteral("--launch-immediately")},
                                                     m_dir.path(), env);
    if (!m_launcher->started()) {
        m_problem = kLauncher + QStringLiteral(" did not start (is at-spi2-core installed?)");
        return;
    }
    // A named connection, so it can be dropped by name once the address is known. The name differs
    // from the one objects() uses.
    QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("korvena-test-session"));
    QString error = session.lastError().message();
    // Polls GetAddress every 100 ms for up to 20 s, since early calls fail until the launcher has
    // registered org.a11y.Bus. The last error is kept for the problem message.
    WaitFor(
        [&] {
            const QDBusMessage reply = Call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
                                            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                m_a11yAddress = reply.arguments().front().toString();
            else
                error = reply.errorMessage();
            return !m_a11yAddress.isEmpty();
        },
        20s, 100ms);
    QDBusConnection::disconnectFromBus(QStringLiteral("korvena-test-session"));
    // The launcher's output is appended, to show why it gave no address.
    if (m_a11yAddress.isEmpty())
        m_problem = QStringLiteral("the accessibility bus gave no address: ") + error + u'\n' +
            QString::fromLocal8Bit(m_launcher->output());
}

AccessibilityBus::~AccessibilityBus()
{
    // Drops the connection objects() opened, before its bus ends with the launcher.
    QDBusConnection::disconnectFromBus(QStringLiteral("korvena-test-a11y"));
    // The launcher ends its accessibility bus and registry with it.
    m_launcher.reset();
    m_sessionBus.reset();
}

QProcessEnvironment AccessibilityBus::environment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    // As when a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

// Walks depth first with an explicit stack, starting from the children of the registry's root. The
// root itself is never listed. Name, description and role each cost one call per object. Walking
// stops at kObjectLimit objects even if the stack is not empty.
std::vector<AccessibleObject> AccessibilityBus::objects() const
{
    std::vector<AccessibleObject> found;
    if (m_a11yAddress.isEmpty())
        return found;
    const QDBusConnection bus = QDBusConnection::connectToBus(m_a11yAddress, QStringLiteral("korvena-test-a11y"));
    std::vector<ObjectRef> pending =
        Children(bus, {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")});
    while (!pending.empty() && found.size() < kObjectLimit) {
        // Taking from the back visits the last child first, so siblings come out in reverse order.
        const ObjectRef ref = pending.back();
        pending.pop_back();
        AccessibleObject o;
        o.name = StringProperty(bus, ref, QStringLiteral("Name"));
        o.description = StringProperty(bus, ref, QStringLiteral("Description"));
        const QDBusMessage role = Call(bus, ref, kAccessible, QStringLiteral("GetRole"));
        // If GetRole fails, the role keeps the value a fresh AccessibleObject has.
        if (role.type() == QDBusMessage::ReplyMessage && !role.arguments().isEmpty())
            o.role = role.arguments().front().toUInt();
        found.push_back(o);
        for (ObjectRef &child : Children(bus, ref))
            pending.push_back(std::move(child));
    }
    return found;
}

}  // namespace korvena::test
