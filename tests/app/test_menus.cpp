// The main window's menu bar: where it stands, its commands and keys, another
// catalogue, a saved table back into the notepad, the manual and the about
// box.
#include "appwindows.h"

#include "app/manual.h"
#include "app/texts.h"
#include "core/catalogue/catalogue.h"
#include "core/io/userfiles.h"
#include "core/texts.h"
#include "core/version.h"
#include "support/forwardingdevice.h"
#include "support/recordingprinterdevice.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korvena::test {
namespace {

// The client area's background colour; the bar test samples it just below the bar and at the
// client area's last row.
const QColor kNavy(0, 0, 128);

// A failed open is only an expectation, so the test reports the path and goes on.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ASSERT_TRUE in a void helper returns only from this helper, not from the calling test, so
// callers keep running after a failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// ---------------------------------------------------------------- the bar

TEST(MenuBar, StandsAboveTheClientAreaWhichKeepsItsSize)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    // The bar's height comes from the style, so it is measured rather than fixed; more than 10
    // pixels rules out a collapsed bar.
    const int bar = ui(f).MainMenu->height();
    ASSERT_GT(bar, 10);
    // The bar spans the window's full 655-pixel width from its top-left corner.
    EXPECT_EQ(ui(f).MainMenu->geometry(), QRect(0, 0, 655, bar));
    EXPECT_TRUE(ui(f).MainMenu->isVisible());
    // A native menu bar would stand outside the window, and the geometry checks below would not
    // hold.
    EXPECT_FALSE(ui(f).MainMenu->isNativeMenuBar());
    // The client area below it is as it was; the window grew by the bar.
    EXPECT_EQ(ui(f).ClientArea->geometry(), QRect(0, bar, 655, 488));
    // With a bar 22 pixels high, for example, the window must be 655 by 510.
    EXPECT_EQ(f.size(), QSize(655, 488 + bar));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // Every control keeps its place in the client area: in the window it
    // stands lower by the bar's height.
    EXPECT_EQ(ui(f).Panel1->mapTo(&f, QPoint(0, 0)), QPoint(15, 10 + bar));
    // Koniec sits at (507, 450) in the client area, so in the window it sits at (507, 450 + bar).
    EXPECT_EQ(ui(f).Koniec->mapTo(&f, QPoint(0, 0)), QPoint(507, 450 + bar));
    // This is measured against ClientArea rather than the window, so the bar drops out; the summed
    // offsets give (175, 205).
    EXPECT_EQ(ui(f).E_Q->mapTo(ui(f).ClientArea, QPoint(0, 0)), QPoint(15 + 15 + 145, 10 + 145 + 50));
    // Navy right below the bar, where the client area begins.
    const QImage window = f.grab().toImage();
    // Row `bar` is the client area's first row, and column 5 lies inside it.
    EXPECT_EQ(QColor(window.pixel(5, bar)), kNavy);
    // The client area is 488 high, so its rows in the window run from bar to bar + 487; this is
    // the bottom row near the right edge.
    EXPECT_EQ(QColor(window.pixel(650, bar + 487)), kNavy);
    // The bar itself in the desktop's colours, not the window's navy.
    EXPECT_EQ(QColor(window.pixel(5, bar / 2)), QColor(QApplication::palette().color(QPalette::Window).rgb()));
}

// One expected menu command; a default QKeySequence means the command must have no shortcut at
// all.
struct Command {
    const char *text;  ///< with the accelerator's '&'
    QKeySequence keys;
};

// One menu of the bar with its commands in display order; separators are left out of the list.
struct MenuSpec {
    const char *title;
    std::vector<Command> commands;
};

TEST(MenuBar, OffersItsCommandsWithTheirAcceleratorsAndKeys)
{
    AppWindows o;
    const MenuSpec expected[] = {
        {"&Plik",
         {{"&Otwórz katalog rur…", {}},
          {"Otwórz &zestawienie…", {}},
          {"&Nowy projekt…", {}},
          {"Otwórz &projekt…", {}},
          {"Os&tatnie projekty", {}},
          {"Za&kończ", {}}}},
        {"&Narzędzia",
         {{"&Przegląd serii…", QKeySequence(QStringLiteral("Ctrl+R"))},
          {"Projekt &instalacji…", QKeySequence(QStringLiteral("Ctrl+J"))}}},
        {"Po&moc", {{"&Instrukcja", QKeySequence(QStringLiteral("F1"))}, {"&O programie", {}}}},
    };
    // The bar's top-level actions, one per menu, in the order they stand on the bar.
    const QList<QAction *> menus = ui(*o.Form1).MainMenu->actions();
    ASSERT_EQ(menus.size(), std::size(expected));
    for (std::size_t m = 0; m < std::size(expected); ++m) {
        // Labels every failure inside this iteration with the menu's title.
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(expected[m].title));
        ASSERT_NE(menus[m]->menu(), nullptr);
        QList<QAction *> commands = menus[m]->menu()->actions();
        // Separators are dropped so that index c lines up with the expected list.
        commands.removeIf([](const QAction *a) { return a->isSeparator(); });
        ASSERT_EQ(commands.size(), expected[m].commands.size());
        for (std::size_t c = 0; c < expected[m].commands.size(); ++c) {
            EXPECT_EQ(commands[c]->text(), QString::fromUtf8(expected[m].commands[c].text));
            // An empty expected sequence also checks that no stray shortcut is set.
            EXPECT_EQ(commands[c]->shortcut(), expected[m].commands[c].keys);
            // Every command is enabled from the start, before any catalogue or table is opened.
            EXPECT_TRUE(commands[c]->isEnabled());
        }
    }
    // The accelerators are distinct within each menu and along the bar.
    auto letter = [](const QAction *a) { return a->text().at(a->text().indexOf(u'&') + 1).toLower(); };
    // Collects the title letters of the whole bar: p, n and m for the three menus.
    QSet<QChar> titles;
    for (QAction *menu : menus) {
        titles.insert(letter(menu));
        QSet<QChar> letters;
        qsizetype commands = 0;
        for (QAction *a : menu->menu()->actions()) {
            if (!a->isSeparator()) {
                letters.insert(letter(a));
                ++commands;
            }
        }
        // A duplicate letter collapses in the set, which leaves it smaller than the command count.
        EXPECT_EQ(letters.size(), commands) << menu->text().toStdString();
    }
    // Same check for the titles: one letter per menu along the bar.
    EXPECT_EQ(titles.size(), menus.size());
}

// The keys are the window's: they work wherever the focus stands in it.
TEST(MenuBar, KeysWorkFromTheFields)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    // The shortcuts are tied to the window, so it must be active before keys sent to a child reach
    // them.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Counts how often the overview command fires.
    QSignalSpy overview(ui(f).SeriesOverviewAction, &QAction::triggered);
    ui(f).E_long->setFocus();
    // Ctrl+R is sent to the length field itself, not to the window.
    QTest::keyClick(ui(f).E_long, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(overview.count(), 1);
    // The field still reads 1000, so the key went to the command and was not taken as input by the
    // field.
    EXPECT_EQ(ui(f).E_long->text(), "1000");

    ui(f).E_Q->setFocus();
    // F1 pressed in the flow field opens the manual.
    QTest::keyClick(ui(f).E_Q, Qt::Key_F1);
    ASSERT_NE(f.manualWindow(), nullptr);
    EXPECT_TRUE(f.manualWindow()->isVisible());
    // The shortcut opens the manual directly, with no message box on the way.
    EXPECT_TRUE(o.boxes.shown.empty());
}

// ---------------------------------------------------------------- another catalogue

const QByteArray kOtherCatalogue = "\"RURTYP\",\"PVC-U SPN 16\"\r\n"
                                   "110,5.3,0.01,\"PVC-110-16\"\r\n"
                                   "125,6.0,0.01,\"PVC-125-16\"\r\n"
                                   "\"RURTYP\",\"PE 80 SDR 13,6\"\r\n"
                                   "63,4.7,0.01,\"PE80-063\"\r\n"
                                   "\"END\"\r\n";

// Opening a catalogue refills the series and diameter lists, resets both selections to 0 and makes
// the new file the one in use. The search that follows runs on its pipes.
TEST(OpenCatalogue, TakesTheFileAsAfterASeriesChange)
{
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    writeFile(o.path("inny.dat"), kOtherCatalogue);
    // The fake open dialog hands back this path when asked.
    o.files.openAnswers = {o.path("inny.dat")};
    ui(f).OpenCatalogueAction->trigger();

    ASSERT_EQ(o.files.askedToOpen.size(), 1u);
    EXPECT_EQ(o.files.askedToOpen[0].title, texts::menu::kOpenCatalogueTitle);
    // The dialog starts in the directory of the catalogue in use, pipe_wod.dat.
    EXPECT_EQ(o.files.askedToOpen[0].directory, QFileInfo(o.path("pipe_wod.dat")).absolutePath());
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('\n').toStdString();
    // One entry per RURTYP line of the file, in file order.
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Typ),
              QStringList({"PVC - PVC-U SPN 16  (uszcz. trójw.) ", "PE   - PE 80 SDR 13,6 "}));
    EXPECT_EQ(ui(f).Combo_Typ->ItemIndex(), 0);
    // "dowolna" comes first, then the diameters of the first series, 110 and 125.
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna", "110", "125"}));
    EXPECT_EQ(ui(f).Combo_Sred->ItemIndex(), 0);
    // At start the label reads PE whatever the series; here it follows it.
    EXPECT_EQ(ui(f).Label_Typ->text(), texts::kTypeCaptionPVC);
    // rtab_max reads 2 after this catalogue is taken.
    EXPECT_EQ(o.shared.rtab_max, 2);
    EXPECT_EQ(f.catalogueFile(), o.path("inny.dat"));

    // The search now runs over the new catalogue's pipes.
    ui(f).E_Q->setText("1");
    ui(f).E_Smax->setText("100");
    AppWindows::click(ui(f).Oblicz);
    EXPECT_EQ(ui(f).E_Nrkat->text(), "PVC-110-16");
    // Choosing the second series refills the diameters with its single pipe, 63, and moves the
    // label to PE.
    AppWindows::choose(ui(f).Combo_Typ, 1);
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), QStringList({"dowolna", "63"}));
    EXPECT_EQ(ui(f).Label_Typ->text(), texts::kTypeCaptionPE);
}

// No answer is queued, so the open dialog yields no file; nothing is read and no box appears.
TEST(OpenCatalogue, CancelledDialogChangesNothing)
{
    AppWindows o;
    const QStringList before = AppWindows::entries(ui(*o.Form1).Combo_Typ);
    ui(*o.Form1).OpenCatalogueAction->trigger();
    EXPECT_EQ(o.files.askedToOpen.size(), 1u);
    EXPECT_EQ(AppWindows::entries(ui(*o.Form1).Combo_Typ), before);
    EXPECT_TRUE(o.boxes.shown.empty());
}

// One refused catalogue case. make lays the bad file at the path, kind is the expected box kind,
// and message builds the expected text from the path and the catalogue in use.
struct RefusedCatalogue {
    const char *name;
    std::function<void(const QString &path)> make;  ///< puts the file at path
    BoxKind kind;
    std::function<QString(const QString &path, const QString &inUse)> message;
};

// googletest prints a parameter with this function when a case fails; here that is just the case's
// name.
void PrintTo(const RefusedCatalogue &c, std::ostream *os)
{
    *os << c.name;
}

/// Every record of the catalogue table, as text.
std::vector<QString> recordTexts(const SharedState &shared)
{
    std::vector<QString> texts;
    // The first arg call fills %1 and %2 with the two strings, and the three numeric args then
    // fill %3 to %5, giving "Typ|Nrkat|Dz|Dw|k".
    for (const Rura &r : shared.rtab)
        texts.push_back(QStringLiteral("%1|%2|%3|%4|%5").arg(r.Typ.str(), r.Nrkat.str()).arg(r.Dz).arg(r.Dw).arg(r.k));
    return texts;
}

// Fixture for the parameterised refusal cases; it adds nothing to TestWithParam.
class OpenCatalogueRefused : public testing::TestWithParam<RefusedCatalogue> {};

