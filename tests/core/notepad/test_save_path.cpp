// The path the shared save dialog offers to the notepad save and the export.
#include "core/notepad/notepad.h"

#include <gtest/gtest.h>

namespace korvena {
namespace {

struct OfferCase {
    const char *kept;
    const char *suffix;
    const char *offered;
};

class OfferedPath : public testing::TestWithParam<OfferCase> {};

TEST_P(OfferedPath, KeepsFolderAndNameWithTheCommandsExtension)
{
    const OfferCase &c = GetParam();
    EXPECT_EQ(OfferedSavePath(QString::fromUtf8(c.kept), QString::fromLatin1(c.suffix)), QString::fromUtf8(c.offered));
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferedPath,
                         testing::Values(OfferCase{"", "csv", ""},                              // nothing kept yet
                                         OfferCase{"/w/odcinki.txt", "csv", "/w/odcinki.csv"},  // notepad, then export
                                         OfferCase{"/w/tabela.csv", "txt", "/w/tabela.txt"},    // export, then notepad
                                         OfferCase{"/w/tabela.csv", "csv", "/w/tabela.csv"},  // the same command again
                                         OfferCase{"/w/bud.A/sekcja.1.txt", "csv",
                                                   "/w/bud.A/sekcja.1.csv"},  // dots elsewhere
                                         OfferCase{"/w/.ukryty.txt", "csv", "/w/.ukryty.csv"},
                                         OfferCase{"/w/łódź.TXT", "csv", "/w/łódź.csv"}));

}  // namespace
}  // namespace korvena
