// The catalogue check: every problem with its line, not only the first, and
// the warnings of what loads but is probably a mistake.
#include "core/catalogue/catalogue.h"
#include "core/catalogue/check.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace korvena {
namespace {

// One expected finding: its line, whether it is a warning rather than a problem, its text, and
// optionally the line's text. The line text is compared only when non-empty.
struct Expected {
    qint64 line;
    bool warning;
    QString text;
    QString lineText = {};
};

struct CheckCase {
    const char *name;
    std::string file;
    std::vector<Expected> findings;
};

// googletest finds this overload and prints a case by its name instead of its raw bytes.
void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::string kHead = "\"RURTYP\",\"PE 100 SDR 11\"\r\n";
const QString kName = QStringLiteral("rury.dat");

class CatalogueCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CatalogueCheckTest, FindsEveryProblemAndWarningAtItsLine)
{
    const CheckCase &c = GetParam();
    // CheckCatalogue takes the file name so that its messages can name the file, as the NoEndLine
    // and Empty cases show.
    const CatalogueCheck check =
        CheckCatalogue(QByteArrayView(c.file.data(), static_cast<qsizetype>(c.file.size())), kName);
    std::vector<Expected> seen;
    for (const CatalogueFinding &f : check.findings)
        seen.push_back({f.line, f.warning, f.text, f.lineText});
    // Findings must match in count and in order, which is file line order in every case here.
    ASSERT_EQ(seen.size(), c.findings.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].line, c.findings[i].line) << i;
        EXPECT_EQ(seen[i].warning, c.findings[i].warning) << i;
        EXPECT_EQ(seen[i].text, c.findings[i].text) << i;
        if (!c.findings[i].lineText.isEmpty()) {
            EXPECT_EQ(seen[i].lineText, c.findings[i].lineText) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueCheckTest,
    ::testing::Values(
        CheckCase{"Clean", kHead + "20,2.0,0.01,\"A\"\r\n25,2.3,0.01,\"B\"\r\n\"END\"\r\n", {}},
        // The loader stops at line 3; the check goes on to lines 5 and 6.
        CheckCase{"EveryFaultNotOnlyTheFirst",
                  kHead +
                      "20,2.0,0.01,\"A\"\r\n25,2.3.1,0.01,\"B\"\r\n\r\n32,3.0,0.01,B\r\n"
                      "\"RURTYP\",\"C\r\n40,3.7,0.01,\"D\"\r\n\"END\"\r\n",
                  {{3, false, texts::kCatBadNumber.arg(QStringLiteral("2.3.1")), QStringLiteral("25,2.3.1,0.01,\"B\"")},
                   {4, false, texts::kCatBlankLine},
                   {5, false, texts::kCatNrkatUnquoted},
                   {6, false, texts::kCatSeriesUnquoted}}},
        CheckCase{"PassedOverAndAfterTheEnd",
                  kHead + "20,2.0,0.01,\"A\"\r\nEND OF LIST\r\n\"END\"\r\n\r\n25,2.3,0.01,\"B\"\r\n",
                  {{3, false, texts::kCatEndLine}, {6, false, texts::kCatAfterEnd}}},
        CheckCase{"SeriesWithoutPipesAndPipesWithoutSeries",
                  "40,3.7,0.01,\"X\"\r\n\"RURTYP\",\"PUSTA\"\r\n" + kHead + "20,2.0,0.01,\"A\"\r\n\"END\"\r\n",
                  {{1, false, texts::kCatPipeOutsideSeries}, {2, false, texts::kCatSeriesWithoutPipes.arg("PUSTA")}}},
        CheckCase{"NameTooLongForTheTable",
                  "\"RURTYP\",\"" + std::string(51, 'N') + "\"\r\n20,2.0,0.01,\"A\"\r\n\"END\"\r\n",
                  {{1, false, texts::kCatSeriesNameTooLong.arg(QString(51, u'N'), QStringLiteral("50"))}}},
        CheckCase{"NoEndLine",
                  kHead + "20,2.0,0.01,\"A\"\r\n",
                  {{2, false, texts::kCatNoEndLine.arg(kName, QStringLiteral("2"))}}},
        CheckCase{"Empty", "", {{0, false, texts::kCatEmpty.arg(kName)}}},
        CheckCase{"Warnings",
                  kHead + "20,10,0.01,\"A\"\r\n25,2.3,0.01,\"B\"\r\n25,2.4,0.01,\"C\"\r\n" + kHead +
                      "32,16.5,0.01,\"D\"\r\n\"END\"\r\n",
                  {{2, true, texts::kCatWarnThickWall.arg("10", "20")},
                   {4, true, texts::kCatWarnDiameterTwice.arg("25", "3")},
                   {5, true, texts::kCatWarnSeriesTwice.arg("PE 100 SDR 11", "1")},
                   {6, true, texts::kCatWarnThickWall.arg("16.5", "32")}}},
        // The loader passes over the character after the comma whatever it
        // is, and reads up to the next quote.
        CheckCase{"CatalogueNumberWithoutItsOpeningQuote",
                  kHead + "20,2.0,0.01,AB\"\r\n\"END\"\r\n",
                  {{2, false, texts::kCatNrkatNoOpeningQuote.arg("A", "B"), QStringLiteral("20,2.0,0.01,AB\"")}}},
        CheckCase{"SeriesNameWithoutItsOpeningQuote",
                  "\"RURTYP\",XPE 100\"\r\n20,2.0,0.01,\"A\"\r\n\"END\"\r\n",
                  {{1, false, texts::kCatSeriesNoOpeningQuote.arg("X", "PE 100")}}},
        CheckCase{"BlankBeforeTheOpeningQuote",
                  kHead + "20,2.0,0.01, \"A\"\r\n\"END\"\r\n",
                  {{2, false, texts::kCatNrkatNoOpeningQuote.arg(" ", "")}}},
        // Read as U+FFFD, written back as '?'.
        CheckCase{"BytesTheCodePageLeavesUndefined",
                  kHead +
                      "20,2.0,0.01,\"C\x81"
                      "D\"\r\n25,2.3,0.01,\"E\x83\"\r\n\"RURTYP\",\"S\x98\"\r\n"
                      "32,3,0.01,\"F\"\r\n\"END\"\r\n",
                  {{2, false, texts::kCatNrkatNotCodePage.arg(QStringLiteral("C\uFFFDD"), "0x81")},
                   {3, false, texts::kCatNrkatNotCodePage.arg(QStringLiteral("E\uFFFD"), "0x83")},
                   {4, false, texts::kCatSeriesNotCodePage.arg(QStringLiteral("S\uFFFD"), "0x98")}}},
        CheckCase{"NegativeValues",
                  kHead + "20,-2.0,0.01,\"A\"\r\n25,2.3,-0.01,\"B\"\r\n-32,3,0.01,\"C\"\r\n\"END\"\r\n",
                  {{2, false, texts::kCatNegative.arg(texts::kCatWall, "-2")},
                   {3, false, texts::kCatNegative.arg(texts::kCatRoughness, "-0.01")},
                   {4, false, texts::kCatNegative.arg(texts::kCatOuterDiameter, "-32")}}},
        CheckCase{"RoughnessInAnotherUnit",
                  kHead + "20,2.0,1e5,\"A\"\r\n25,2.3,10,\"B\"\r\n\"END\"\r\n",
                  {{2, true, texts::kCatWarnRoughness.arg("100000", "10")}}},
        // "ciśnieniowe" saved in UTF-8: ś is two bytes, valid UTF-8.
        CheckCase{"Utf8File",
                  kHead + "\"RURTYP\",\"PVC ci\xC5\x9Bnieniowe\"\r\n110,4.2,0.01,\"B\"\r\n\"END\"\r\n",
                  {{1, false, texts::kCatSeriesWithoutPipes.arg(QStringLiteral("PE 100 SDR 11"))},
                   {2, true, texts::kCatWarnUtf8.arg(QStringLiteral("\"RURTYP\",\"PVC ciśnieniowe\""))}}},
        // The same word in Windows-1250 (ś is 0x9C) is no UTF-8.
        CheckCase{"Windows1250File",
                  kHead +
                      "20,2.0,0.01,\"A\"\r\n\"RURTYP\",\"PVC ci\x9Cnieniowe\"\r\n110,4.2,0.01,\"B\"\r\n"
                      "\"END\"\r\n",
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The check names the catalogue number the loader stores.
TEST(CatalogueCheck, NamesWhatTheLoaderStores)
{
    // After the comma, x is passed over and C, byte 0x98 and D are read up to the quote. The
    // literal is split after \x98 so that D is not taken as a further hex digit.
    const QByteArray file = QByteArray::fromStdString(kHead) +
        "20,2.0,0.01,xC\x98"
        "D\"\r\n\"END\"\r\n";
    const CatalogueLoad load = ParseCatalogue(file);
    ASSERT_EQ(load.rtab_max, 0);
    // The stored number holds U+FFFD for 0x98. Both findings quote this stored form rather than
    // the raw bytes.
    const QString stored = load.rtab[0].Nrkat.str();
    EXPECT_EQ(stored, QStringLiteral("C\uFFFDD"));
    const CatalogueCheck check = CheckCatalogue(file, kName);
    ASSERT_EQ(check.findings.size(), 2u);
    EXPECT_EQ(check.findings[0].text, texts::kCatNrkatNoOpeningQuote.arg("x", stored));
    EXPECT_EQ(check.findings[1].text, texts::kCatNrkatNotCodePage.arg(stored, "0x98"));
}

TEST(CatalogueCheck, CountsAndTableCapacity)
{
    std::string file = kHead;
    for (int n = 1; n <= 403; ++n)
        file += std::to_string(n) + ",0.1,0.01,\"K\"\r\n";
    file += "\"END\"\r\n";
    const CatalogueCheck c = CheckCatalogue(QByteArrayView(file.data(), static_cast<qsizetype>(file.size())), kName);
    EXPECT_EQ(c.lines, 405);
    EXPECT_EQ(c.series, 1);
    EXPECT_EQ(c.pipes, 403);
    ASSERT_EQ(c.findings.size(), 1u);
    // The 402nd pipe stands on line 403.
    EXPECT_EQ(c.findings[0].line, 403);
    // The table holds 401, so 2 pipes do not fit. This is counted as a problem, not a warning, and
    // it is the only finding.
    EXPECT_EQ(c.findings[0].text, texts::kCatTooManyPipes.arg(kName, QStringLiteral("401"), QStringLiteral("2")));
    EXPECT_EQ(c.problems(), 1);
    EXPECT_EQ(c.warnings(), 0);
}

}  // namespace
}  // namespace korvena