// The catalogue in use stays, with its lists, and the program goes on.
TEST_P(OpenCatalogueRefused, KeepsTheCatalogueInUse)
{
    const RefusedCatalogue &c = GetParam();
    AppWindows o;
    o.show();
    TForm1 &f = *o.Form1;
    // Choosing series 1 first lets the test see that a refusal does not reset the selection to 0.
    AppWindows::choose(ui(f).Combo_Typ, 1);
    // These snapshots are taken before the trigger, so each one can be compared after the refusal.
    const QStringList series = AppWindows::entries(ui(f).Combo_Typ), diameters = AppWindows::entries(ui(f).Combo_Sred);
    const QString label = ui(f).Label_Typ->text();
    const std::vector<QString> records = recordTexts(o.shared);
    const int rtabMax = o.shared.rtab_max;
    const QString inUse = f.catalogueFile();

    // Every case uses the same name; Missing leaves nothing at it.
    const QString path = o.path("zly.dat");
    c.make(path);
    o.files.openAnswers = {path};
    ui(f).OpenCatalogueAction->trigger();

    // Each refusal shows exactly one box.
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, c.kind);
    // The expected text is built from the path and the catalogue in use, not copied from the box.
    EXPECT_EQ(o.boxes.shown[0].text, c.message(path, inUse));
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Typ), series);
    // The selection made before the refusal survives it.
    EXPECT_EQ(ui(f).Combo_Typ->ItemIndex(), 1);
    EXPECT_EQ(AppWindows::entries(ui(f).Combo_Sred), diameters);
    EXPECT_EQ(ui(f).Label_Typ->text(), label);
    EXPECT_EQ(o.shared.rtab_max, rtabMax);
    EXPECT_EQ(recordTexts(o.shared), records);
    EXPECT_EQ(f.catalogueFile(), inUse);
    // The refusal must not end the program, as a bad catalogue might do at start.
    EXPECT_FALSE(f.endAtStart());
}

// Forwards to writeFile for the byte contents written by the cases below.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
}

// The name generator turns each case's name into the test's suffix, such as
// Files/OpenCatalogueRefused.BadNumber/BadNumber.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenCatalogueRefused,
    testing::Values(
        RefusedCatalogue{"BadNumber",
                         [](const QString &p) {
                             // The third line carries "2.9.1", which has two decimal points.
                             writeBytes(p,
                                        "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"PE-020\"\r\n"
                                        "32,2.9.1,0.01,\"PE-032\"\r\n\"END\"\r\n");
                         },
                         BoxKind::Failure,
                         [](const QString &p, const QString &inUse) {
                             return texts::kCatLineError.arg(p, "3", texts::kCatBadNumber.arg("2.9.1")) + '\n' +
                                 texts::kCatLineText.arg("32,2.9.1,0.01,\"PE-032\"") + '\n' +
                                 texts::kCatUnchanged.arg(inUse);
                         }},
        RefusedCatalogue{"EmptyFile", [](const QString &p) { writeBytes(p, ""); }, BoxKind::Failure,
                         [](const QString &p, const QString &inUse) {
                             // An empty file gets only the empty notice and the unchanged notice,
                             // with no line number.
                             return texts::kCatEmpty.arg(p) + '\n' + texts::kCatUnchanged.arg(inUse);
                         }},
        RefusedCatalogue{"Missing", [](const QString &) {}, BoxKind::Error,
                         [](const QString &p, const QString &) { return texts::kNoSuchFile.arg(p); }},
        RefusedCatalogue{
            "Directory", [](const QString &p) { QDir().mkpath(p); }, BoxKind::Failure,
            [](const QString &p, const QString &) { return texts::kCannotRead.arg(p, texts::kIsDirectory); }},
        // Nothing ever writes to the pipe: opening or reading it must not wait.
        RefusedCatalogue{
            "Fifo", [](const QString &p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0600), 0); }, BoxKind::Failure,
            [](const QString &p, const QString &) { return texts::kCannotRead.arg(p, texts::kNotRegularFile); }},
        RefusedCatalogue{
            "LinkToItself", [](const QString &p) { ASSERT_TRUE(QFile::link(p, p)); }, BoxKind::Failure,
            [](const QString &p, const QString &) { return texts::kCannotRead.arg(p, texts::fileerrors::kLinkLoop); }},
        // One byte more than any catalogue may have, all of it blank lines.
        RefusedCatalogue{"TooBig", [](const QString &p) { writeBytes(p, QByteArray(kCatalogueFileMax + 1, '\n')); },
                         BoxKind::Failure,
                         [](const QString &p, const QString &) {
                             // The file is kCatalogueFileMax + 1 newline bytes, and the message
                             // quotes the limit itself.
                             return texts::kCannotRead.arg(p, texts::kFileTooBig.arg(kCatalogueFileMax));
                         }}),
    [](const testing::TestParamInfo<RefusedCatalogue> &info) { return std::string(info.param.name); });

// A missing end line and pipes beyond the table are noted, as at start, with
// the file's name; the file is taken.
TEST(OpenCatalogue, NotesNameTheFileTaken)
{
    // The file has no END line, so a note is expected, but the catalogue is still taken.
    AppWindows o;
    const QString path = o.path("bez_konca.dat");
    // Two lines: one series header and one pipe, with no "END".
    writeFile(path, "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"PE-020\"\r\n");
    o.files.openAnswers = {path};
    ui(*o.Form1).OpenCatalogueAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    // The note carries the path and 2, the file having two lines.
    EXPECT_EQ(o.boxes.shown[0].text, texts::kCatNoEndLine.arg(path, "2"));
    // The list shows the lone pipe, 20, so the file was taken despite the note.
    EXPECT_EQ(AppWindows::entries(ui(*o.Form1).Combo_Sred), QStringList({"dowolna", "20"}));
    EXPECT_EQ(o.Form1->catalogueFile(), path);
}

// ---------------------------------------------------------------- a saved table back

/// One design section as the user enters and stores it.
struct Section {
    QString name;  ///< typed over the proposed one after the calculation; null keeps it
    // Index chosen in Combo_Typ before any field is typed.
    int series = 0;
    int diameter = 0;  ///< 0 "dowolna"
    QString length = QStringLiteral("100");
    QString flow = QStringLiteral("1");
    QString loss = QStringLiteral("10");  ///< emptied by a chosen diameter
    bool clearResults = false;            ///< results typed away before the store
};

// Enters one section, calculates it, stores it in the notepad and returns from the notepad window.
// The series is chosen first because a change of series refills the diameter list. The diameter is
// chosen after the loss is typed, because choosing one empties that field.
void store(AppWindows &o, const Section &s)
{
    TForm1 &f = *o.Form1;
    AppWindows::choose(ui(f).Combo_Typ, s.series);
    ui(f).E_long->setText(s.length);
    ui(f).E_Q->setText(s.flow);
    ui(f).E_Smax->setText(s.loss);
    if (s.diameter > 0)
        AppWindows::choose(ui(f).Combo_Sred, s.diameter);
    AppWindows::click(ui(f).Oblicz);
    // Storing needs a successful calculation; on failure, the texts of any boxes shown explain
    // why.
    ASSERT_EQ(o.shared.obliczone, 1) << o.boxes.texts().join('\n').toStdString();
    // QString("") is empty but not null, so it blanks the proposed name, while a default QString
    // leaves it.
    if (!s.name.isNull())
        ui(f).E_nazod->setText(s.name);
    // Clears the six result fields after the calculation, so an entry is stored with empty
    // results.
    if (s.clearResults)
        for (QLineEdit *e : {ui(f).E_Sred, ui(f).E_Nrkat, ui(f).E_sjedn, ui(f).E_scalk, ui(f).E_v, ui(f).E_k})
            e->clear();
    AppWindows::click(ui(f).Zapis);
    // Closes the notepad window so the next store starts from the main window.
    o.Form2->PowrotClick(ui(*o.Form2).Powrot);
}

/// What the table print draws, operation by operation.
QStringList tablePrint(AppWindows &o)
{
    // Records every drawing operation of the table print.
    RecordingPrinterDevice device;
    // The print code gets its own ForwardingDevice to own and destroy, while the recorder lives on
    // in this function. The lambda holds the recorder by reference, so the factory is cleared at
    // 371 before the recorder goes out of scope.
    o.printers.device = [&device] { return std::make_unique<ForwardingDevice>(device); };
    AppWindows::click(ui(*o.Form2).TabPrint);
    QStringList drawn;
    // Each operation becomes one line: kind, both corners, page and text. Two runs can then be
    // compared as string lists.
    for (const RecordedOperation &r : device.operations)
        drawn << QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                     .arg(int(r.kind))
                     .arg(r.x1)
                     .arg(r.y1)
                     .arg(r.x2)
                     .arg(r.y2)
                     .arg(r.page)
                     .arg(r.text);
    o.printers.device = nullptr;
    return drawn;
}

QByteArray exportTable(AppWindows &o, const QString &name)
{
    // The fake save dialog answers with this path, and the file written there is read back.
    o.files.answers = {o.path(name)};
    AppWindows::click(ui(*o.Form2).TabSave);
    return readFile(o.path(name));
}

// A named list of sections to store before exporting.
struct StoredNotepad {
    const char *name;
    std::vector<Section> sections;
};

void PrintTo(const StoredNotepad &n, std::ostream *os)
{
    *os << n.name;
}

// Alternates series 0 and 1 by n % 2 and chooses diameter index 4 whenever n % 6 is 0. Lengths run
// from 50 upward, so n = 7 gives series 1, no definite diameter and length "57". The flow "1,5"
// uses a decimal comma.
std::vector<Section> twentySections()
{
    std::vector<Section> all;
    for (int n = 0; n < kTcSize; ++n)
        // Every sixth a definite diameter: the widest pipe of the PE series.
        all.push_back({{}, n % 2, n % 6 == 0 ? 4 : 0, QString::number(50 + n), QStringLiteral("1,5")});
    return all;
}

// Fixture for the parameterised round trip.
class OpenTableRoundTrip : public testing::TestWithParam<StoredNotepad> {};

// A notepad exported and opened in a fresh run is the notepad it was: its
// text, a new export byte for byte, the table print, and the next entry.
TEST_P(OpenTableRoundTrip, RestoresTheNotepadExactly)
{
    const std::vector<Section> &sections = GetParam().sections;
    AppWindows before;
    before.show();
    // store uses ASSERT internally, which leaves only store; this stops the test as well.
    for (const Section &s : sections)
        ASSERT_NO_FATAL_FAILURE(store(before, s));
    // The export, the notepad text and the print are all captured before the second run.
    const QByteArray exported = exportTable(before, "zestawienie.csv");
    const QStringList text = before.notepadLines();
    const QStringList print = tablePrint(before);

    // A second AppWindows stands for a fresh run of the program with its own directory.
    AppWindows after;
    after.show();
    writeFile(after.path("zestawienie.csv"), exported);
    after.files.openAnswers = {after.path("zestawienie.csv")};
    ui(*after.Form1).OpenTableAction->trigger();

    ASSERT_EQ(after.files.askedToOpen.size(), 1u);
    EXPECT_EQ(after.files.askedToOpen[0].title, texts::menu::kOpenTableTitle);
    EXPECT_TRUE(after.boxes.shown.empty()) << after.boxes.texts().join('\n').toStdString();
    // twind is one past the entry count; two stored entries give 3, as the next test shows.
    EXPECT_EQ(after.shared.twind, before.shared.twind);
    EXPECT_EQ(after.notepadLines(), text);
    // A second export of the opened table must match the first byte for byte.
    EXPECT_EQ(exportTable(after, "znowu.csv"), exported);
    EXPECT_EQ(tablePrint(after), print);
    // The proposed name continues the numbering; two opened sections give kSectionNo followed by
    // 3.
    EXPECT_EQ(ui(*after.Form1).E_nazod->text(), texts::kSectionNo + QString::number(sections.size() + 1));
    // The notepad window appears only when the table held entries.
    EXPECT_EQ(after.Form2->isVisible(), !sections.empty());
}

// The first case stores a definite-diameter entry with the length "250,5", followed by a series-1
// entry with diameter 1. The second case stores a default search, then one with its name emptied.
INSTANTIATE_TEST_SUITE_P(
    Notepads, OpenTableRoundTrip,
    testing::Values(StoredNotepad{"PolishLettersAndDefiniteDiameter",
                                  {{QStringLiteral("Łódź – pion Żółć"), 0, 3, QStringLiteral("250,5")},
                                   {QStringLiteral("Ściana świetlika"), 1, 1}}},
                    StoredNotepad{
                        "SearchWithAndWithoutName",
                        {{}, {QString(""), 0, 0, QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("2")}}},
                    StoredNotepad{"EmptyResultFields",
                                  {{QStringLiteral("puste"), 0, 0, QStringLiteral("100"), QStringLiteral("1"),
                                    QStringLiteral("10"), true}}},
                    StoredNotepad{"TwentyEntries", twentySections()}),
    [](const testing::TestParamInfo<StoredNotepad> &info) { return std::string(info.param.name); });

