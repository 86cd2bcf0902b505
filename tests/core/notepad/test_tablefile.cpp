// The results table read back: what the export wrote comes back as the same
// entries, and a file that is not such a table is refused at its first
// faulty line.
#include "core/notepad/tablefile.h"

#include "core/text/codepage.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvena {
namespace {

// The six result fields come as one string split at '|', so "|||||" gives six empty ones; with the
// six leading fields that makes the twelve EntryFromFields takes.
Fcis Entry(const QString &name, const QString &series, const QString &diameter, const QString &loss,
           const QString &results = QStringLiteral("PE-040|40/32,6|3,78|0,378|0,899|0,01"))
{
    return EntryFromFields(QStringList{name, series, diameter, QStringLiteral("100"), QStringLiteral("0,75"), loss} +
                           results.split(u'|'));
}

struct Notepad {
    const char *name;
    std::vector<Fcis> entries;
};

// Lets gtest name the case in messages instead of dumping its bytes.
void PrintTo(const Notepad &n, std::ostream *os)
{
    *os << n.name;
}

// Fills the table to kTcSize entries: odd ones search any diameter with loss 5, even ones have
// diameter 32 and no loss, so both layouts repeat.
std::vector<Fcis> Twenty()
{
    std::vector<Fcis> all;
    for (int n = 1; n <= kTcSize; ++n)
        all.push_back(Entry(QStringLiteral("Odcinek nr %1").arg(n), QStringLiteral("PE   - PE 100 SDR 11 "),
                            n % 2 ? QStringLiteral("dowolna") : QStringLiteral("32"),
                            n % 2 ? QStringLiteral("5") : QString()));
    return all;
}

class TableRoundTrip : public testing::TestWithParam<Notepad> {};

// Export, read back, export again: the same bytes, the same entries, the
// same notepad text as storing them one by one wrote.
TEST_P(TableRoundTrip, ReadsBackWhatTheExportWrote)
{
    const std::vector<Fcis> &entries = GetParam().entries;
    // TableBytes is the export; its output feeds ParseTable and is also the expected result of the
    // second export.
    const QByteArray bytes = TableBytes(entries);
    const TableRead read = ParseTable(bytes);
    // On failure, the line number and the reason are printed, so a broken case points at its row.
    ASSERT_TRUE(read) << read.failure().line << ": " << read.error().toStdString();
    ASSERT_EQ(read->size(), entries.size());
    // Entries are compared through EntryFields, the list EntryFromFields takes, so a lost or
    // altered field shows with its entry number.
    for (std::size_t n = 0; n < entries.size(); ++n)
        EXPECT_EQ(EntryFields((*read)[n]), EntryFields(entries[n])) << "entry " << n + 1;
    // Exporting what was read must give the original bytes exactly, encoding and line ends
    // included.
    EXPECT_EQ(TableBytes(*read), bytes);

    // Rebuilds the text as storing would: the any-diameter flag is set when the diameter is
    // kAnyDiameter and the loss flag when strata_max is non-empty, so NotepadText must derive the
    // same flags.
    QStringList stored = NotepadHeader();
    for (const Fcis &w : entries)
        stored << EntryBlock(w, w.srednica.str() == texts::kAnyDiameter, !w.strata_max.isEmpty());
    EXPECT_EQ(NotepadText(*read), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Notepads, TableRoundTrip,
    testing::Values(
        Notepad{"PolishLetters",
                {Entry(QStringLiteral("Łódź – pion ŻÓŁW"), QStringLiteral("PVC - PVC-U SPN 10  (uszcz. trójw.) "),
                       QStringLiteral("110"), QString(), QStringLiteral("PVC-110|110/103,6|0,123|0,012|0,09|0,01"))}},
        Notepad{"EmptyFields",
                {Entry(QString(), QStringLiteral("PE   - PE 100 SDR 11 "), QStringLiteral("dowolna"),
                       QStringLiteral("5"), QStringLiteral("|||||")),
                 Entry(QStringLiteral("bez nazwy"), QString(), QString(), QString(), QStringLiteral("|||||"))}},
        Notepad{"SearchAndDefiniteDiameter",
                {Entry(QStringLiteral("Szukanie"), QStringLiteral("PE   - PE 100 SDR 11 "), QStringLiteral("dowolna"),
                       QStringLiteral("5")),
                 Entry(QStringLiteral("Średnica 32"), QStringLiteral("PE   - PE 100 SDR 11 "), QStringLiteral("32"),
                       QString()),
                 Entry(QStringLiteral("Średnica i hm"), QStringLiteral("PE   - PE 100 SDR 11 "), QStringLiteral("12,5"),
                       QStringLiteral("300"))}},
        Notepad{"FullCapacities",
                {Entry(QString(15, u'ś'), QString(50, u'x'), QString(10, u'9'), QString(6, u'1'),
                       QStringLiteral("%1|%2|1,2E-5|-1,5E5|99,999|0,0001").arg(QString(50, u'N'), QString(15, u'/')))}},
        Notepad{"TwentyEntries", Twenty()}),
    [](const testing::TestParamInfo<Notepad> &info) { return std::string(info.param.name); });

// Line ends as an editor may leave them: LF alone, no end after the last
// line, empty lines after the table.
TEST(TableRead, TakesOtherLineEndsAndTrailingEmptyLines)
{
    // The canonical export, ended with CRLF; each variant below must parse and export again to
    // exactly these bytes.
    const QByteArray crlf = TableBytes(std::vector<Fcis>{Entry("A", "PE", "dowolna", "5"), Entry("B", "PE", "32", "")});
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    // The variants are LF alone, no end after the last row, two empty CRLF lines after the table,
    // and LF with one more empty line.
    for (const QByteArray &bytes : {lf, crlf.chopped(2), crlf + "\r\n\r\n", lf + "\n"}) {
        const TableRead read = ParseTable(bytes);
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(TableBytes(*read), crlf);
    }
}

struct Refusal {
    const char *name;
    QByteArray bytes;
    int line;
    QString reason;
};

void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.name;
}

QByteArray Header()
{
    return cp1250::encode(TableHeader()) + "\r\n";
}

/// A row whose section name is written as given, however long.
QByteArray Row(const QString &name = QStringLiteral("Pion"))
{
    // Twelve fields in the search layout; the name is neither checked nor shortened, so overlong
    // names and names holding ';' reach the parser.
    return cp1250::encode(name + QStringLiteral(";PE;dowolna;100;0,75;5;PE-040;40/32,6;3,78;0,378;0,899;0,01")) +
        "\r\n";
}

QByteArray Rows(int count)
{
    QByteArray bytes;
    for (int n = 0; n < count; ++n)
        bytes += Row();
    return bytes;
}

class TableRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TableRefusal, NamesTheFirstFaultyLineAndReadsNothing)
{
    const Refusal &r = GetParam();
    // The reader stops at the first faulty line, and a failure carries that line's number.
    const TableRead read = ParseTable(r.bytes);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure().line, r.line);
    EXPECT_EQ(read.error(), r.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableRefusal,
    testing::Values(
        Refusal{"EmptyFile", "", 1, texts::kTableNotHeader},
        Refusal{"Catalogue", "\"RURTYP\",\"PE 100 SDR 11\"\r\n20,1.9,0.01,\"PE-020\"\r\n", 1, texts::kTableNotHeader},
        Refusal{"HeaderInUtf8", TableHeader().toUtf8() + "\r\n" + Row(), 1, texts::kTableNotHeader},
        Refusal{"HeaderWithTrailingSeparator", cp1250::encode(TableHeader()) + ";\r\n", 1, texts::kTableNotHeader},
        // A table without rows would empty the notepad it replaces.
        Refusal{"HeaderOnly", Header(), 1, texts::kTableNoRows},
        Refusal{"HeaderAndEmptyLines", Header() + "\r\n\n\r\n", 1, texts::kTableNoRows},
        // Lines ended the old Mac way are one line to the reader: it says so.
        Refusal{"CarriageReturnsOnly", QByteArray(Header() + Row() + Row()).replace("\r\n", "\r"), 1,
                texts::kTableCrOnly},
        Refusal{"TwentyOneRows", Header() + Rows(21), 22, texts::kTableTooManyRows},
        Refusal{"SemicolonInSectionName", Header() + Row() + Row("Pion;2"), 3,
                texts::kTableTooManyFields.arg(kFcisFields)},
        Refusal{"ElevenFields", Header() + cp1250::encode(QStringList(11, "x").join(';')) + "\r\n", 2,
                texts::kTableTooFewFields.arg(kFcisFields)},
        Refusal{"EmptyLineBetweenRows", Header() + "\r\n" + Row(), 2, texts::kTableTooFewFields.arg(kFcisFields)},
        Refusal{"SectionNameOf16", Header() + Row("Odcinek nr 1 abc"), 2,
                texts::kTableFieldTooLong.arg("Odcinek", "16", "15", "Odcinek nr 1 abc")},
        Refusal{"LengthOf7", Header() + cp1250::encode(QStringLiteral("A;PE;dowolna;1000,05;1;5;N;D;1;1;1;1")) + "\r\n",
                2, texts::kTableFieldTooLong.arg(QStringLiteral("DŁugość"), "7", "6", "1000,05")},
        // Capacities count characters of the code page: 15 Polish letters fit,
        // 16 do not, whatever UTF-8 would make of them.
        Refusal{"PolishNameOf16", Header() + Row(QString(15, u'ż')) + Row(QString(16, u'ż')), 3,
                texts::kTableFieldTooLong.arg("Odcinek", "16", "15", QString(16, u'ż'))},
        // A field far too long is quoted only in part.
        Refusal{"NameOf300", Header() + Row(QString(300, u'a')), 2,
                texts::kTableFieldTooLong.arg("Odcinek", "300", "15", QString(60, u'a') + QChar(0x2026))},
        Refusal{"NulByte", Header() + "A" + QByteArray(1, '\0') + ";PE;dowolna;1;1;5;N;D;1;1;1;1\r\n", 2,
                texts::kCatControlChar.arg(0)},
        Refusal{"LoneCarriageReturn", Header() + "A\rB;PE;dowolna;1;1;5;N;D;1;1;1;1\r\n", 2,
                texts::kCatControlChar.arg(13)},
        Refusal{"UndefinedByte", Header() + "A\x98;PE;dowolna;1;1;5;N;D;1;1;1;1\r\n", 2,
                texts::kTableNotCodePage.arg("0x98")}),
    [](const testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena
