// The program on a private X server, driven by XTEST input.
#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace korvena::test {
namespace {

// problem() checks that kProgram and kReferenceBox exist. kBoxTitle must equal a box's whole title
// in boxes(), while kMainTitlePart, two spaces included, is what waitForWindow is given.
const QString kProgram = QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena");
const QString kReferenceBox = QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena_reference_box");
const QString kBoxTitle = QStringLiteral("Korvena");
const QString kMainTitlePart = QStringLiteral("Korvena  V2.07");
/// The main window's client area is this high; its menu bar stands above.
constexpr int kMainClientHeight = 488;

/// The window layout: each control's rectangle in its window's client area,
/// built up from the containers it sits in.
const QHash<QString, QRect> &layout()
{
    // Built once, on the first call. Offsets add up through the containers: groupBox4 is
    // (15,10)+(15,285)+(10,25) = (40,320), so ScrollBar1 starts at (55,340).
    static const QHash<QString, QRect> table = [] {
        const QPoint panel1(15, 10), panel2(340, 110);
        const QPoint groupBox1 = panel1 + QPoint(15, 40);
        const QPoint groupBox2 = panel1 + QPoint(15, 145);
        const QPoint groupBox3 = panel1 + QPoint(15, 285);
        const QPoint groupBox4 = groupBox3 + QPoint(10, 25);
        const QPoint groupBox5 = groupBox3 + QPoint(15, 95);
        auto at = [](QPoint parent, int x, int y, int w, int h) { return QRect(parent + QPoint(x, y), QSize(w, h)); };
        QHash<QString, QRect> t;
        // Main window
        t.insert(QStringLiteral("Combo_Typ"), at(groupBox1, 105, 20, 161, 21));
        t.insert(QStringLiteral("Combo_Sred"), at(groupBox1, 145, 55, 121, 21));
        t.insert(QStringLiteral("E_long"), at(groupBox2, 145, 20, 96, 21));
        t.insert(QStringLiteral("E_Q"), at(groupBox2, 145, 50, 96, 21));
        t.insert(QStringLiteral("E_Smax"), at(groupBox2, 145, 80, 96, 21));
        t.insert(QStringLiteral("ScrollBar1"), at(groupBox4, 15, 20, 231, 16));
        t.insert(QStringLiteral("ScrollBar2"), at(groupBox5, 15, 20, 226, 16));
        t.insert(QStringLiteral("E_Sred"), at(panel2, 190, 50, 91, 21));
        t.insert(QStringLiteral("E_Nrkat"), at(panel2, 155, 85, 126, 21));
        t.insert(QStringLiteral("E_sjedn"), at(panel2, 195, 120, 86, 21));
        t.insert(QStringLiteral("E_scalk"), at(panel2, 195, 155, 86, 21));
        t.insert(QStringLiteral("E_v"), at(panel2, 195, 190, 86, 21));
        t.insert(QStringLiteral("E_k"), at(panel2, 195, 225, 86, 21));
        t.insert(QStringLiteral("E_nazod"), at(panel2, 195, 260, 86, 21));
        // {} is the point (0,0), so these buttons are placed directly in the client area.
        t.insert(QStringLiteral("Oblicz"), at({}, 340, 450, 135, 28));
        t.insert(QStringLiteral("Zapis"), at({}, 507, 415, 135, 28));
        t.insert(QStringLiteral("Podglad"), at({}, 340, 415, 135, 28));
        t.insert(QStringLiteral("Koniec"), at({}, 507, 450, 135, 28));
        // Notepad window
        t.insert(QStringLiteral("TabPrint"), at({}, 415, 40, 130, 26));
        t.insert(QStringLiteral("TabSave"), at({}, 415, 80, 130, 26));
        t.insert(QStringLiteral("Wydruk"), at({}, 415, 145, 130, 26));
        t.insert(QStringLiteral("Zapisz"), at({}, 415, 185, 130, 26));
        t.insert(QStringLiteral("Memzer"), at({}, 415, 235, 130, 26));
        t.insert(QStringLiteral("Powrot"), at({}, 415, 275, 130, 26));
        return t;
    }();
    return table;
}

/// A point on a box's left margin, beside its icon: a click there only
/// activates the box.
QPoint boxMargin(const XWindow &box)
{
    // Four pixels in from the left edge, halfway down: a box at (500,400) sized 300 by 120 gives
    // (504,460).
    return box.geometry.topLeft() + QPoint(4, box.geometry.height() / 2);
}

}  // namespace

QRect ControlRect(const QString &control)
{
    const auto it = layout().constFind(control);
    // An unknown name trips Q_ASSERT in debug builds and otherwise gives an empty rectangle.
    Q_ASSERT(it != layout().constEnd());
    return it == layout().constEnd() ? QRect() : *it;
}

QString PictureDifference(const QImage &seen, const QImage &expected)
{
    if (seen.isNull() || expected.isNull())
        return QStringLiteral("a picture is missing");
    if (seen.size() != expected.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    // Both pictures are converted to RGB32 so that a difference in format alone does not count;
    // pixels are then compared row by row from the top.
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return {};
    // Two 100 by 50 pictures with 3 mismatches give "3 of 5000 pixels differ, the first at …"; the
    // pixel total is computed in qsizetype.
    return QStringLiteral("%1 of %2 pixels differ, the first at (%3, %4)")
        .arg(differing)
        .arg(qsizetype(a.width()) * a.height())
        .arg(first.x())
        .arg(first.y());
}

// m_input is built on m_x's display, so m_x must stay declared before it. Slashes in the test name
// become dots so that the name stays a single folder: "Print/landscape" gives "Print.landscape".
DesktopSession::DesktopSession(const QString &testName, QSize screen)
    : m_x(screen), m_input(m_x.display()),
      m_shotsDir(QStringLiteral(KORVENA_BINARY_DIR "/e2e-screens/") + QString(testName).replace(u'/', u'.'))
{
    // Shots from an earlier run of the same test are removed before the folder is made again.
    QDir(m_shotsDir).removeRecursively();
    QDir().mkpath(m_shotsDir);
}

DesktopSession::~DesktopSession()
{
    // Ends the program before any member is destroyed, so it never outlives the server or its
    // working folder.
    stop();
}

QString DesktopSession::problem() const
{
    // Returns the reason of the first check that fails, in this order: server, input, temporary
    // folder, then both binaries.
    if (!m_x.running())
        return m_x.error();
    if (!m_input.ready())
        return m_input.error();
    if (!m_dir.isValid())
        return QStringLiteral("no temporary directory");
    for (const QString &built : {kProgram, kReferenceBox})
        if (!QFile::exists(built))
            return built + QStringLiteral(" is not built");
    return {};
}

QByteArray DesktopSession::sampleCatalogue()
{
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    // A file that cannot be read gives an empty array, which start would write out as an empty
    // catalogue.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString DesktopSession::start(const QByteArray &catalogue)
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("pipe_wod.dat")));
    // A short write counts as a failure. The file is closed before the program starts, so its
    // contents are flushed.
    if (!f.open(QIODevice::WriteOnly) || f.write(catalogue) != catalogue.size())
        return QStringLiteral("cannot write the catalogue into ") + m_dir.path();
    f.close();
    return startWithoutCatalogue();
}

QString DesktopSession::startWithoutCatalogue()
{
    // The XDG folders point into the temporary folder, at paths this code never creates.
    // m_extraEnv is inserted last, so setEnvironment can override them.
    QProcessEnvironment env = m_x.environment();
    // Only the catalogues a test gives, none of this machine's data folders.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral(".no-data-home")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), m_dir.filePath(QStringLiteral(".no-data-dirs")));
    env.insert(m_extraEnv);
    m_program = std::make_unique<BackgroundProgram>(kProgram, QStringList(), m_dir.path(), env);
    return m_program->started() ? QString() : QStringLiteral("the program did not start");
}

QString DesktopSession::waitForMainWindow(std::chrono::milliseconds limit)
{
    // The window found is kept in m_main, which clientOrigin and menuBarHeight depend on; before
    // this succeeds, they work from an empty geometry.
    if (const auto w = m_x.waitForWindow(kMainTitlePart, limit)) {
        m_main = *w;
        return {};
    }
    QStringList seen;
    for (const XWindow &o : m_x.windows())
        seen << QLatin1Char('"') + o.name + QLatin1Char('"');
    return QStringLiteral("no main window; windows: %1").arg(seen.join(QStringLiteral(", ")));
}

std::string DesktopSession::programOutput()
{
    // Empty until the program has been started.
    return m_program ? m_program->output().toStdString() : std::string();
}

void DesktopSession::stop()
{
    m_program.reset();
}

QPoint DesktopSession::clientOrigin() const
{
    return m_main.geometry.topLeft() + QPoint(0, menuBarHeight());
}

int DesktopSession::menuBarHeight() const
{
    // A main window 510 pixels high gives a 22 px menu bar, so clientOrigin lies 22 px below the
    // window's corner.
    return m_main.geometry.height() - kMainClientHeight;
}

QRect DesktopSession::screenRect(const QString &control) const
{
    return ControlRect(control).translated(clientOrigin());
}

QPoint DesktopSession::centre(const QString &control) const
{
    return screenRect(control).center();
}

std::optional<QString> DesktopSession::readField(const QString &control, std::chrono::milliseconds limit)
{
    m_input.click(centre(control));
    // When select-all fails, nothing is copied and the result is empty.
    if (!m_input.keys(QStringLiteral("ctrl+a")))
        return std::nullopt;
    return m_input.copy(limit);
}

bool DesktopSession::typeInto(const QString &control, const QString &text)
{
    m_input.click(centre(control));
    // The && stops the typing when select-all fails, so the text cannot land beside the old text.
    return m_input.keys(QStringLiteral("ctrl+a")) && m_input.type(text);
}

std::vector<XWindow> DesktopSession::boxes() const
{
    std::vector<XWindow> found;
    // Matches the whole title exactly, in the order the server lists its windows.
    for (const XWindow &o : m_x.windows())
        if (o.name == kBoxTitle)
            found.push_back(o);
    return found;
}

std::optional<XWindow> DesktopSession::waitForBox(std::chrono::milliseconds limit)
{
    std::optional<XWindow> box;
    WaitFor(
        [&] {
            const auto b = boxes();
            // When there are several boxes, the last one listed is taken.
            if (!b.empty())
                box = b.back();
            return box.has_value();
        },
        limit);
    return box;
}

bool DesktopSession::closeBox(const XWindow &box, std::chrono::milliseconds limit, const QString &key)
{
    // The margin click activates the box without pressing its button. If the key press fails,
    // false is returned at once without waiting.
    m_input.click(boxMargin(box));
    return m_input.keys(key) && waitUntilGone(box, limit);
}

bool DesktopSession::waitUntilGone(const XWindow &window, std::chrono::milliseconds limit) const
{
    return WaitFor(
        [&] {
            const std::vector<XWindow> mapped = m_x.windows();
            // Windows are compared by id, so another box with the same title does not count as
            // this one.
            return std::none_of(mapped.begin(), mapped.end(), [&](const XWindow &o) { return o.id == window.id; });
        },
        limit);
}

QImage DesktopSession::shot(const QString &label)
{
    // The counter is raised first and padded to two digits: a third picture labelled "start" is
    // saved as 03-start.png.
    const QString file =
        QDir(m_shotsDir).filePath(QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(label));
    // import captures the root window using the server's environment and is given 30 s; a failed
    // run gives a null image.
    const ProgramResult w = Launch(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file},
                                   30s, m_x.environment());
    return w.succeeded() ? QImage(file) : QImage();
}

QImage DesktopSession::settledPicture(const XWindow &window, const QString &label, std::chrono::milliseconds limit)
{
    const QString file =
        QDir(m_shotsDir).filePath(QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(label));
    QImage previous;
    QImage settled;
    WaitFor(
        [&] {
            // Each capture overwrites the same file. A picture counts as settled only when a
            // non-null capture equals the one taken 150 ms earlier, so at least two rounds are
            // needed, and a null capture starts the comparison over.
            const QImage now = m_x.screenshot(window, file);
            if (!now.isNull() && now == previous)
                settled = now;
            previous = now;
            return !settled.isNull();
        },
        limit, 150ms);
    return settled;
}

QImage DesktopSession::pictureWhen(const XWindow &window, const QString &label,
                                   const std::function<bool(const QImage &)> &seen, std::chrono::milliseconds limit)
{
    const QString file =
        QDir(m_shotsDir).filePath(QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(label));
    QImage last;
    WaitFor(
        [&] {
            // The last capture is returned even when seen never held, so a caller must test it
            // again.
            last = m_x.screenshot(window, file);
            return !last.isNull() && seen(last);
        },
        limit, 150ms);
    return last;
}

QImage DesktopSession::boxPicture(const XWindow &box, const QString &label)
{
    // The margin click activates the box without pressing its button.
    m_input.click(boxMargin(box));
    return settledPicture(box, label);
}

QImage DesktopSession::referenceBoxPicture(const QString &text, const QString &label)
{
    // The text is written as UTF-8 for the helper to read; a failed open or write gives a null
    // image.
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("reference-box.txt")));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        return {};
    f.close();
    // The ids of boxes already mapped let the helper's box, which is titled like the program's
    // boxes, be told apart.
    std::vector<unsigned long> before;
    for (const XWindow &o : boxes())
        before.push_back(o.id);
    // The helper is a local object and lives only until this method returns.
    BackgroundProgram helper(kReferenceBox, {f.fileName()}, m_dir.path(), m_x.environment());
    if (!helper.started())
        return {};
    std::optional<XWindow> box;
    WaitFor(
        [&] {
            // Any new box found is taken, with the last one listed winning; the wait gives up
            // after 30 s.
            for (const XWindow &o : boxes())
                if (std::find(before.begin(), before.end(), o.id) == before.end())
                    box = o;
            return box.has_value();
        },
        30s);
    if (!box)
        return {};
    // The pointer rests where it does over the program's boxes, off the button.
    m_input.moveTo(boxMargin(*box));
    return settledPicture(*box, label);
}

bool DesktopSession::fieldLooksEmpty(const QImage &screen, const QString &control) const
{
    // Inside the 2 px frame, away from the text margin's edge.
    const QRect inside = screenRect(control).adjusted(3, 3, -3, -3);
    if (screen.isNull() || !screen.rect().contains(inside))
        return false;
    // Every pixel must match the top-left one. QRect's bottom and right are inclusive, which is
    // why the loops use <=.
    const QRgb first = screen.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (screen.pixel(x, y) != first)
                return false;
    return true;
}

}  // namespace korvena::test