TEST(OpenTable, AsksBeforeReplacingStoredEntries)
{
    AppWindows o;
    o.show();
    // Two entries are stored, which leaves twind at 3.
    store(o, {QStringLiteral("Stary 1")});
    store(o, {QStringLiteral("Stary 2")});
    const QStringList old = o.notepadLines();
    Fcis w;
    w.odcinek = QStringLiteral("Nowy");
    w.srednica = texts::kAnyDiameter;
    const QString path = o.path("nowy.csv");
    // A table with one row, named "Nowy" with no definite diameter, written in the export format.
    writeFile(path, TableBytes(std::vector<Fcis>{w}));

    // The answers are used in order: No for the first trigger, Yes for the second.
    o.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
    // Each trigger asks the open dialog once, so there is one path per trigger.
    o.files.openAnswers = {path, path};
    ui(*o.Form1).OpenTableAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Confirmation);
    // The question cites the number of stored entries, 2, and the path.
    EXPECT_EQ(o.boxes.shown[0].text, texts::kConfirmReplaceNotepad.arg("2", path));
    EXPECT_EQ(o.notepadLines(), old);
    // Answering No keeps both entries and twind at 3.
    EXPECT_EQ(o.shared.twind, 3);

    ui(*o.Form1).OpenTableAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 2u);
    // After Yes, the notepad holds only the file's one row, so twind is 2.
    EXPECT_EQ(o.shared.twind, 2);
    EXPECT_EQ(o.notepadLines(), NotepadText(std::vector<Fcis>{w}));
    EXPECT_EQ(o.shared.tc[0].odcinek.str(), "Nowy");
}

// A refused file names its line; nothing of the notepad changes and nothing
// is asked.
TEST(OpenTable, RefusedFileChangesNothing)
{
    // Every refusal shows one error box and leaves the notepad, its count and the next proposed
    // name untouched. No replacement question is asked.
    AppWindows o;
    o.show();
    store(o, {QStringLiteral("Zostaje")});
    const QStringList old = o.notepadLines();
    const Fcis entry = o.shared.tc[0];
    // kTcSize + 1 copies of the stored entry, one more row than the notepad holds.
    QByteArray tooMany = TableBytes(std::vector<Fcis>(kTcSize + 1, entry));
    const QString path = o.path("za_duzo.csv");
    writeFile(path, tooMany);

    o.files.openAnswers = {path};
    ui(*o.Form1).OpenTableAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
    EXPECT_EQ(o.boxes.shown[0].text, texts::kTableRefused.arg(path, "22", texts::kTableTooManyRows));
    EXPECT_EQ(o.notepadLines(), old);
    EXPECT_EQ(o.shared.twind, 2);
    // The kept entry is compared field by field through EntryFields.
    EXPECT_TRUE(EntryFields(o.shared.tc[0]) == EntryFields(entry));
    // The proposed name still follows the single stored entry.
    EXPECT_EQ(ui(*o.Form1).E_nazod->text(), "Odcinek nr 2");

    // Files that hold no table to take: a directory, a table without rows
    // (it would only empty the notepad), a pipe nothing writes to, a file
    // larger than any table.
    const QString headerOnly = o.path("naglowek.csv");
    // A header with no rows.
    writeFile(headerOnly, TableBytes(std::vector<Fcis>{}));
    const QString fifo = o.path("potok.csv");
    // A named pipe with mode 0600 that nothing writes to.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
    const QString huge = o.path("duzy.csv");
    // One byte over kTableFileMax, all newlines.
    writeFile(huge, QByteArray(kTableFileMax + 1, '\n'));
    // o.path("") is the test directory itself, which exercises the directory refusal.
    const std::pair<QString, QString> refusals[] = {
        {o.path(""), texts::kCannotRead.arg(o.path(""), texts::kIsDirectory)},
        {headerOnly, texts::kTableRefused.arg(headerOnly, "1", texts::kTableNoRows)},
        {fifo, texts::kCannotRead.arg(fifo, texts::kNotRegularFile)},
        {huge, texts::kCannotRead.arg(huge, texts::kFileTooBig.arg(kTableFileMax))},
    };
    for (const auto &[file, message] : refusals) {
        // Each file must add exactly one box to those shown before it.
        const std::size_t shown = o.boxes.shown.size();
        o.files.openAnswers = {file};
        ui(*o.Form1).OpenTableAction->trigger();
        ASSERT_EQ(o.boxes.shown.size(), shown + 1) << file.toStdString();
        EXPECT_EQ(o.boxes.shown.back().kind, BoxKind::Error);
        EXPECT_EQ(o.boxes.shown.back().text, message);
        EXPECT_EQ(o.notepadLines(), old);
        // twind stays 2 through every refusal, one entry plus one.
        EXPECT_EQ(o.shared.twind, 2);
    }
}

