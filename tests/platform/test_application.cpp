// A failure of an event handler is shown in the failure box and the program
// goes on.
#include "platform/application.h"
#include "support/fakes.h"

#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace korvena::test {
namespace {

struct UndescribedError {};

struct ReportCase {
    const char *name;
    std::function<void()> throwIt;
    QString text;
};

void PrintTo(const ReportCase &z, std::ostream *os)
{
    *os << z.name;
}

class ReportTest : public ::testing::TestWithParam<ReportCase> {};

// A handler's failure stays in the handler: the click returns normally, one
// failure box shows the message, and the button goes on working.
TEST_P(ReportTest, ClickedHandlerFailureShowsTheFailureBox)
{
    FakeBoxes boxes;
    QPushButton button;
    bool fail = true;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, GuardedSlot(boxes, [&] {
        ++clicks;
        if (fail)
            GetParam().throwIt();
    }));
    EXPECT_NO_THROW(button.click());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_EQ(boxes.shown[0].text, GetParam().text);
    EXPECT_FALSE(boxes.shown[0].topLeft.has_value());

    fail = false;
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Application, ReportTest,
    ::testing::Values(ReportCase{"Utf8Message", [] { throw std::runtime_error("Błąd zapisu: ścieżka „ż”"); },
                                 QStringLiteral("Błąd zapisu: ścieżka „ż”")},
                      ReportCase{"DerivedKind", [] { throw std::out_of_range("2.3.1"); }, QStringLiteral("2.3.1")},
                      ReportCase{"KindWithoutMessage", [] { throw UndescribedError{}; }, QString()},
                      ReportCase{"PlainValue", [] { throw 42; }, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

/// A scroll bar whose guarded handler moves it on by one, nested, down to 1,
/// as the window's stepping does; the run at `failAt` fails.
struct NestedBar {
    explicit NestedBar(FakeBoxes &boxes, bool rethrow = true)
    {
        bar.setRange(1, 2000);
        bar.setValue(2000);
        QObject::connect(&bar, &QScrollBar::valueChanged, GuardedSlot(boxes, [this, rethrow] {
            ++runs;
            const int v = bar.value();
            if (v == failAt)
                throw std::runtime_error("level " + std::to_string(v));
            if (v > 1) {
                bar.setValue(v - 1);
                if (rethrow)
                    RethrowNestedFailure();
                if (other)
                    other->click();
            }
            ++finished;
        }));
    }
    QScrollBar bar;
    int failAt = 0;
    int runs = 0;
    int finished = 0;  ///< runs that got past their nested run
    QPushButton *other = nullptr;
};

// A failure 1000 levels down a nest of handlers shows one box; no level
// goes on after it, and the bar and the box work as usual afterwards.
TEST(Application, NestedFailureShowsOneBoxAndEndsEveryLevel)
{
    FakeBoxes boxes;
    NestedBar nest(boxes);
    nest.failAt = 1000;
    // While the box is open, its event loop runs handlers again as usual.
    int runsInBox = 0;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, GuardedSlot(boxes, [&] { ++runsInBox; }));
    boxes.whileOpen = [&](const BoxRequest &) { button.click(); };

    EXPECT_NO_THROW(nest.bar.setValue(1999));
    EXPECT_EQ(boxes.texts(), QStringList({"level 1000"}));
    EXPECT_EQ(nest.runs, 1000);
    EXPECT_EQ(nest.finished, 0);
    EXPECT_EQ(nest.bar.value(), 1000);
    EXPECT_EQ(runsInBox, 1);

    nest.failAt = 0;
    nest.bar.setValue(3);
    EXPECT_EQ(nest.bar.value(), 1);
    EXPECT_EQ(nest.finished, 3);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A handler around the failed one that does not rethrow it still leads to a
// single box: the guarded handlers it reaches meanwhile do not run.
TEST(Application, NestedFailureNotRethrownStillShowsOneBox)
{
    FakeBoxes boxes;
    NestedBar nest(boxes, false);
    int otherRuns = 0;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, GuardedSlot(boxes, [&] {
        ++otherRuns;
        throw std::runtime_error("other");
    }));
    nest.other = &button;
    nest.failAt = 5;
    nest.bar.setValue(10);
    EXPECT_EQ(boxes.texts(), QStringList({"level 5"}));
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(nest.finished, 5);  // 10 down to 6 finish, their nested runs skipped or failed
}

}  // namespace
}  // namespace korvena::test
