// The built program worked with real hands: mouse clicks, wheel turns and key
// strokes reach it through the X server (XTEST), as from a person at the
// desk, and only what a person can see or take away is read back: the texts
// copied out of fields, the windows on the screen, pictures and saved files.
#include "app/texts.h"
#include "core/catalogue/location.h"
#include "core/notepad/notepad.h"
#include "core/texts.h"
#include "desktop.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

/// One series of one wide pipe: over a short section every flow from 1 to
/// 2000 l/s fits it under every loss limit from 1 to 300 m with a small unit
/// loss, so no box interrupts the bars wherever they go.
const QByteArray kWidePipeCatalogue = "\"RURTYP\",\"PE 100 SDR 11 PN 16\"\r\n"
                                      "1200,109.1,0.01,\"STR-PE11-1200\"\r\n"
                                      "\"END\"\r\n";

/// The ends of a horizontal scroll bar's arrows and its trough, on the screen.
QPoint leftArrow(const QRect &bar)
{
    return {bar.left() + bar.height() / 2, bar.center().y()};
}
QPoint rightArrow(const QRect &bar)
{
    return {bar.right() - bar.height() / 2, bar.center().y()};
}
/// Three quarters along: right of the thumb while the bar stands low.
QPoint troughRightOfThumb(const QRect &bar)
{
    return {bar.left() + bar.width() * 3 / 4, bar.center().y()};
}

/// Text as the program writes it into a file: Windows-1250. Only the
/// characters of the notepad's fixed texts are known here; anything else
/// becomes '?', which no expectation contains.
QByteArray windows1250(const QString &text)
{
    static const QHash<char16_t, char> polish{
        {u'ą', '\xB9'}, {u'ć', '\xE6'}, {u'ę', '\xEA'}, {u'ł', '\xB3'}, {u'ń', '\xF1'}, {u'ó', '\xF3'},
        {u'ś', '\x9C'}, {u'ź', '\x9F'}, {u'ż', '\xBF'}, {u'Ś', '\x8C'}, {u'Ł', '\xA3'}, {u'‰', '\x89'},
    };
    QByteArray out;
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += polish.value(c.unicode(), '?');
    }
    return out;
}

class RealHands : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        desk = std::make_unique<DesktopSession>(QString::fromLatin1(info->test_suite_name()) + u'.' +
                                                QString::fromLatin1(info->name()));
        ASSERT_TRUE(desk->problem().isEmpty()) << desk->problem();
    }

    void TearDown() override
    {
        // Whatever the test left open goes with the program.
        if (desk)
            desk->stop();
    }

    /// Starts the program on `catalogue` and waits for its main window.
    void launch(const QByteArray &catalogue)
    {
        const QString started = desk->start(catalogue);
        ASSERT_TRUE(started.isEmpty()) << started;
        const QString shown = desk->waitForMainWindow();
        ASSERT_TRUE(shown.isEmpty()) << shown << "\nprogram output:\n" << desk->programOutput();
    }

    /// What a person reads in a field; a failure when nothing could be copied.
    QString read(const QString &field)
    {
        const auto text = desk->readField(field);
        EXPECT_TRUE(text) << "nothing could be copied out of " << field;
        return text.value_or(QStringLiteral("<nothing copied>"));
    }

    /// Fails when a box is open, keeping a screenshot of it.
    void expectNoBox(const QString &when)
    {
        if (const auto b = desk->boxes(); !b.empty()) {
            desk->shot(QStringLiteral("unexpected-box"));
            ADD_FAILURE() << "a box is open " << when << " (see the screenshots in " KORVENA_BINARY_DIR
                          << "/e2e-screens)";
        }
    }

    RealInput &hands() { return desk->input(); }

    /// Types the flow and a loss limit of 10 m, calculates and stores the
    /// result: the notepad window that shows it, or nothing.
    std::optional<XWindow> calculateAndStore(const QString &flow)
    {
        if (!desk->typeInto(QStringLiteral("E_Q"), flow) ||
            !desk->typeInto(QStringLiteral("E_Smax"), QStringLiteral("10")))
            return std::nullopt;
        hands().click(desk->centre(QStringLiteral("Oblicz")));
        expectNoBox(QStringLiteral("after Obliczenia"));
        hands().click(desk->centre(QStringLiteral("Zapis")));
        return desk->server().waitForWindow(QStringLiteral("Notatnik"), 10s);
    }

    std::unique_ptr<DesktopSession> desk;
};

// With the flow field empty, one click on the flow bar's arrow is one move:
// one box says the field is empty, and once it is answered nothing follows.
TEST_F(RealHands, EmptyFlowAndOneArrowClickGiveOneBoxAndNoMore)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));
    const QRect bar = desk->screenRect(QStringLiteral("ScrollBar1"));
    ASSERT_TRUE(desk->fieldLooksEmpty(desk->shot(QStringLiteral("start")), QStringLiteral("E_Q")))
        << "the flow field does not look empty at start";

    hands().click(rightArrow(bar));
    const std::optional<XWindow> box = desk->waitForBox(10s);
    ASSERT_TRUE(box) << "no box after the click on the flow bar's arrow";
    const QPoint corner = desk->mainWindow().geometry.topLeft() + QPoint(50, 290);
    EXPECT_TRUE(box->geometry.topLeft() == corner)
        << "the box stands at (" << box->geometry.x() << ", " << box->geometry.y() << "), not at (" << corner.x()
        << ", " << corner.y() << "): 50 px right of and 290 px below the window's corner";
    const QImage seen = desk->boxPicture(*box, QStringLiteral("box"));
    const QString message = texts::kFlowField + texts::kSuffixEmpty;
    const QImage expected = desk->referenceBoxPicture(message, QStringLiteral("expected-box"));
    EXPECT_EQ(PictureDifference(seen, expected), QString()) << "the box does not show \"" << message << "\"";

    // A second box over the first means the bar went on moving by itself.
    const bool another = WaitFor([&] { return desk->boxes().size() > 1; }, 2s);
    if (another)
        desk->shot(QStringLiteral("boxes-pile-up"));
    ASSERT_FALSE(another) << desk->boxes().size()
                          << " boxes are open after one click: the bar keeps stepping while the box is open";

    ASSERT_TRUE(desk->closeBox(*box)) << "the box did not close on Enter";
    const bool more = WaitFor([&] { return !desk->boxes().empty(); }, 3s);
    if (more)
        desk->shot(QStringLiteral("box-after-answer"));
    EXPECT_FALSE(more) << "another box came after the first was answered";

    const QImage after = desk->shot(QStringLiteral("after"));
    EXPECT_TRUE(desk->fieldLooksEmpty(after, QStringLiteral("E_Q"))) << "the flow field shows something";
}

// With a flow typed and room under the loss limit, a click on an arrow or in
// the trough beside the thumb moves the flow bar by one position, which the
// flow field then shows, with a result calculated for it.
TEST_F(RealHands, ArrowAndTroughClicksMoveTheFlowBarByOne)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Q"), QStringLiteral("50")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Smax"), QStringLiteral("50")));
    const QRect bar = desk->screenRect(QStringLiteral("ScrollBar1"));

    struct Case {
        const char *what;
        QPoint at;
        const char *flow;
    };
    const Case cases[] = {
        {"right arrow", rightArrow(bar), "2"},
        {"trough right of the thumb", troughRightOfThumb(bar), "3"},
        {"left arrow", leftArrow(bar), "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hands().click(c.at);
        EXPECT_EQ(read(QStringLiteral("E_Q")), QLatin1String(c.flow));
        EXPECT_FALSE(read(QStringLiteral("E_Nrkat")).isEmpty()) << "no result for the new flow";
        expectNoBox(QStringLiteral("after a click on the ") + QLatin1String(c.what));
        if (!desk->boxes().empty())
            return;
    }
    // The flow field's text is there to see, too.
    EXPECT_FALSE(desk->fieldLooksEmpty(desk->shot(QStringLiteral("end")), QStringLiteral("E_Q")));
}

// A notch of the mouse wheel over the flow bar is a small move, as an arrow
// click is: at most one position either way.
TEST_F(RealHands, WheelNotchMovesTheFlowBarByAtMostOne)
{
    ASSERT_NO_FATAL_FAILURE(launch(kWidePipeCatalogue));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_long"), QStringLiteral("1")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Q"), QStringLiteral("1")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Smax"), QStringLiteral("300")));
    const QRect bar = desk->screenRect(QStringLiteral("ScrollBar1"));

    // Away from the bar's low end first, so that both directions can move.
    for (int i = 0; i < 5; ++i)
        hands().click(troughRightOfThumb(bar));
    int position = read(QStringLiteral("E_Q")).toInt();
    ASSERT_EQ(position, 6) << "five clicks in the trough";

    for (const int notch : {+1, -1, -1, +1}) {
        hands().wheel(troughRightOfThumb(bar), notch);
        const int now = read(QStringLiteral("E_Q")).toInt();
        EXPECT_LE(std::abs(now - position), 1)
            << "one notch " << (notch > 0 ? "away" : "back") << " moved the bar from " << position << " to " << now;
        position = now;
        expectNoBox(QStringLiteral("after a wheel notch"));
        if (!desk->boxes().empty())
            return;
    }
}

// The keys move a focused bar the way the classic desktop's scroll bars go:
// Right and Down one position up, Left and Up one down, Page Down and Page Up
// one up and one down (a page is one position), Home to the lowest and End to
// the highest. Each bar is read through the field it writes.
TEST_F(RealHands, KeysMoveAFocusedBarTheClassicWay)
{
    ASSERT_NO_FATAL_FAILURE(launch(kWidePipeCatalogue));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_long"), QStringLiteral("1")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Q"), QStringLiteral("1")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Smax"), QStringLiteral("300")));

    struct Bar {
        const char *name;
        const char *field;  // the field the bar writes its position into
        int tabs;           // Tab presses from E_Smax to the bar
        int lowest, highest;
        bool startsLow;
    };
    struct Step {
        const char *key;
        int move;  // expected change; 0 for Home and End
    };
    const Bar bars[] = {{"ScrollBar1", "E_Q", 1, 1, 2000, true}, {"ScrollBar2", "E_Smax", 2, 1, 300, false}};
    const Step steps[] = {{"Right", +1},     {"Down", +1},    {"Left", -1}, {"Up", -1},
                          {"Page_Down", +1}, {"Page_Up", -1}, {"End", 0},   {"Home", 0}};

    for (const Bar &bar : bars) {
        SCOPED_TRACE(bar.name);
        const QString field = QLatin1String(bar.field);
        // The thumb is dragged to the middle first, so that no move below
        // meets an end, whichever way it goes.
        const QRect r = desk->screenRect(QLatin1String(bar.name));
        const int thumbFromEnd = r.height() + 10;  // past the arrow, on the thumb
        const QPoint thumb(bar.startsLow ? r.left() + thumbFromEnd : r.right() - thumbFromEnd, r.center().y());
        hands().drag(thumb, r.center());
        int position = read(field).toInt();
        ASSERT_GT(position, bar.lowest + 10) << "the drag did not take the thumb to the middle";
        ASSERT_LT(position, bar.highest - 10) << "the drag did not take the thumb to the middle";

        for (const Step &s : steps) {
            // The bar takes the focus by Tab from the loss field.
            hands().click(desk->centre(QStringLiteral("E_Smax")));
            for (int t = 0; t < bar.tabs; ++t)
                ASSERT_TRUE(hands().keys(QStringLiteral("Tab")));
            ASSERT_TRUE(hands().keys(QLatin1String(s.key)));
            if (!desk->boxes().empty()) {
                desk->shot(QStringLiteral("unexpected-box"));
                FAIL() << "a box opened after " << s.key;
            }
            const int expected = s.move != 0 ? position + s.move
                : qstrcmp(s.key, "End") == 0 ? bar.highest
                                             : bar.lowest;
            const int now = read(field).toInt();
            EXPECT_EQ(now, expected) << s.key << " moved the bar from " << position << " to " << now;
            position = now;
        }
    }
    desk->shot(QStringLiteral("end"));
}

// The whole way of one design section by keyboard and mouse: a series picked
// with the keys, the data typed, the calculation and the store pressed, and
// the notepad saved through the save dialog into a file whose bytes are the
// notepad's text in Windows-1250 with CR LF line ends.
TEST_F(RealHands, KeyboardPathStoresAndSavesTheNotepad)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));

    // The second series, picked with the Down key in the series list.
    hands().click(desk->centre(QStringLiteral("Combo_Typ")));
    ASSERT_TRUE(hands().keys(QStringLiteral("Down")));
    const QString series = QStringLiteral("PE   - PE 100 SDR 17 PN 10 ");
    EXPECT_EQ(read(QStringLiteral("Combo_Typ")), series);

    // L, Q and hm, one field after the other by Tab.
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_long"), QStringLiteral("250")));
    ASSERT_TRUE(hands().keys(QStringLiteral("Tab")));
    ASSERT_TRUE(hands().type(QStringLiteral("5")));
    ASSERT_TRUE(hands().keys(QStringLiteral("Tab")));
    ASSERT_TRUE(hands().type(QStringLiteral("10")));

    hands().click(desk->centre(QStringLiteral("Oblicz")));
    expectNoBox(QStringLiteral("after Obliczenia"));
    ASSERT_TRUE(desk->boxes().empty());
    struct Result {
        const char *field;
        QString text;
    };
    Result results[] = {{"E_Sred", {}}, {"E_Nrkat", {}}, {"E_sjedn", {}}, {"E_scalk", {}}, {"E_v", {}}, {"E_k", {}}};
    for (Result &r : results) {
        r.text = read(QLatin1String(r.field));
        EXPECT_FALSE(r.text.isEmpty()) << r.field << " is empty after the calculation";
    }
    const QString section = read(QStringLiteral("E_nazod"));
    EXPECT_EQ(section, QStringLiteral("Odcinek nr 1"));
    desk->shot(QStringLiteral("calculated"));

    hands().click(desk->centre(QStringLiteral("Zapis")));
    const auto notepad = desk->server().waitForWindow(QStringLiteral("Notatnik"), 10s);
    ASSERT_TRUE(notepad) << "the notepad window did not open";
    desk->shot(QStringLiteral("notepad"));

    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("Zapisz")).center()));
    const auto dialog = desk->server().waitForWindow(texts::kSaveNotepadTitle, 10s);
    ASSERT_TRUE(dialog) << "the save dialog did not open";
    desk->shot(QStringLiteral("save-dialog"));
    // The file name field has the focus when the dialog opens.
    const QString path = QDir(desk->workDir()).filePath(QStringLiteral("zapis/notatnik.txt"));
    ASSERT_TRUE(QDir(desk->workDir()).mkpath(QStringLiteral("zapis")));
    ASSERT_TRUE(hands().keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands().type(path));
    desk->shot(QStringLiteral("path-typed"));
    ASSERT_TRUE(hands().keys(QStringLiteral("Return")));
    ASSERT_TRUE(desk->waitUntilGone(*dialog)) << "the save dialog is still open after Enter";
    ASSERT_TRUE(WaitFor([&] { return QFile(path).size() > 0; }, 10s)) << path << " was not written";
    expectNoBox(QStringLiteral("after saving"));

    // The header, then the block of the one entry, each line with CR LF.
    auto text = [&](const char *field) {
        for (const Result &r : results)
            if (qstrcmp(r.field, field) == 0)
                return r.text;
        return QString();
    };
    const QStringList lines{
        QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych"),
        QString(67, u'='),
        QString(),
        QStringLiteral("Nazwa odcinka projektowego : ") + section.left(15),
        QStringLiteral("Typ rury : ") + series.left(50),
        QStringLiteral("Zadana średnica rury : dowolna"),
        QStringLiteral("Zadana długość odcinka : 250 [m]"),
        QStringLiteral("Zadany przepływ : 5 [l/s]"),
        QStringLiteral("Zadana strata maksymalna : 10 [m sł.w.]"),
        QString(),
        QStringLiteral("Wyniki obliczeń :"),
        QString(71, u'-'),
        QStringLiteral("Średnice rury Dz/Dw : ") + text("E_Sred").left(15) + QStringLiteral(" [mm/mm]"),
        QStringLiteral("Nr katalogowy Strelvik : ") + text("E_Nrkat").left(50),
        QStringLiteral("Strata jednostkowa : ") + text("E_sjedn").left(6) + QStringLiteral(" [‰]"),
        QStringLiteral("Strata całkowita : ") + text("E_scalk").left(6) + QStringLiteral(" [m sł.w.]"),
        QStringLiteral("Prędkość  : ") + text("E_v").left(6) + QStringLiteral(" [m/s]"),
        QStringLiteral("Chropowatość : ") + text("E_k").left(6) + QStringLiteral(" [mm]"),
        QString(),
    };
    QByteArray expected;
    for (const QString &l : lines)
        expected += windows1250(l) + "\r\n";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes, expected) << "saved:\n" << bytes.toStdString() << "\nexpected:\n" << expected.toStdString();

    // Back to the main window, and the program ends by its own button.
    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("Powrot")).center()));
    hands().click(desk->centre(QStringLiteral("Koniec")));
    EXPECT_TRUE(WaitFor([&] { return desk->server().windows().empty(); }, 10s))
        << "windows are still open after Koniec";
}

/// How a field's text is drawn, read off a screenshot: the darkest grey
/// inside its frame (0 black text, 255 nothing drawn).
int darkestInside(const QImage &screen, const QRect &field)
{
    int darkest = 255;
    const QRect inside = field.adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = qMin(darkest, qGray(screen.pixel(x, y)));
    return darkest;
}

/// The share of the pixels along the top of a button's focus frame (2 px,
/// 3 px inside the edge) that are dark.
double focusFrameShare(const QImage &screen, const QRect &button)
{
    int dark = 0, all = 0;
    for (int y = button.top() + 3; y <= button.top() + 4; ++y)
        for (int x = button.left() + 6; x <= button.right() - 6; ++x, ++all)
            dark += qGray(screen.pixel(x, y)) < 64 ? 1 : 0;
    return all ? double(dark) / all : 0;
}

// A result calculated for Q = 2 stops being storable once the user types
// another flow: the results turn grey, Zapis says no new calculation was
// made, and nothing goes into the notepad until Obliczenia runs again.
TEST_F(RealHands, TypingAnotherFlowWithdrawsTheResultUntilCalculated)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_long"), QStringLiteral("250")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Q"), QStringLiteral("2")));
    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Smax"), QStringLiteral("10")));
    hands().click(desk->centre(QStringLiteral("Oblicz")));
    expectNoBox(QStringLiteral("after Obliczenia"));
    ASSERT_TRUE(desk->boxes().empty());
    const QString unitLoss = read(QStringLiteral("E_sjedn"));
    ASSERT_FALSE(unitLoss.isEmpty());
    // Away from the result fields, so that no text cursor stands in them.
    hands().click(desk->centre(QStringLiteral("E_long")));
    const QRect result = desk->screenRect(QStringLiteral("E_sjedn"));
    const int calculated = darkestInside(desk->shot(QStringLiteral("calculated")), result);
    EXPECT_LT(calculated, 64) << "the fresh result is not drawn in dark text";

    ASSERT_TRUE(desk->typeInto(QStringLiteral("E_Q"), QStringLiteral("4")));
    const int edited = darkestInside(desk->shot(QStringLiteral("flow-typed")), result);
    EXPECT_GT(edited, 96) << "the withdrawn result is still drawn in dark text";
    EXPECT_LT(edited, 200) << "the withdrawn result cannot be read any more";
    EXPECT_EQ(read(QStringLiteral("E_sjedn")), unitLoss) << "the withdrawn result should stay readable";

    hands().click(desk->centre(QStringLiteral("Zapis")));
    const std::optional<XWindow> box = desk->waitForBox(10s);
    ASSERT_TRUE(box) << "Zapis stored a result calculated for other inputs";
    const QImage seen = desk->boxPicture(*box, QStringLiteral("no-new-calculation"));
    const QImage expected = desk->referenceBoxPicture(texts::kNoNewCalculation, QStringLiteral("expected-box"));
    EXPECT_EQ(PictureDifference(seen, expected), QString())
        << "the box does not say \"" << texts::kNoNewCalculation << "\"";
    ASSERT_TRUE(desk->closeBox(*box));
    EXPECT_FALSE(desk->server().waitForWindow(QStringLiteral("Notatnik"), 2s)) << "the notepad window opened";

    // Calculated again, the result is the flow's own and can be stored.
    hands().click(desk->centre(QStringLiteral("Oblicz")));
    expectNoBox(QStringLiteral("after the second Obliczenia"));
    hands().click(desk->centre(QStringLiteral("E_long")));
    EXPECT_LT(darkestInside(desk->shot(QStringLiteral("recalculated")), result), 64)
        << "the new result is still greyed";
    hands().click(desk->centre(QStringLiteral("Zapis")));
    ASSERT_TRUE(desk->server().waitForWindow(QStringLiteral("Notatnik"), 10s)) << "the new result was not stored";
    expectNoBox(QStringLiteral("after storing the new result"));
}

// The slip: with a section stored and saved nowhere, a click in the section
// name, Tab and Space. Tab lands on Koniec programu, which shows it plainly;
// Space then asks instead of ending. Enter answers No and the program goes
// on; asked again, Yes ends it.
TEST_F(RealHands, EndingWithUnsavedSectionsAsksAndNoIsTheDefault)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));
    const auto notepad = calculateAndStore(QStringLiteral("2"));
    ASSERT_TRUE(notepad) << "the section was not stored";
    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("Powrot")).center()));
    ASSERT_TRUE(desk->waitUntilGone(*notepad));

    hands().click(desk->centre(QStringLiteral("E_nazod")));
    ASSERT_TRUE(hands().keys(QStringLiteral("Tab")));
    const QImage focused = desk->shot(QStringLiteral("tab-on-koniec"));
    EXPECT_GT(focusFrameShare(focused, desk->screenRect(QStringLiteral("Koniec"))), 0.9)
        << "Koniec programu has the focus but shows no plain frame";
    EXPECT_LT(focusFrameShare(focused, desk->screenRect(QStringLiteral("Oblicz"))), 0.1)
        << "Obliczenia shows a focus frame without the focus";

    ASSERT_TRUE(hands().keys(QStringLiteral("space")));
    const std::optional<XWindow> question = desk->waitForBox(10s);
    ASSERT_TRUE(question) << "the program ended (or asked nothing) with an unsaved section";
    desk->shot(QStringLiteral("question"));
    ASSERT_TRUE(desk->closeBox(*question)) << "Enter did not answer the question";
    EXPECT_FALSE(WaitFor([&] { return desk->server().windows().empty(); }, 3s)) << "Enter ended the program";
    expectNoBox(QStringLiteral("after answering No"));

    hands().click(desk->centre(QStringLiteral("Koniec")));
    const std::optional<XWindow> again = desk->waitForBox(10s);
    ASSERT_TRUE(again) << "Koniec asked nothing the second time";
    desk->boxPicture(*again, QStringLiteral("asked-again"));
    // From the default No back to Yes, and pressed.
    ASSERT_TRUE(hands().keys(QStringLiteral("shift+Tab")));
    desk->shot(QStringLiteral("on-yes"));
    ASSERT_TRUE(hands().keys(QStringLiteral("space")));
    EXPECT_TRUE(WaitFor([&] { return desk->server().windows().empty(); }, 10s)) << "Yes did not end the program";
}

/// The bytes of a file, or empty when it cannot be read.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Types `path` into the file dialog that has just opened (its file name
/// field takes the focus once the dialog has it) and confirms it; false when
/// the dialog stays.
bool answerFileDialog(DesktopSession &desk, const XWindow &dialog, const QString &path)
{
    return desk.server().waitForFocus(dialog, 10s) && desk.input().keys(QStringLiteral("ctrl+a")) &&
        desk.input().type(path) && desk.input().keys(QStringLiteral("Return")) && desk.waitUntilGone(dialog);
}