// ---------------------------------------------------------------- help

TEST(Help, ManualTellsTheFieldsTheCatalogueAndTheCommandLine)
{
    AppWindows o;
    // The manual opens in its own window, reached through manualWindow().
    ui(*o.Form1).ManualAction->trigger();
    ManualWindow *manual = o.Form1->manualWindow();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(manual->windowTitle(), texts::menu::kManualTitle);
    // The browser shows the page given by ManualWindow::source().
    EXPECT_EQ(manual->browser()->source(), ManualWindow::source());
    const QString text = manual->browser()->toPlainText();
    // Each phrase must appear somewhere in the page's plain text.
    for (const char *part : {"Pola okna",
                             "Długość L [m]",
                             "Strata max. hm [m]",
                             "dowolna",
                             "Suwaki",
                             "Jednostki",
                             "Katalog rur",
                             "\"RURTYP\",\"PE 100 SDR 17\"",
                             "\"END\"",
                             "Otwórz zestawienie…",
                             "Przegląd serii",
                             "Nomogram",
                             "korvena-cli",
                             "size --series",
                             "batch WEJŚCIE.csv",
                             "catalogue [--check] [ZBIÓR]",
                             "series --series",
                             "chart",
                             "IAPWS z 2008",
                             "λ = 64/Re"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(text.contains(u'@')) << "a placeholder of the page was left unfilled";
    // The manual's own links lead to its sections.
    manual->browser()->setSource(QUrl(ManualWindow::source().toString() + QStringLiteral("#catalogue")));
    EXPECT_TRUE(manual->browser()->toPlainText().contains("Katalog rur"));

    // Asked again, the one window comes to the front.
    ui(*o.Form1).ManualAction->trigger();
    // A second trigger reuses the same window instead of opening another.
    EXPECT_EQ(o.Form1->manualWindow(), manual);
}

TEST(Help, AboutShowsVersionLicenceAndTheCatalogueInUse)
{
    AppWindows o;
    // The about text arrives as one information box.
    ui(*o.Form1).AboutAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Information);
    const QString about = o.boxes.shown[0].text;
    // The first line is "Korvena V" followed by kVersion.
    EXPECT_TRUE(about.startsWith(QStringLiteral("Korvena V") + QLatin1String(kVersion) + '\n'));
    EXPECT_TRUE(about.contains("GPL-3.0-or-later"));
    // The last line is the path of the catalogue in use, here the default pipe_wod.dat.
    EXPECT_TRUE(about.endsWith('\n' + o.path("pipe_wod.dat")));

    writeFile(o.path("inny.dat"), kOtherCatalogue);
    o.files.openAnswers = {o.path("inny.dat")};
    // After another catalogue is taken, the about box must name that file instead.
    ui(*o.Form1).OpenCatalogueAction->trigger();
    ui(*o.Form1).AboutAction->trigger();
    ASSERT_EQ(o.boxes.shown.size(), 2u);
    EXPECT_TRUE(o.boxes.shown[1].text.endsWith('\n' + o.path("inny.dat")));
}

}  // namespace
}  // namespace korvena::test
