// A row sized on its bytes writes what the window's rules on its decoded
// texts give: the same table line, the same verdict, the same messages, with
// a decimal point and a decimal comma.
#include "core/catalogue/catalogue.h"
#include "core/notepad/notepad.h"
#include "core/sizing/batchrow.h"
#include "core/sizing/section.h"
#include "core/sizing/seriesindex.h"
#include "core/text/codepage.h"
#include "support/batchtable.h"

#include <gtest/gtest.h>

namespace korvena {
namespace {

/// What SizeSection makes of a line's first six fields, split on its text.
struct Expected {
    // The bytes AppendTableLineBytes writes for the entry, compared against what the sizer
    // appends.
    QByteArray line;
    bool stored = false;
    QStringList messages;
    Fcis entry;
};

// The reference path drops one trailing CR, decodes the line from cp1250, splits it on ';', pads
// it to six fields, and passes fields 1 to 5 first with the name, field 0, last. Fields past the
// sixth are never read.
Expected ByTexts(const SeriesIndex &index, QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    QStringList f = cp1250::decode(line).split(u';');
    // Padding gives short rows such as "A;PE 100 SDR 11;110" empty fields rather than missing
    // ones.
    while (f.size() < 6)
        f << QString();
    const SectionOutcome outcome = SizeSection(index, {f[1], f[2], f[3], f[4], f[5], f[0]});
    Expected out;
    out.entry = outcome.entry();
    AppendTableLineBytes(out.line, out.entry);
    out.stored = outcome.stored;
    out.messages = outcome.messages;
    return out;
}

// The row text is encoded to cp1250 bytes, so names such as "Pion Łąkowa" reach the sizer as
// code-page bytes.
QByteArray Row(const QString &text)
{
    return cp1250::encode(text);
}

struct RowCase {
    const char *name;
    QByteArray line;
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

// The series as its list entry shows it, for the case that searches by entry text instead of by
// name.
const QString kEntry = SeriesEntryText(QStringLiteral("PE 100 SDR 11"));

// The last two cases add bytes directly instead of going through Row, so the line carries bytes
// that cp1250::encode would not produce.
const RowCase kRows[] = {
    {"SearchByName", Row("Odcinek 1;PE 100 SDR 11;;100;5;20")},
    {"SearchByListEntry", Row("Odcinek 1;" + kEntry + ";dowolna;100;5;20")},
    {"DecimalComma", Row("Pion Łąkowa;PE 100 SDR 11;;12,5;1,5;7,5")},
    {"CrLf", Row("Odcinek 1;PE 100 SDR 11;;100;5;20\r")},
    {"NameCut", Row("Zasilanie kotłowni B;PE 100 SDR 11;;100;5;20")},
    {"FieldsPastSixIgnored", Row("A;PE 100 SDR 11;;100;5;20;;PE-999;x;y;z")},
    {"LeadingBlanks", Row("A;PE 100 SDR 11;;  100; 5;20")},
    {"ChosenDiameter", Row("A;PE 100 SDR 11;110;100;5;")},
    {"ChosenDiameterNotWhole", Row("A;PVC SPN 10;32.5;100;1;")},
    {"ChosenDiameterWithComma", Row("A;PVC SPN 10;32,5;100;1;")},
    {"ChosenDiameterAsNumber", Row("A;PE 100 SDR 11;110.0;100;5;")},
    {"ChosenDiameterLongLimitKeptCut", Row("A;PE 100 SDR 11;110;100;5;1234567")},
    {"DiameterNotListed", Row("A;PE 100 SDR 11;33;100;5;1234567")},
    {"NoPipeFits", Row("A;PE 100 SDR 11;;100;5;0")},
    {"Over300", Row("A;PE 100 SDR 11;20;100;50;")},
    {"NotFinite", Row("A;PE 100 SDR 11;;1e300;5;20")},
    {"TotalLossCutToItsField", Row("A;PE 100 SDR 11;110;999999;20;")},
    {"TotalLossKeepsItsExponent", Row("A;PE 100 SDR 11;110;999999;30;")},
    {"FlowAtItsTop", Row("A;PE 100 SDR 17;;100;2000;100")},
    {"FlowTooHigh", Row("A;PE 100 SDR 11;;100;2500;20")},
    {"FlowTooLow", Row("A;PE 100 SDR 11;;100;0.5;20")},
    {"Malformed", Row("A;PE 100 SDR 11;;12a;5;20")},
    {"TrailingBlank", Row("A;PE 100 SDR 11;;100 ;5;20")},
    {"LengthTooLong", Row("A;PE 100 SDR 11;;1000000;5;20")},
    {"EmptyLength", Row("A;PE 100 SDR 11;;;5;20")},
    {"EmptyLimitInSearch", Row("A;PE 100 SDR 11;;100;5;")},
    {"EmptyName", Row(";PE 100 SDR 11;;100;5;20")},
    {"ShortRow", Row("A;PE 100 SDR 11;110")},
    {"UnknownSeries", Row("A;Nieznana seria;;100;5;20")},
    {"EmptySeries", Row("A;;;100;5;20")},
    {"ByteOutsideTheCodePage", Row("A;PE 100 SDR 11;;100;5;20") + "\x98"},
    {"ByteOutsideTheCodePageInTheName", "A\x81;PE 100 SDR 11;;100;5;20"},
};

class BatchRowTest : public ::testing::TestWithParam<RowCase> {
protected:
    // The catalogue is parsed once into a function-local static and shared by every row case.
    static const CatalogueLoad &catalogue()
    {
        static const CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
        return c;
    }
};

TEST_P(BatchRowTest, WritesWhatTheWindowsRulesGive)
{
    // Each row is checked with both separators, and the series index is rebuilt for each one.
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(std::string("separator ") + char(separator.unicode()));
        const SeriesIndex index(catalogue(), separator);
        const BatchRowSizer sizer(index);
        const Expected expected = ByTexts(index, GetParam().line);
        // Existing content in out shows that size appends its line and leaves earlier bytes
        // untouched.
        QByteArray out = "earlier rows\r\n";
        const std::optional<BatchRow> row = sizer.size(GetParam().line, false, out);
        ASSERT_TRUE(row);
        EXPECT_EQ(out, "earlier rows\r\n" + expected.line);
        EXPECT_EQ(row->stored, expected.stored);
        EXPECT_EQ(row->messages, expected.messages);
        // The entry is rebuilt from the written bytes and the row, then compared field by field
        // with the reference entry.
        EXPECT_EQ(EntryFields(BatchRowSizer::entry(out, *row)), EntryFields(expected.entry));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BatchRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

// An empty line and a lone CR give no row and write nothing.
TEST(BatchRow, EmptyLineIsNoRow)
{
    const CatalogueLoad catalogue = ParseCatalogue(test::BatchCatalogue());
    const SeriesIndex index(catalogue, u'.');
    const BatchRowSizer sizer(index);
    QByteArray out;
    for (const QByteArray &line : {QByteArray(), QByteArray("\r")})
        EXPECT_FALSE(sizer.size(line, false, out));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
}  // namespace korvena
