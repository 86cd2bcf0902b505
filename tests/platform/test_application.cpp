// A failure escaping an event handler is shown in the failure box and the
// program goes on; the stack is raised before the program starts its work.
#include "platform/application.h"
#include "platform/stack.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <sys/resource.h>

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

TEST_P(ReportTest, ShowsTheMessageInTheFailureBox)
{
    FakeBoxes boxes;
    const bool result = RunReportingFailures(boxes, [&] {
        GetParam().throwIt();
        return true;
    });
    EXPECT_FALSE(result);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_EQ(boxes.shown[0].text, GetParam().text);
    EXPECT_FALSE(boxes.shown[0].topLeft.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Application, ReportTest,
    ::testing::Values(
        ReportCase{"Utf8Message", [] { throw std::runtime_error("Błąd zapisu: ścieżka „ż”"); },
                   QStringLiteral("Błąd zapisu: ścieżka „ż”")},
        ReportCase{"DerivedKind", [] { throw std::out_of_range("2.3.1"); }, QStringLiteral("2.3.1")},
        ReportCase{"KindWithoutMessage", [] { throw UndescribedError{}; }, QString()},
        ReportCase{"PlainValue", [] { throw 42; }, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Application, HandlerWithoutFailureShowsNothing)
{
    FakeBoxes boxes;
    EXPECT_TRUE(RunReportingFailures(boxes, [] { return true; }));
    EXPECT_TRUE(boxes.shown.empty());
}

class Thrower : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("z obsługi zdarzenia");
        return QObject::event(e);
    }
};

// The failure must travel out of Qt's own dispatch (event delivery and a
// signal's slot) to the application object, not end the program.
TEST(Application, FailureLeavesQtsDispatchAndIsReported)
{
    FakeBoxes boxes;
    Thrower object;
    QEvent event(QEvent::User);
    RunReportingFailures(boxes, [&] { return QCoreApplication::sendEvent(&object, &event); });

    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("z kliknięcia"); });
    RunReportingFailures(boxes, [&] {
        button.click();
        return true;
    });
    EXPECT_EQ(boxes.texts(), QStringList({"z obsługi zdarzenia", "z kliknięcia"}));

    // And the program goes on: the button still works.
    int clicks = 0;
    QObject::disconnect(&button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);
}

// ------------------------------------------------------------ stack

// Run only as a child of the test below: reports the stack limit the
// program got and whether the restart marker was left behind.
TEST(Stack, DISABLED_ReportLimit)
{
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &lim), 0);
    std::printf("STACK=%llu MARKER=%d\n",
                lim.rlim_cur == RLIM_INFINITY ? 0ULL : static_cast<unsigned long long>(lim.rlim_cur),
                qEnvironmentVariableIsSet("KORVENA_STACK_RESTARTED") ? 1 : 0);
}

struct StackLimit {
    const char *name;
    unsigned long long softKiB;  ///< soft limit the program is started with
    unsigned long long expectedLimit; ///< soft limit it should run with, bytes
};

void PrintTo(const StackLimit &l, std::ostream *os)
{
    *os << l.name;
}

class StackTest : public ::testing::TestWithParam<StackLimit> {};

TEST_P(StackTest, ProgramRunsWithAStackDeepEnough)
{
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &lim), 0);
    const StackLimit &p = GetParam();
    unsigned long long expectedLimit = p.expectedLimit;
    if (lim.rlim_max != RLIM_INFINITY) {
        if (p.softKiB * 1024 > lim.rlim_max)
            GTEST_SKIP() << "the hard stack limit is below the soft limit this case starts with";
        expectedLimit = std::min<unsigned long long>(expectedLimit, lim.rlim_max);
    }
    // The shell lowers or raises the soft limit, then the test program
    // starts again in it; the arguments must survive its restart.
    QProcess proc;
    proc.setProgram(QStringLiteral("/bin/sh"));
    proc.setArguments({QStringLiteral("-c"),
                       QStringLiteral("ulimit -S -s %1 && exec \"$0\" --gtest_also_run_disabled_tests "
                                      "--gtest_filter=Stack.DISABLED_ReportLimit")
                           .arg(p.softKiB),
                       QCoreApplication::applicationFilePath()});
    proc.start();
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(proc.readAllStandardOutput());
    EXPECT_EQ(proc.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("STACK=%1 MARKER=0").arg(expectedLimit))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stack, StackTest,
                         ::testing::Values(StackLimit{"SmallSoftLimitIsRaised", 8192, kStackNeeded},
                                           // A larger limit is left as it is.
                                           StackLimit{"LargerSoftLimitIsKept", 1048576, 1048576ULL * 1024}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::test
