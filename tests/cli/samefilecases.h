// The refusal of a command line whose output would land on an input or on
// another output, shared by the command tests that check it.
#pragma once

#include "cli/texts.h"
#include "clirun.h"

#include <gtest/gtest.h>

namespace korvena::test {

/// A command line whose output would land on an input or on another output.
struct SameFileCase {
    const char *name;
    QStringList args;
    QString first, second;  ///< the two names the message gives
};

/// Its refusal: a usage error naming both files, nothing on standard output.
inline void ExpectSameFileRefusal(const RunResult &w, const SameFileCase &c)
{
    namespace t = texts::cli;
    EXPECT_EQ(w.code, 2) << w.err.toStdString();
    EXPECT_EQ(w.err, t::kProgram + QStringLiteral(": ") + t::kSameFile.arg(c.first, c.second) + t::kHelpHint + u'\n');
    EXPECT_TRUE(w.out.isEmpty());
}

}  // namespace korvena::test
