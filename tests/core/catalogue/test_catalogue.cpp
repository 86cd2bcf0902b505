// The catalogue loader and the list rules, over inline
// bytes; one test reads the sample catalogue data/pipe_wod.dat.
#include "core/catalogue/catalogue.h"
#include "core/catalogue/location.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <chrono>
#include <string>

namespace korvena {
namespace {

// Wraps the test's std::string bytes in a QByteArrayView so each test can pass literals. The view
// owns nothing, but the string outlives the call because ParseCatalogue returns before Load does.
CatalogueLoad Load(const std::string &bytes)
{
    return ParseCatalogue(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Two series in CR LF form. The first series has two records and the second has one. Each record
// line holds outer diameter, wall, roughness and the quoted catalogue number, and the quoted END
// line closes the list.
const std::string kTwoSeriesExample = "\"RURTYP\",\"PE 100 SDR 17\"\r\n"
                                      "32,2.0,0.01,\"300032\"\r\n"
                                      "40,2.4,0.01,\"300040\"\r\n"
                                      "\"RURTYP\",\"PVC SPN 10\"\r\n"
                                      "110,3.2,0.01,\"310110\"\r\n"
                                      "\"END\"\r\n";

TEST(Catalogue, TwoSeriesExample)
{
    const CatalogueLoad c = Load(kTwoSeriesExample);
    EXPECT_FALSE(c.error);
    EXPECT_TRUE(c.endLineSeen);
    EXPECT_TRUE(c.userMessage(kCatalogueFileName).isEmpty());
    // rtab_max is the index of the last record, not a count. Three records give 2, and an empty
    // table gives -1, as OnlyTheEndLine shows.
    ASSERT_EQ(c.rtab_max, 2);
    // There is one entry per series line, not per record. The SPN name gets the trójw. suffix both
    // in its entry and in its records' Typ, as rtab[2] shows.
    EXPECT_EQ(
        c.entries,
        QStringList({QStringLiteral("PE   - PE 100 SDR 17 "), QStringLiteral("PVC - PVC SPN 10  (uszcz. trójw.) ")}));
    EXPECT_EQ(c.rtab[0].Typ.str(), QStringLiteral("PE 100 SDR 17"));
    EXPECT_EQ(c.rtab[1].Typ.str(), QStringLiteral("PE 100 SDR 17"));
    EXPECT_EQ(c.rtab[2].Typ.str(), QStringLiteral("PVC SPN 10  (uszcz. trójw.)"));
    // Dw is Dz minus twice the wall: 32 - 2*2.0 = 28, 40 - 2*2.4 = 35.2 and 110 - 2*3.2 = 103.6.
    // EXPECT_DOUBLE_EQ absorbs the binary rounding of 2.4 and 3.2.
    EXPECT_DOUBLE_EQ(c.rtab[0].Dw, 28);
    EXPECT_DOUBLE_EQ(c.rtab[1].Dw, 35.2);
    EXPECT_DOUBLE_EQ(c.rtab[2].Dw, 103.6);
    EXPECT_EQ(c.rtab[0].Dz, 32);
    EXPECT_EQ(c.rtab[0].Grub, 2.0);
    EXPECT_EQ(c.rtab[0].k, 0.01);
    EXPECT_EQ(c.rtab[2].Nrkat.str(), QStringLiteral("310110"));
    EXPECT_EQ(c.rtab[3].Typ.str(), QString());  // untouched
}

TEST(Catalogue, LfAloneAndNoFinalNewline)
{
    // A lone LF ends a line just as CR LF does, and the END line needs no newline after it to
    // count.
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\n32,2,0.01,\"x\"\n\"END\"");
    EXPECT_FALSE(c.error);
    EXPECT_TRUE(c.endLineSeen);
    EXPECT_EQ(c.rtab_max, 0);
}

TEST(Catalogue, OnlyTheEndLine)
{
    const CatalogueLoad c = Load("\"END\"\r\n");
    // With only END there are no records, so rtab_max is -1. FindSeries with an empty name still
    // yields the list holding just the any-diameter choice, so the diameter list is never empty
    // here.
    EXPECT_EQ(c.rtab_max, -1);
    EXPECT_TRUE(c.entries.isEmpty());
    EXPECT_TRUE(c.endLineSeen);
    EXPECT_TRUE(c.userMessage(kCatalogueFileName).isEmpty());
    const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, QString(), u',');
    EXPECT_EQ(s.diameters, QStringList{texts::kAnyDiameter});
    EXPECT_TRUE(s.records.empty());
}

TEST(Catalogue, OnlyTheExactEndLineEndsReading)
{
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\n"
                                 "END\n"                  // no quotes: ignored
                                 "\"END\" \n"             // blank after: ignored
                                 " \"END\"\n"             // blank before: ignored
                                 "32,2,0.01,\"KEND1\"\n"  // END in the number: skipped
                                 "40,2,0.01,\"x\"\n"
                                 "\"END\"\n"
                                 "50,2,0.01,\"after\"\n"  // never read
                                 "garbage\0\n");
    EXPECT_FALSE(c.error);
    EXPECT_TRUE(c.endLineSeen);
    ASSERT_EQ(c.rtab_max, 0);
    EXPECT_EQ(c.rtab[0].Dz, 40);
    // lastLine is the number of the END line, 7, because reading stops there.
    EXPECT_EQ(c.lastLine, 7);
    // The four skipped lines, 2 to 5, are kept in file order. The record with END inside its
    // catalogue number is skipped rather than loaded.
    ASSERT_EQ(c.skipped.size(), 4u);
    EXPECT_EQ(c.skipped[0].line, 2);
    EXPECT_EQ(c.skipped[3].text, QStringLiteral("32,2,0.01,\"KEND1\""));
}

TEST(Catalogue, SeriesNamesPrefixesAndSuffix)
{
    const CatalogueLoad c = Load("\"RURTYP\",\"PE SDR 11 SPN\"\n"  // both: PE, no suffix
                                 "20,2,0.01,\"a\"\n"
                                 "\"RURTYP\",\"PVC SPN 10\"\n"
                                 "\"RURTYP\",\"PVC-U PN 10\"\n"  // neither
                                 "110,4.2,0.01,\"b\"\n"
                                 "\"RURTYP\",\"pe sdr spn\"\n"  // the tests are case-sensitive
                                 "\"END\"\n");
    EXPECT_EQ(
        c.entries,
        QStringList({QStringLiteral("PE   - PE SDR 11 SPN "), QStringLiteral("PVC - PVC SPN 10  (uszcz. trójw.) "),
                     QStringLiteral("PVC - PVC-U PN 10 "), QStringLiteral("PVC - pe sdr spn ")}));
    EXPECT_EQ(c.rtab[0].Typ.str(), QStringLiteral("PE SDR 11 SPN"));
    EXPECT_EQ(c.rtab[1].Typ.str(), QStringLiteral("PVC-U PN 10"));
    // The SPN series right before another series line has no records.
    const SeriesRecords spn = FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(c.entries[1]), u',');
    // SeriesNameFromEntry recovers the suffixed form from entry 1, and no record carries that Typ.
    EXPECT_TRUE(spn.records.empty());
    EXPECT_EQ(spn.diameters, QStringList{texts::kAnyDiameter});
}

TEST(Catalogue, SeriesLineInItsUnusualForms)
{
    // Anything with RURTYP; the comma and one character are skipped, the name
    // runs to the next quote.
    const CatalogueLoad c = Load("xRURTYPx,\"Seria A\" trailing\nRURTYP,XSeria B\"\n\"END\"\n");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.entries, QStringList({QStringLiteral("PVC - Seria A "), QStringLiteral("PVC - Seria B ")}));
}

TEST(Catalogue, RecordsAboveTheFirstSeriesHaveNoType)
{
    // A record before any series line is loaded with an empty Typ. Entries count only series
    // lines, so two records give one entry.
    const CatalogueLoad c = Load("25,2.3,0.01,\"x\"\n\"RURTYP\",\"A\"\n32,2,0.01,\"y\"\n\"END\"\n");
    ASSERT_EQ(c.rtab_max, 1);
    EXPECT_TRUE(c.rtab[0].Typ.isEmpty());
    EXPECT_EQ(c.entries.size(), 1);
    // FindSeries with an empty name gathers exactly such untyped records: here index 0, with
    // diameter 25 behind the any-diameter choice.
    const SeriesRecords none = FindSeries(c.rtab, c.rtab_max, QString(), u',');
    EXPECT_EQ(none.records, std::vector<int>({0}));
    EXPECT_EQ(none.diameters, QStringList({texts::kAnyDiameter, QStringLiteral("25")}));
}

TEST(Catalogue, LongNamesAreCutTo50InRecordsOnly)
{
    // 40 N's plus " SPN" is 44 characters. The 17-character trójw. suffix makes 61, which the
    // record's Typ cuts to its first 50 while the list entry keeps all 61.
    const QString name = QString(40, u'N') + QStringLiteral(" SPN");  // 44 + 17 > 50
    const CatalogueLoad c =
        Load("\"RURTYP\",\"" + name.toStdString() + "\"\n1,0.1,0.01,\"" + std::string(80, 'K') + "\"\n\"END\"\n");
    ASSERT_EQ(c.rtab_max, 0);
    EXPECT_EQ(c.rtab[0].Typ.str().size(), 50);
    EXPECT_EQ(c.rtab[0].Typ.str(), (name + texts::kSuffixSPN).left(50));
    // The 80-character catalogue number is cut to 50 in the same way.
    EXPECT_EQ(c.rtab[0].Nrkat.str(), QString(50, u'K'));
    EXPECT_EQ(c.entries[0], QStringLiteral("PVC - ") + name + texts::kSuffixSPN + u' ');
    // The list entry matches none of its records.
    EXPECT_TRUE(FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(c.entries[0]), u',').records.empty());
}

TEST(Catalogue, DecodesWindows1250)
{
    // Bytes are decoded as Windows-1250. The plain c is written as \x63 so that it is not
    // swallowed into the preceding \xB9 hex escape.
    const CatalogueLoad c = Load("\"RURTYP\",\"Rury ci\x9Cnieniowe \xB3\xB9\x63zone\"\n"
                                 "32,2,0.01,\"\xAF\x81\"\n\"END\"\n");
    EXPECT_EQ(c.entries[0], QStringLiteral("PVC - Rury ciśnieniowe łączone "));
    // 0x81 has no character in that code page. It becomes U+FFFD in the stored catalogue number
    // instead of stopping the load.
    EXPECT_EQ(c.rtab[0].Nrkat.str(), QStringLiteral("Ż\uFFFD"));
}

TEST(Catalogue, WholeNumbersAndBlanksInFields)
{
    // Number fields may carry blanks around them, and the outer diameter may be a whole number.
    // Anything after the catalogue number's closing quote is ignored.
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\n110, 4.2 ,0.01 ,\"x\" rest ignored\n\"END\"\n");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.rtab[0].Dz, 110);
    // 110 - 2*4.2 = 101.6.
    EXPECT_DOUBLE_EQ(c.rtab[0].Dw, 101.6);
}

// One row of the error table: the input bytes, the 1-based line the loader must stop at, the exact
// reason text and how many records must survive. The instantiation's name generator turns name
// into the test's suffix.
struct BadLine {
    const char *name;
    std::string bytes;
    int line;
    QString reason;
    int kept;  // records loaded before the faulty line
};

class CatalogueErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(CatalogueErrorTest, StopsAtTheLineAndNamesIt)
{
    const BadLine &b = GetParam();
    const CatalogueLoad c = Load(b.bytes);
    // Every row must end in an error. So the END line in TwoPoints is never reached, and
    // endLineSeen stays false.
    ASSERT_TRUE(c.error.has_value());
    EXPECT_EQ(c.error->line, b.line);
    EXPECT_EQ(c.error->reason, b.reason);
    // Records above the faulty line stay loaded, so rtab_max is kept - 1. A kept of 0 gives -1.
    EXPECT_EQ(c.rtab_max, b.kept - 1);
    EXPECT_FALSE(c.endLineSeen);
    // Whatever the reason, the user message opens with the file name and the line number.
    EXPECT_TRUE(c.userMessage(kCatalogueFileName)
                    .startsWith(QStringLiteral("Błąd w zbiorze \"pipe_wod.dat\", wiersz %1: ").arg(b.line)))
        << c.userMessage(kCatalogueFileName).toStdString();
    // The stored line text stays within 81 characters however long the faulty line is.
    EXPECT_LE(c.error->text.size(), 81);
}

const std::string kHead = "\"RURTYP\",\"A\"\r\n32,2.0,0.01,\"ok\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueErrorTest,
    ::testing::Values(
        BadLine{"TwoPoints", kHead + "40,2.4.1,0.01,\"x\"\r\n\"END\"\r\n", 3,
                QStringLiteral("nieprawidłowa liczba „2.4.1”"), 1},
        BadLine{"EmptyField", kHead + ",2,0.01,\"x\"\r\n", 3, QStringLiteral("nieprawidłowa liczba „”"), 1},
        BadLine{"CommaNumber", kHead + "40,2;4,0.01,\"x\"\r\n", 3, QStringLiteral("nieprawidłowa liczba „2;4”"), 1},
        BadLine{"TwoFields", kHead + "40,2.4\r\n", 3, texts::kCatTooFewFields, 1},
        BadLine{"NoComma", kHead + "garbage\r\n", 3, texts::kCatTooFewFields, 1},
        BadLine{"NoOpeningQuoteChar", kHead + "40,2.4,0.01,\r\n", 3, texts::kCatNrkatUnquoted, 1},
        BadLine{"NoClosingQuote", kHead + "40,2.4,0.01,\"x\r\n", 3, texts::kCatNrkatUnquoted, 1},
        BadLine{"SeriesNoComma", kHead + "\"RURTYP\" \"B\"\r\n", 3, texts::kCatSeriesNoComma, 1},
        BadLine{"SeriesNoQuote", kHead + "\"RURTYP\",\"B\r\n", 3, texts::kCatSeriesUnquoted, 1},
        BadLine{"SeriesCommaLast", kHead + "\"RURTYP\",\r\n", 3, texts::kCatSeriesUnquoted, 1},
        BadLine{"NulByte", kHead + std::string("40,2\0.4,0.01,\"x\"\r\n", 18), 3,
                QStringLiteral("niedozwolony znak sterujący (kod 0)"), 1},
        BadLine{"NulInEndLine", kHead + std::string("\"END\"\0\r\n", 8), 3,
                QStringLiteral("niedozwolony znak sterujący (kod 0)"), 1},
        BadLine{"CarriageReturnsOnly", "\"RURTYP\",\"A\"\r32,2,0.01,\"x\"\r\"END\"\r", 1,
                QStringLiteral("niedozwolony znak sterujący (kod 13)"), 0},
        BadLine{"Overflow", kHead + "1e999,2,0.01,\"x\"\r\n", 3, QStringLiteral("nieprawidłowa liczba „1e999”"), 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Catalogue, ErrorMessageInFull)
{
    // The full message has three parts: the line and reason, the line's own text in quotes, and
    // how many records were kept above it.
    const CatalogueLoad c = Load(kHead + "40,2.4.1,0.01,\"x\"\r\n\"END\"\r\n");
    EXPECT_EQ(c.userMessage(kCatalogueFileName),
              QStringLiteral("Błąd w zbiorze \"pipe_wod.dat\", wiersz 3: nieprawidłowa liczba „2.4.1”.\n"
                             "Treść wiersza: „40,2.4.1,0.01,\"x\"”\n"
                             "Wczytano tylko rury z wierszy powyżej (liczba rur: 1)."));
    // A catalogue found elsewhere is named by the path it was read from.
    EXPECT_TRUE(c.userMessage(QStringLiteral("/usr/share/korvena/pipe_wod.dat"))
                    .startsWith(QStringLiteral("Błąd w zbiorze \"/usr/share/korvena/pipe_wod.dat\", wiersz 3: ")));
    // The entries and records before the line are kept and consistent.
    EXPECT_EQ(c.entries.size(), 1);
    // Series A still finds its one record at index 0, so the partial load stays usable.
    EXPECT_EQ(FindSeries(c.rtab, c.rtab_max, QStringLiteral("A"), u',').records, std::vector<int>({0}));
}

TEST(Catalogue, EmptyAndBlankLinesArePassedOverQuietly)
{
    const CatalogueLoad c = Load("\r\n\"RURTYP\",\"A\"\r\n\r\n   \r\n\t\n32,2,0.01,\"x\"\n\n\"END\"\n");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.rtab_max, 0);
    EXPECT_TRUE(c.userMessage(kCatalogueFileName).isEmpty());
    EXPECT_EQ(c.skipped.size(), 5u);
    EXPECT_EQ(c.skipped[0].reason, texts::kCatBlankLine);
}

TEST(Catalogue, NoEndLine)
{
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\r\n32,2,0.01,\"x\"\r\n40,2.4,0.01,\"y\"\r\n");
    EXPECT_FALSE(c.error);
    EXPECT_FALSE(c.endLineSeen);
    // Without END the records are still kept. lastLine is the last line read, 3, and it fills the
    // second argument of the no-END message.
    EXPECT_EQ(c.rtab_max, 1);
    EXPECT_EQ(c.lastLine, 3);
    EXPECT_EQ(c.userMessage(kCatalogueFileName), texts::kCatNoEndLine.arg(kCatalogueFileName, QStringLiteral("3")));
}

TEST(Catalogue, EmptyFile)
{
    // An empty file gives no records, no END and its own message naming the file.
    const CatalogueLoad c = Load("");
    EXPECT_EQ(c.rtab_max, -1);
    EXPECT_FALSE(c.endLineSeen);
    EXPECT_EQ(c.userMessage(kCatalogueFileName), texts::kCatEmpty.arg(kCatalogueFileName));
}

TEST(Catalogue, MoreThan401DataLines)
{
    // One series line and 1000 records. The table holds 401, indices 0 to 400, so the remaining
    // 1000 - 401 = 599 record lines are counted as dropped.
    std::string bytes = "\"RURTYP\",\"A\"\r\n";
    for (int n = 1; n <= 1000; ++n)
        bytes += std::to_string(n) + ",0.1,0.01,\"K" + std::to_string(n) + "\"\r\n";
    bytes += "\"END\"\r\n";
    const CatalogueLoad c = Load(bytes);
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.rtab_max, 400);
    EXPECT_EQ(c.droppedRecords, 599);
    // The kept records are the first 401 in file order, so the last one has Dz 401 and catalogue
    // number K401.
    EXPECT_EQ(c.rtab[400].Dz, 401);
    EXPECT_EQ(c.rtab[400].Nrkat.str(), QStringLiteral("K401"));
    EXPECT_EQ(c.userMessage(kCatalogueFileName),
              QStringLiteral("Zbiór \"pipe_wod.dat\" zawiera więcej rur, niż mieści tabela (401). "
                             "Liczba pominiętych wierszy danych: 599."));
    EXPECT_EQ(FindSeries(c.rtab, c.rtab_max, QStringLiteral("A"), u',').records.size(), 401u);
}

TEST(Catalogue, DroppedLinesAreStillChecked)
{
    std::string bytes = "\"RURTYP\",\"A\"\n";
    for (int n = 1; n <= 402; ++n)
        bytes += "1,0.1,0.01,\"k\"\n";
    bytes += "1,0.1.1,0.01,\"k\"\n";
    const CatalogueLoad c = Load(bytes);
    ASSERT_TRUE(c.error);
    EXPECT_EQ(c.error->line, 404);
    EXPECT_EQ(c.rtab_max, 400);
    EXPECT_EQ(c.droppedRecords, 1);
    EXPECT_TRUE(c.userMessage(kCatalogueFileName).contains(QStringLiteral("Liczba pominiętych wierszy danych: 1.")));
}

TEST(Catalogue, TenMegabyteLines)
{
    // The whole test is timed. Each load goes over about 10 million bytes, and all of them
    // together must finish within 10 seconds.
    const auto start = std::chrono::steady_clock::now();
    const std::string huge(10'000'000, 'K');
    // A huge catalogue number: cut to 50.
    CatalogueLoad c = Load("\"RURTYP\",\"A\"\n32,2,0.01,\"" + huge + "\"\n\"END\"\n");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.rtab[0].Nrkat.str(), QString(50, u'K'));
    // A huge number field: an error whose texts are cut.
    c = Load("\"RURTYP\",\"A\"\n" + std::string(10'000'000, '1') + ",2,0.01,\"x\"\n\"END\"\n");
    ASSERT_TRUE(c.error);
    EXPECT_EQ(c.error->line, 2);
    EXPECT_LT(c.error->reason.size(), 80);
    EXPECT_LT(c.userMessage(kCatalogueFileName).size(), 400);
    // A huge line of no kind.
    c = Load(huge + "\n");
    ASSERT_TRUE(c.error);
    EXPECT_EQ(c.error->reason, texts::kCatTooFewFields);
    // A huge blank line and a huge ignored END line.
    c = Load(std::string(10'000'000, ' ') + "\n" + huge + "END\n\"END\"\n");
    EXPECT_FALSE(c.error);
    EXPECT_TRUE(c.endLineSeen);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
}

TEST(Catalogue, BinaryGarbageNeverCrashes)
{
    // The fixed seed makes all 200 rounds reproducible. Each byte is the top 8 bits of a 64-bit
    // linear congruential step.
    uint64_t state = 42;
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // Lengths run from 1 to 3000: (round * 37) % 3000, plus 1.
        const int length = 1 + round * 37 % 3000;
        for (int k = 0; k < length; ++k) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            bytes.push_back(static_cast<char>(state >> 56));
        }
        const CatalogueLoad c = Load(bytes);
        // Whatever the bytes, rtab_max stays between -1 and 400. Any error names a line from 1 up
        // and comes with a non-empty message.
        EXPECT_LE(c.rtab_max, 400);
        EXPECT_GE(c.rtab_max, -1);
        if (c.error) {
            EXPECT_GE(c.error->line, 1);
            EXPECT_FALSE(c.userMessage(kCatalogueFileName).isEmpty());
        }
    }
}

TEST(Catalogue, TwoSeriesWithTheSameName)
{
    // Series A appears twice, with B in between. FindSeries matches by name rather than by block,
    // so records from both A blocks come back.
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\n32,2,0.01,\"a32\"\n40,2,0.01,\"a40\"\n"
                                 "\"RURTYP\",\"B\"\n50,2,0.01,\"b50\"\n"
                                 "\"RURTYP\",\"A\"\n63,2,0.01,\"a63\"\n\"END\"\n");
    const SeriesRecords a = FindSeries(c.rtab, c.rtab_max, QStringLiteral("A"), u',');
    // Entry n stands for records[n-1]; B's record in between is not among them.
    EXPECT_EQ(a.records, std::vector<int>({0, 1, 3}));
    EXPECT_EQ(a.diameters,
              QStringList({texts::kAnyDiameter, QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("63")}));
}

TEST(SeriesLists, EntryTextTypAndNameFromEntry)
{
    // An entry is the prefix, the name with any suffix, and a trailing blank. An empty name still
    // gives "PVC -  ".
    EXPECT_EQ(SeriesEntryText(QStringLiteral("PE 100 SDR 11")), QStringLiteral("PE   - PE 100 SDR 11 "));
    EXPECT_EQ(SeriesEntryText(QStringLiteral("X SPN")), QStringLiteral("PVC - X SPN  (uszcz. trójw.) "));
    EXPECT_EQ(SeriesEntryText(QString()), QStringLiteral("PVC -  "));
    // The three cases show the suffix added for upper-case SPN alone, but not when SDR is also
    // present or when Spn is in mixed case.
    EXPECT_EQ(SeriesType(QStringLiteral("X SPN")), QStringLiteral("X SPN  (uszcz. trójw.)"));
    EXPECT_EQ(SeriesType(QStringLiteral("SDR SPN")), QStringLiteral("SDR SPN"));
    EXPECT_EQ(SeriesType(QStringLiteral("Spn")), QStringLiteral("Spn"));

    // Round trip: for each name, SeriesNameFromEntry of its entry returns SeriesType of the name,
    // the form stored in records. This holds even for hyphenated and empty names.
    for (const QString &name : {QStringLiteral("PE 100 SDR 11"), QStringLiteral("PVC-U SPN 10"),
                                QStringLiteral("A-B-C"), QString(), QStringLiteral("x")}) {
        EXPECT_EQ(SeriesNameFromEntry(SeriesEntryText(name)), SeriesType(name)) << name.toStdString();
    }
    // Entries too short to hold anything after the hyphen give an empty name.
    EXPECT_EQ(SeriesNameFromEntry(QString()), QString());
    EXPECT_EQ(SeriesNameFromEntry(QStringLiteral("PE   -")), QString());
    EXPECT_EQ(SeriesNameFromEntry(QStringLiteral("PE   - ")), QString());
    // With no hyphen, the name runs from the second character to the one before the last.
    EXPECT_EQ(SeriesNameFromEntry(QStringLiteral("abcd")), QStringLiteral("bc"));  // no hyphen: Pos = 0
}

TEST(SeriesLists, DiametersInTheGeneralFormat)
{
    // Three records, with 110 appearing twice and a fractional 12.5 in between.
    const CatalogueLoad c = Load("\"RURTYP\",\"A\"\n110,4.2,0.01,\"a\"\n12.5,1,0.01,\"b\"\n"
                                 "110,4.2,0.01,\"c\"\n\"END\"\n");
    const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, QStringLiteral("A"), u',');
    // Diameters keep file order and duplicates and use the given decimal separator: a comma gives
    // 12,5 and a point gives 12.5.
    EXPECT_EQ(s.diameters,
              QStringList({texts::kAnyDiameter, QStringLiteral("110"), QStringLiteral("12,5"), QStringLiteral("110")}));
    EXPECT_EQ(FindSeries(c.rtab, c.rtab_max, QStringLiteral("A"), u'.').diameters[2], QStringLiteral("12.5"));
    // rtab_max beyond the table is not trusted.
    EXPECT_EQ(FindSeries(c.rtab, 100000, QStringLiteral("A"), u',').records.size(), 3u);
}

TEST(SampleCatalogue, DataPipeWodDat)
{
    // KORVENA_SOURCE_DIR is a string macro joined to the path by literal concatenation. The test
    // stops at once if the file cannot be opened.
    QFile file(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // Windows-made: every line ends with CR LF, the last one too.
    ASSERT_TRUE(bytes.endsWith("\"END\"\r\n"));
    // Scans every byte, so any LF not preceded by CR fails and reports its offset.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }

    const CatalogueLoad c = ParseCatalogue(bytes);
    EXPECT_FALSE(c.error) << c.userMessage(kCatalogueFileName).toStdString();
    EXPECT_TRUE(c.endLineSeen);
    EXPECT_TRUE(c.userMessage(kCatalogueFileName).isEmpty());
    // The sample has no blank or ignored lines at all.
    EXPECT_TRUE(c.skipped.empty());
    ASSERT_GE(c.entries.size(), 5);
    EXPECT_EQ(c.entries[0], QStringLiteral("PE   - PE 100 SDR 11 PN 16 "));
    EXPECT_EQ(c.entries[1], QStringLiteral("PE   - PE 100 SDR 17 PN 10 "));
    EXPECT_EQ(c.entries[2], QStringLiteral("PVC - PVC-U PN 10 ciśnieniowe klejone "));
    EXPECT_EQ(c.entries[3], QStringLiteral("PVC - PVC-U SPN 10  (uszcz. trójw.) "));
    EXPECT_EQ(c.entries[4], QStringLiteral("PVC - PVC-U SPN 16  (uszcz. trójw.) "));

    // Every record belongs to exactly one listed series, each has records,
    // and the records of a series stand together.
    QSet<int> seen;
    // For each entry, the series must have records, and their indices must form one unbroken run:
    // last - first + 1 equals the count. No index may appear under two entries.
    for (const QString &entry : c.entries) {
        const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(entry), u',');
        ASSERT_FALSE(s.records.empty()) << entry.toStdString();
        EXPECT_EQ(s.records.back() - s.records.front() + 1, static_cast<int>(s.records.size()));
        for (int n : s.records) {
            EXPECT_FALSE(seen.contains(n));
            seen.insert(n);
            EXPECT_GT(c.rtab[n].Dw, 0);
            EXPECT_EQ(c.rtab[n].k, 0.01);
            EXPECT_TRUE(c.rtab[n].Nrkat.str().startsWith(QStringLiteral("STR-")));
        }
    }
    // With duplicates already ruled out, covering rtab_max + 1 indices means every loaded record
    // belongs to a listed series.
    EXPECT_EQ(seen.size(), c.rtab_max + 1);

    // A few records against EN 12201-2 and EN ISO 1452-2.
    const Rura &first = c.rtab[0];
    EXPECT_EQ(first.Dz, 20);
    EXPECT_EQ(first.Grub, 2.0);
    // 20 - 2*2.0 = 16.
    EXPECT_DOUBLE_EQ(first.Dw, 16);
    EXPECT_EQ(first.Nrkat.str(), QStringLiteral("STR-PE11-020"));
    // Linear search by catalogue number that returns nullptr when nothing matches. The ASSERT_TRUE
    // after each call catches that case.
    auto find = [&](const QString &catalogueNumber) -> const Rura * {
        for (int n = 0; n <= c.rtab_max; ++n) {
            if (c.rtab[n].Nrkat.str() == catalogueNumber)
                return &c.rtab[n];
        }
        return nullptr;
    };
    const Rura *pe11_110 = find(QStringLiteral("STR-PE11-110"));
    ASSERT_TRUE(pe11_110);
    EXPECT_EQ(pe11_110->Grub, 10.0);
    const Rura *pe17_630 = find(QStringLiteral("STR-PE17-630"));
    ASSERT_TRUE(pe17_630);
    EXPECT_EQ(pe17_630->Grub, 37.4);
    const Rura *pvc10_110 = find(QStringLiteral("STR-PVK10-110"));
    ASSERT_TRUE(pvc10_110);
    EXPECT_EQ(pvc10_110->Grub, 4.2);
    const Rura *spn16_160 = find(QStringLiteral("STR-PVS16-160"));
    ASSERT_TRUE(spn16_160);
    EXPECT_EQ(spn16_160->Grub, 9.5);
    // The stored Typ carries the trójw. suffix added to the SPN name.
    EXPECT_EQ(spn16_160->Typ.str(), QStringLiteral("PVC-U SPN 16  (uszcz. trójw.)"));
}

}  // namespace
}  // namespace korvena