// The menus worked by hand. Plik is opened with the mouse, "Otwórz
// zestawienie…" taken by its accelerator, the table an earlier run saved
// typed into the open dialog: the notepad holds its sections again, and the
// notepad's export writes the very bytes read. F1 in a field opens the
// manual; Plik / Zakończ by the keyboard ends the program.
TEST_F(RealHands, MenusBringBackASavedTableOpenTheManualAndEnd)
{
    ASSERT_NO_FATAL_FAILURE(launch(DesktopSession::sampleCatalogue()));
    std::vector<Fcis> sections(2);
    sections[0].odcinek = QStringLiteral("Łazienka – pion");
    sections[0].typ_rury = QStringLiteral("PE   - PE 100 SDR 17 PN 10 ");
    sections[0].srednica = texts::kAnyDiameter;
    sections[0].dlugosc = QStringLiteral("250");
    sections[0].przeplyw = QStringLiteral("5");
    sections[0].strata_max = QStringLiteral("10");
    sections[0].nr_kat = QStringLiteral("STR-PE17-075");
    sections[0].srednice = QStringLiteral("75/66,2");
    sections[0].strata_jedn = QStringLiteral("29,1");
    sections[0].strata_calk = QStringLiteral("7,27");
    sections[0].predkosc = QStringLiteral("1,45");
    sections[0].chropowatosc = QStringLiteral("0,01");
    sections[1] = sections[0];
    sections[1].odcinek = QStringLiteral("Kuchnia");
    sections[1].srednica = QStringLiteral("75");
    sections[1].strata_max = QString();
    const QByteArray table = TableBytes(sections);
    const QString path = QDir(desk->workDir()).filePath(QStringLiteral("zestawienie.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(table) == table.size());
    }

    ASSERT_GT(desk->menuBarHeight(), 10) << "no menu bar above the client area";
    const QPoint fileMenu = desk->mainWindow().geometry.topLeft() + QPoint(16, desk->menuBarHeight() / 2);
    const std::size_t mapped = desk->server().windows().size();
    hands().click(fileMenu);
    ASSERT_TRUE(WaitFor([&] { return desk->server().windows().size() > mapped; }, 10s))
        << "no menu dropped down from Plik";
    desk->shot(QStringLiteral("file-menu"));
    ASSERT_TRUE(hands().type(QStringLiteral("z")));
    const auto dialog = desk->server().waitForWindow(texts::menu::kOpenTableTitle, 10s);
    ASSERT_TRUE(dialog) << "the open dialog did not open";
    desk->shot(QStringLiteral("open-dialog"));
    ASSERT_TRUE(answerFileDialog(*desk, *dialog, path)) << "the open dialog is still open after Enter";

    const auto notepad = desk->server().waitForWindow(QStringLiteral("Notatnik"), 10s);
    ASSERT_TRUE(notepad) << "the notepad window did not show the sections read";
    expectNoBox(QStringLiteral("after opening the table"));
    desk->shot(QStringLiteral("notepad-restored"));

    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("TabSave")).center()));
    const auto save = desk->server().waitForWindow(texts::kSaveTableTitle, 10s);
    ASSERT_TRUE(save) << "the save dialog did not open";
    const QString again = QDir(desk->workDir()).filePath(QStringLiteral("znowu.csv"));
    ASSERT_TRUE(answerFileDialog(*desk, *save, again)) << "the save dialog is still open after Enter";
    ASSERT_TRUE(WaitFor([&] { return QFile(again).size() > 0; }, 10s)) << again << " was not written";
    EXPECT_EQ(fileBytes(again), table) << "the table exported after opening differs from the one opened";

    // Back in the main window the next section is proposed.
    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("Powrot")).center()));
    EXPECT_EQ(read(QStringLiteral("E_nazod")), QStringLiteral("Odcinek nr 3"));

    // F1 with the focus in a field.
    hands().click(desk->centre(QStringLiteral("E_Q")));
    ASSERT_TRUE(hands().keys(QStringLiteral("F1")));
    const auto manual = desk->server().waitForWindow(texts::menu::kManualTitle, 10s);
    ASSERT_TRUE(manual) << "F1 did not open the manual";
    const QImage page = desk->settledPicture(*manual, QStringLiteral("manual"));
    ASSERT_FALSE(page.isNull()) << "the manual's window did not settle";
    // Text on a light page: dark pixels in its upper part.
    int dark = 0;
    for (int y = 0; y < page.height() / 3; ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 96 ? 1 : 0;
    EXPECT_GT(dark, 200) << "the manual's page shows no text";
    ASSERT_TRUE(desk->server().close(*manual));
    ASSERT_TRUE(desk->waitUntilGone(*manual));

    hands().click(desk->centre(QStringLiteral("E_Q")));
    ASSERT_TRUE(hands().keys(QStringLiteral("alt+p")));
    ASSERT_TRUE(hands().type(QStringLiteral("k")));
    EXPECT_TRUE(WaitFor([&] { return desk->server().windows().empty(); }, 10s))
        << "windows are still open after Plik / Zakończ";
}

// Started as the menu entry starts it, in a folder that holds no catalogue
// and cannot be written to: the window reads the catalogue installed in the
// system's data folder, and the first save dialog opens in the user's
// documents folder, so a bare file name typed there lands in it.
TEST_F(RealHands, MenuStartFindsTheInstalledCatalogueAndSavesIntoDocuments)
{
    const QDir work(desk->workDir());
    ASSERT_TRUE(work.mkpath(QStringLiteral("share/korvena")));
    ASSERT_TRUE(work.mkpath(QStringLiteral("home/Documents")));
    QFile installed(work.filePath(QStringLiteral("share/korvena/pipe_wod.dat")));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    ASSERT_EQ(installed.write(DesktopSession::sampleCatalogue()), DesktopSession::sampleCatalogue().size());
    installed.close();
    const QString home = work.filePath(QStringLiteral("home"));
    desk->setEnvironment(QStringLiteral("HOME"), home);
    desk->setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    desk->setEnvironment(QStringLiteral("XDG_DATA_DIRS"), work.filePath(QStringLiteral("share")));
    // The working directory as an installed folder is: r-x for everyone.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(work.path(), readOnly));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(work.path(), readOnly | QFileDevice::WriteOwner); });

    ASSERT_TRUE(desk->startWithoutCatalogue().isEmpty());
    const QString shown = desk->waitForMainWindow();
    ASSERT_TRUE(shown.isEmpty()) << shown << "\nprogram output:\n" << desk->programOutput();
    expectNoBox(QStringLiteral("at start"));
    EXPECT_EQ(read(QStringLiteral("Combo_Typ")), QStringLiteral("PE   - PE 100 SDR 11 PN 16 "));

    const auto notepad = calculateAndStore(QStringLiteral("3"));
    ASSERT_TRUE(notepad) << "the notepad window did not open";

    hands().click(DesktopSession::onScreen(*notepad, ControlRect(QStringLiteral("Zapisz")).center()));
    const auto dialog = desk->server().waitForWindow(texts::kSaveNotepadTitle, 10s);
    ASSERT_TRUE(dialog) << "the save dialog did not open";
    desk->shot(QStringLiteral("save-dialog-in-documents"));
    ASSERT_TRUE(hands().keys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(hands().type(QStringLiteral("notatnik.txt")));
    ASSERT_TRUE(hands().keys(QStringLiteral("Return")));
    ASSERT_TRUE(desk->waitUntilGone(*dialog)) << "the save dialog is still open after Enter";
    const QString saved = work.filePath(QStringLiteral("home/Documents/notatnik.txt"));
    ASSERT_TRUE(WaitFor([&] { return QFile(saved).size() > 0; }, 10s)) << saved << " was not written";
    expectNoBox(QStringLiteral("after saving"));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(windows1250(QStringLiteral("Typ rury : PE   - PE 100 SDR 11 PN 16 "))));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("notatnik.txt"))));
}

// Catalogue text quoted in the failure box at start is shown as it stands in
// the file: markup-like text is not taken as markup. The box must look
// exactly like a box showing the same text as plain text.
struct MarkupInCatalogue {
    const char *name;
    const char *catalogue;
    int badLine;            // the line the box quotes, from 1
    const char *badNumber;  // the field that is no number; none for the series line
};

void PrintTo(const MarkupInCatalogue &c, std::ostream *os)
{
    *os << c.name;
}

class FailureBoxAtStart : public RealHands, public ::testing::WithParamInterface<MarkupInCatalogue> {};

TEST_P(FailureBoxAtStart, ShowsCatalogueTextVerbatim)
{
    const MarkupInCatalogue &c = GetParam();
    const QString line = QString::fromLatin1(c.catalogue).split(QStringLiteral("\r\n")).at(c.badLine - 1);
    const QString reason =
        c.badNumber ? texts::kCatBadNumber.arg(QLatin1String(c.badNumber)) : texts::kCatSeriesUnquoted;
    const QString message = texts::kCatLineError.arg(kCatalogueFileName, QString::number(c.badLine), reason) + u'\n' +
        texts::kCatLineText.arg(line) + u'\n' + texts::kCatLoadedAbove.arg(0);

    ASSERT_TRUE(desk->start(c.catalogue).isEmpty());
    const std::optional<XWindow> box = desk->waitForBox(30s);
    ASSERT_TRUE(box) << "no failure box at start; program output:\n" << desk->programOutput();
    const QImage seen = desk->boxPicture(*box, QStringLiteral("failure-box"));
    ASSERT_TRUE(desk->closeBox(*box)) << "the failure box did not close on Enter";
    // The catalogue is there, so the program goes on to its main window.
    EXPECT_TRUE(desk->waitForMainWindow().isEmpty()) << "no main window after the failure box";

    const QImage expected = desk->referenceBoxPicture(message, QStringLiteral("expected-box"));
    EXPECT_EQ(PictureDifference(seen, expected), QString())
        << "the box does not show the text verbatim:\n"
        << message << "\n(see the pictures in " KORVENA_BINARY_DIR "/e2e-screens)";
}

INSTANTIATE_TEST_SUITE_P(Markup, FailureBoxAtStart,
                         ::testing::Values(
                             // The quoted field stands in the box's first line, where markup
                             // would be looked for.
                             MarkupInCatalogue{"DiameterWrittenAsMarkup",
                                               "\"RURTYP\",\"PE 100 SDR 11 PN 16\"\r\n"
                                               "<b>&lt;20</b> & 25,2.0,0.01,\"STR-PE11-020\"\r\n"
                                               "\"END\"\r\n",
                                               2, "<b>&lt;20</b> & 25"},
                             MarkupInCatalogue{"SeriesNameWithMarkupAndNoClosingQuote",
                                               "\"RURTYP\",\"PE <b>100</b> & SDR <11 &lt;PN 16&gt;\r\n"
                                               "20,2.0,0.01,\"STR-PE11-020\"\r\n"
                                               "\"END\"\r\n",
                                               1, nullptr}),
                         [](const ::testing::TestParamInfo<MarkupInCatalogue> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace korvena::test
