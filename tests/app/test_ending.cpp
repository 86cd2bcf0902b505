// Ending the program: it asks before it loses sections that went into no
// file and onto no paper, and "No" is what Enter answers.
#include "appwindows.h"

#include "app/texts.h"
#include "support/forwardingdevice.h"
#include "support/recordingprinterdevice.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

/// Counts the requests to end the event loop and keeps them from ending it.
class QuitRequests : public QObject {
public:
    QuitRequests() { qApp->installEventFilter(this); }
    ~QuitRequests() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++count;
            return true;
        }
        return false;
    }
};

/// Whether `end` asks the event loop to end. It runs inside the loop, as the
/// program's handlers do: outside it such a request does nothing. A request
/// Qt posts when the last window closes is taken in too, so that none is
/// left for a later test.
bool endsTheProgram(const std::function<void()> &end)
{
    QuitRequests quits;
    QTimer::singleShot(0, qApp, [&] {
        end();
        QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    return quits.count > 0;
}

/// One of the three ways to end: the button, the menu, the close box.
struct EndWay {
    const char *name;
    void (*end)(TForm1 &);
};

void PrintTo(const EndWay &w, std::ostream *os)
{
    *os << w.name;
}

const EndWay kEndWays[] = {
    {"KoniecButton", [](TForm1 &f) { AppWindows::click(ui(f).Koniec); }},
    {"FileQuit", [](TForm1 &f) { ui(f).QuitAction->trigger(); }},
    {"CloseBox", [](TForm1 &f) { f.close(); }},
};

class Ending : public ::testing::Test {
public:
    void SetUp() override { o.show(); }

    void storeSection()
    {
        const int before = o.shared.twind;
        ui(f).E_long->setText("100");
        ui(f).E_Q->setText("1");
        ui(f).E_Smax->setText("30");
        AppWindows::click(ui(f).Oblicz);
        AppWindows::click(ui(f).Zapis);
        ASSERT_EQ(o.shared.twind, before + 1);
    }

    AppWindows o;
    TForm1 &f = *o.Form1;
};

class EndingWays : public Ending, public ::testing::WithParamInterface<EndWay> {};

TEST_P(EndingWays, UnsavedSectionsAreAskedAboutNoKeepsThemYesEnds)
{
    storeSection();
    storeSection();
    // The notepad window stays open: the question comes all the same.
    ASSERT_TRUE(o.Form2->isVisible());

    o.boxes.answers = {BoxAnswer::No};
    EXPECT_FALSE(endsTheProgram([&] { GetParam().end(f); }));
    ASSERT_EQ(o.boxes.shown.size(), 1u);
    const BoxRequest &box = o.boxes.shown[0];
    EXPECT_EQ(box.kind, BoxKind::Confirmation);
    EXPECT_EQ(box.text, texts::kConfirmEnd.arg(2));
    EXPECT_EQ(box.defaultAnswer, BoxAnswer::No);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(o.Form2->isVisible());
    EXPECT_EQ(o.shared.twind, 3);

    o.boxes.answers = {BoxAnswer::Yes};
    EXPECT_TRUE(endsTheProgram([&] { GetParam().end(f); }));
    EXPECT_EQ(o.boxes.shown.size(), 2u);
}

TEST_P(EndingWays, NothingUnsavedEndsWithoutAQuestion)
{
    EXPECT_TRUE(endsTheProgram([&] { GetParam().end(f); }));
    EXPECT_TRUE(o.boxes.shown.empty()) << o.boxes.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingWays, ::testing::ValuesIn(kEndWays),
                         [](const auto &info) { return std::string(info.param.name); });

/// What is done with the notepad after two sections were stored, and
/// whether ending then asks.
struct KeepCase {
    const char *name;
    void (*act)(Ending &, AppWindows &);
    bool asks;
};

void PrintTo(const KeepCase &c, std::ostream *os)
{
    *os << c.name;
}

class Keeping : public Ending, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(Keeping, OnlyWhatWentNowhereIsAskedAbout)
{
    storeSection();
    storeSection();
    GetParam().act(*this, o);
    const size_t before = o.boxes.shown.size();
    o.boxes.answers = {BoxAnswer::No};
    const bool ended = endsTheProgram([&] { AppWindows::click(ui(f).Koniec); });
    const bool asked =
        o.boxes.shown.size() > before && o.boxes.shown.back().text.startsWith(texts::kConfirmEnd.left(20));
    EXPECT_EQ(asked, GetParam().asks);
    EXPECT_EQ(ended, !GetParam().asks);
}

/// Saves the notepad (Zapisz) or exports the table (TabSave) into `name`.
void saveTo(AppWindows &o, TBitBtn *Form2Controls::*button, const char *name)
{
    o.files.answers = {o.path(QString::fromUtf8(name))};
    AppWindows::click(ui(*o.Form2).*button);
}

void printTo(AppWindows &o, TBitBtn *Form2Controls::*button)
{
    static RecordingPrinterDevice device;
    o.printers.device = [] { return std::make_unique<ForwardingDevice>(device); };
    AppWindows::click(ui(*o.Form2).*button);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Keeping,
    ::testing::Values(
        KeepCase{"NothingDone", [](Ending &, AppWindows &) {}, true},
        KeepCase{"NotepadSaved", [](Ending &, AppWindows &o) { saveTo(o, &Form2Controls::Zapisz, "notatnik.txt"); },
                 false},
        KeepCase{"TableExported", [](Ending &, AppWindows &o) { saveTo(o, &Form2Controls::TabSave, "tabela.csv"); },
                 false},
        KeepCase{"SaveFailed", [](Ending &, AppWindows &o) { saveTo(o, &Form2Controls::Zapisz, "brak/notatnik.txt"); },
                 true},
        KeepCase{"SaveCancelled", [](Ending &, AppWindows &o) { AppWindows::click(ui(*o.Form2).Zapisz); }, true},
        KeepCase{"TextPrinted", [](Ending &, AppWindows &o) { printTo(o, &Form2Controls::Wydruk); }, false},
        KeepCase{"TablePrinted", [](Ending &, AppWindows &o) { printTo(o, &Form2Controls::TabPrint); }, false},
        KeepCase{"PrintCancelled", [](Ending &, AppWindows &o) { AppWindows::click(ui(*o.Form2).Wydruk); }, true},
        KeepCase{"SavedThenAnotherStored",
                 [](Ending &e, AppWindows &o) {
                     saveTo(o, &Form2Controls::Zapisz, "notatnik.txt");
                     e.storeSection();
                 },
                 true},
        KeepCase{"Cleared",
                 [](Ending &, AppWindows &o) {
                     o.boxes.answers = {BoxAnswer::Yes};
                     AppWindows::click(ui(*o.Form2).Memzer);
                 },
                 false},
        KeepCase{"ClearingRefused",
                 [](Ending &, AppWindows &o) {
                     o.boxes.answers = {BoxAnswer::No};
                     AppWindows::click(ui(*o.Form2).Memzer);
                 },
                 true},
        KeepCase{"TableReadBack",
                 [](Ending &, AppWindows &o) {
                     saveTo(o, &Form2Controls::TabSave, "tabela.csv");
                     ui(*o.Form1).E_long->setText("100");
                     ui(*o.Form1).E_Q->setText("1");
                     AppWindows::click(ui(*o.Form1).Oblicz);
                     AppWindows::click(ui(*o.Form1).Zapis);
                     o.files.openAnswers = {o.path("tabela.csv")};
                     o.boxes.answers = {BoxAnswer::Yes};
                     ui(*o.Form1).OpenTableAction->trigger();
                 },
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::test
