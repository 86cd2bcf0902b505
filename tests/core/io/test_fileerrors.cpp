/*
 * Checks that FileErrorReason turns an errno value into a Polish sentence ending in a full stop,
 * and that a number with no sentence of its own is given as a generic Polish text carrying the
 * number, never as the system's English message.
 */
#include "core/io/fileerrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace korvena {
namespace {

struct ReasonCase {
    int err;
    const char *reason;
};

class FileErrorReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(FileErrorReasonTest, IsPolish)
{
    EXPECT_EQ(FileErrorReason(GetParam().err).toStdString(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Errno, FileErrorReasonTest,
                         testing::Values(ReasonCase{ENOSPC, "brak miejsca na dysku."},
                                         ReasonCase{EACCES, "brak uprawnień."},
                                         ReasonCase{ELOOP, "dowiązania symboliczne tworzą pętlę."},
                                         ReasonCase{EISDIR, "to jest katalog, nie plik."},
                                         ReasonCase{EROFS, "system plików jest tylko do odczytu."}));

TEST(FileErrorReason, UnknownNumberIsNamedNotLeftInEnglish)
{
    // EADV serves as a number without a sentence of its own; the second check makes sure
    // strerror's text does not appear in the result.
    const QString reason = FileErrorReason(EADV);
    EXPECT_EQ(reason.toStdString(), "błąd systemu (kod " + std::to_string(EADV) + ").");
    EXPECT_FALSE(reason.contains(QString::fromLocal8Bit(std::strerror(EADV))));
}

}  // namespace
}  // namespace korvena
