/*
 * Runs this test program again through a wrapper command, with only the tests that match a gtest
 * filter, and waits up to 100 seconds for it to finish. The child's merged output then becomes the
 * message of any failure, and the run fails unless the child ended normally, returned zero, passed
 * at least one test and skipped none.
 */
#include "childrun.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <string>

namespace korvena::test {

void ExpectPassesInChild(const QStringList &wrapper, const QString &filter, const QProcessEnvironment &env)
{
    ASSERT_FALSE(wrapper.isEmpty());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProgram(wrapper.front());
    // The wrapper's own arguments come first, then this program's path and the filter, so the
    // wrapper ends by running the program.
    child.setArguments(
        wrapper.mid(1) +
        QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + filter});
    // Standard error is merged into the output, so the failure messages show both streams.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    ASSERT_TRUE(child.waitForFinished(100000)) << child.errorString().toStdString();
    const std::string out = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(child.exitCode(), 0) << out;
    // A child that skipped its test, or found none, passes 0 tests.
    EXPECT_EQ(out.find("[  PASSED  ] 0 tests"), std::string::npos) << out;
    // gtest's summary line must appear at all, which a crash before the summary would prevent.
    EXPECT_NE(out.find("[  PASSED  ]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[  SKIPPED ]"), std::string::npos) << out;
}

}  // namespace korvena::test
