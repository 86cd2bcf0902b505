// Runs some tests of this test program again in a child process under
// conditions the test sets up around it (a stack limit, another user).
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace korvena::test {

/// Runs this test program with only the tests matching `filter`, started
/// through `wrapper` (a command and its arguments, which end by running the
/// program given after them, such as {"setpriv", "--reuid=nobody", ...}) in `env`, and
/// expects it to end normally with every one of them passed and at least
/// one run. The child's output goes into the failure message.
void ExpectPassesInChild(const QStringList &wrapper, const QString &filter,
                         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

}  // namespace korvena::test
