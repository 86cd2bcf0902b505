// Which sections ending the program would lose: those stored since the
// notepad last went into a file or onto paper.
#include "core/notepad/notepad.h"

#include <gtest/gtest.h>

#include <string>

namespace korvena {
namespace {

struct UnsavedCase {
    const char *name;
    /// One letter a step: a = section stored, k = saved, exported or
    /// printed, r = emptied or replaced by a table read back.
    const char *steps;
    int unsaved;
};

class Unsaved : public testing::TestWithParam<UnsavedCase> {};

TEST_P(Unsaved, CountsWhatWentNowhereYet)
{
    UnsavedSections notepad;
    for (const char *s = GetParam().steps; *s; ++s) {
        switch (*s) {
        case 'a':
            notepad.added();
            break;
        case 'k':
            notepad.kept();
            break;
        case 'r':
            notepad.replaced();
            break;
        default:
            FAIL() << "unknown step " << *s;
        }
    }
    EXPECT_EQ(notepad.count(), GetParam().unsaved);
    EXPECT_EQ(notepad.any(), GetParam().unsaved > 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, Unsaved,
                         testing::Values(UnsavedCase{"Fresh", "", 0}, UnsavedCase{"OneStored", "a", 1},
                                         UnsavedCase{"SeveralStored", "aaa", 3},
                                         UnsavedCase{"StoredThenKept", "aak", 0},
                                         UnsavedCase{"StoredAfterKept", "aaka", 1}, UnsavedCase{"KeptTwice", "akk", 0},
                                         UnsavedCase{"Emptied", "aar", 0}, UnsavedCase{"TableReadThenStored", "raa", 2},
                                         UnsavedCase{"StoredAfterEmptied", "aara", 1}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena
