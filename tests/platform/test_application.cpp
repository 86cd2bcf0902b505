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

struct BladBezOpisu {};

struct Zgloszenie {
    const char *nazwa;
    std::function<void()> rzuc;
    QString tekst;
};

void PrintTo(const Zgloszenie &z, std::ostream *os)
{
    *os << z.nazwa;
}

class ZgloszenieTest : public ::testing::TestWithParam<Zgloszenie> {};

TEST_P(ZgloszenieTest, ShowsTheMessageInTheFailureBox)
{
    FakeBoxes boxes;
    const bool wynik = WykonajZeZgloszeniem(boxes, [&] {
        GetParam().rzuc();
        return true;
    });
    EXPECT_FALSE(wynik);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::Failure);
    EXPECT_EQ(boxes.shown[0].text, GetParam().tekst);
    EXPECT_FALSE(boxes.shown[0].topLeft.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Aplikacja, ZgloszenieTest,
    ::testing::Values(
        Zgloszenie{"Utf8Message", [] { throw std::runtime_error("Błąd zapisu: ścieżka „ż”"); },
                   QStringLiteral("Błąd zapisu: ścieżka „ż”")},
        Zgloszenie{"DerivedKind", [] { throw std::out_of_range("2.3.1"); }, QStringLiteral("2.3.1")},
        Zgloszenie{"KindWithoutMessage", [] { throw BladBezOpisu{}; }, QString()},
        Zgloszenie{"PlainValue", [] { throw 42; }, QString()}),
    [](const auto &info) { return std::string(info.param.nazwa); });

TEST(Aplikacja, HandlerWithoutFailureShowsNothing)
{
    FakeBoxes boxes;
    EXPECT_TRUE(WykonajZeZgloszeniem(boxes, [] { return true; }));
    EXPECT_TRUE(boxes.shown.empty());
}

class Rzucajacy : public QObject {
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
TEST(Aplikacja, FailureLeavesQtsDispatchAndIsReported)
{
    FakeBoxes boxes;
    Rzucajacy obiekt;
    QEvent zdarzenie(QEvent::User);
    WykonajZeZgloszeniem(boxes, [&] { return QCoreApplication::sendEvent(&obiekt, &zdarzenie); });

    QPushButton przycisk;
    QObject::connect(&przycisk, &QPushButton::clicked, [] { throw std::runtime_error("z kliknięcia"); });
    WykonajZeZgloszeniem(boxes, [&] {
        przycisk.click();
        return true;
    });
    EXPECT_EQ(boxes.texts(), QStringList({"z obsługi zdarzenia", "z kliknięcia"}));

    // And the program goes on: the button still works.
    int klikniecia = 0;
    QObject::disconnect(&przycisk, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(&przycisk, &QPushButton::clicked, [&] { ++klikniecia; });
    przycisk.click();
    EXPECT_EQ(klikniecia, 1);
}

// ------------------------------------------------------------ stack

// Run only as a child of the test below: reports the stack limit the
// program got and whether the restart marker was left behind.
TEST(Stos, DISABLED_ReportLimit)
{
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &lim), 0);
    std::printf("STACK=%llu MARKER=%d\n",
                lim.rlim_cur == RLIM_INFINITY ? 0ULL : static_cast<unsigned long long>(lim.rlim_cur),
                qEnvironmentVariableIsSet("KORVENA_STACK_RESTARTED") ? 1 : 0);
}

struct LimitStosu {
    const char *nazwa;
    unsigned long long miekkiKiB;  ///< soft limit the program is started with
    unsigned long long oczekiwany; ///< soft limit it should run with, bytes
};

void PrintTo(const LimitStosu &l, std::ostream *os)
{
    *os << l.nazwa;
}

class StosTest : public ::testing::TestWithParam<LimitStosu> {};

TEST_P(StosTest, ProgramRunsWithAStackDeepEnough)
{
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &lim), 0);
    const LimitStosu &p = GetParam();
    unsigned long long oczekiwany = p.oczekiwany;
    if (lim.rlim_max != RLIM_INFINITY) {
        if (p.miekkiKiB * 1024 > lim.rlim_max)
            GTEST_SKIP() << "the hard stack limit is below the soft limit this case starts with";
        oczekiwany = std::min<unsigned long long>(oczekiwany, lim.rlim_max);
    }
    // The shell lowers or raises the soft limit, then the test program
    // starts again in it; the arguments must survive its restart.
    QProcess proc;
    proc.setProgram(QStringLiteral("/bin/sh"));
    proc.setArguments({QStringLiteral("-c"),
                       QStringLiteral("ulimit -S -s %1 && exec \"$0\" --gtest_also_run_disabled_tests "
                                      "--gtest_filter=Stos.DISABLED_ReportLimit")
                           .arg(p.miekkiKiB),
                       QCoreApplication::applicationFilePath()});
    proc.start();
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(proc.readAllStandardOutput());
    EXPECT_EQ(proc.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("STACK=%1 MARKER=0").arg(oczekiwany))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stos, StosTest,
                         ::testing::Values(LimitStosu{"SmallSoftLimitIsRaised", 8192, StosPotrzebny},
                                           // A larger limit is left as it is.
                                           LimitStosu{"LargerSoftLimitIsKept", 1048576, 1048576ULL * 1024}),
                         [](const auto &info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace korvena::test
