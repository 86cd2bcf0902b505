// korvena-cli batch: a notepad exported by the window's own code comes back
// byte for byte, refused rows keep their inputs, and the table prints on as
// many sheets as it needs.
#include "cli/texts.h"
#include "clirun.h"
#include "core/catalogue/catalogue.h"
#include "core/io/textbytes.h"
#include "core/notepad/notepad.h"
#include "core/sizing/calculation.h"
#include "core/sizing/section.h"
#include "core/sizing/validation.h"
#include "core/sizing/water.h"
#include "core/text/codepage.h"
#include "core/texts.h"
#include "support/batchtable.h"
#include "support/colebrook.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace korvena::test {
namespace {

/// One section as the user sets it up in the window: list entries picked by
/// their position, fields typed.
struct SectionCase {
    int seriesEntry;  ///< entry of the series list
    int diameter;     ///< entry of the diameter list, 0 "dowolna"
    QString length, flow, lossLimit, name;
};

/// What the window's Oblicz and Zapis store for the sections, through the
/// same core functions; every section must be storable.
std::vector<Fcis> notepadLines(const std::vector<SectionCase> &sections)
{
    const CatalogueLoad catalogue = ParseCatalogue(kCliCatalogue);
    std::vector<Fcis> entries;
    for (const SectionCase &s : sections) {
        const QString seriesEntry = catalogue.entries[s.seriesEntry];
        const SeriesRecords series =
            FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesNameFromEntry(seriesEntry), QLatin1Char('.'));
        const FieldCheck k = CheckFields({s.length, s.flow, s.lossLimit, s.name, s.diameter == 0});
        EXPECT_TRUE(k) << s.name.toStdString();
        if (!k)
            continue;
        const Calculation o = CalculateSection(catalogue.rtab, series.records, s.diameter, *k, false, QLatin1Char('.'));
        EXPECT_TRUE(o.obliczone) << s.name.toStdString();
        if (!o.obliczone)
            continue;
        entries.push_back(
            NewEntry({s.name, seriesEntry, series.diameters[s.diameter], s.length, s.flow, s.lossLimit}, *o.results));
    }
    return entries;
}

/// More than twenty sections, over both series and both modes, with texts
/// that the store cuts, a decimal comma and Polish letters.
std::vector<SectionCase> projectSections()
{
    std::vector<SectionCase> s{
        {0, 0, "100", "1", "50", "Pion Łąkowa"},
        {0, 4, "1000", "1", "", "Odcinek nr 2"},
        {0, 4, "12,5", "1,5", "7", "Zasilanie kotłowni B"},  // name cut to 15, limit kept as typed
        {1, 0, "250", "12", "20", "Magistrala"},
        {1, 2, "80", "3", "", "Odgałęzienie"},
    };
    for (int q = 1; q <= 19; ++q)
        s.push_back({1, 0, "100", QString::number(q), "20", "Odcinek nr " + QString::number(q + 5)});
    return s;
}

struct TransferCase {
    const char *name;
    bool fromStdin;  ///< IN read from standard input, OUT written to a file
};

class CliBatchRoundTrip : public ::testing::TestWithParam<TransferCase> {};

TEST_P(CliBatchRoundTrip, ExportedNotepadComesBackByteForByte)
{
    const std::vector<Fcis> entries = notepadLines(projectSections());
    ASSERT_GT(entries.size(), 20u);  // there is no twenty-row limit here
    const QByteArray exported = TableBytes(entries);
    WorkDir k;
    k.writeFile("tabela.csv", exported);

    RunResult w;
    QByteArray result;
    if (GetParam().fromStdin) {
        w = k.run({"batch", "-", "-o", "wynik.csv"}, kLocaleC, exported);
        EXPECT_TRUE(w.out.isEmpty());
        result = k.readInput("wynik.csv");
    } else {
        w = k.run({"batch", "tabela.csv"});
        result = w.out;
    }
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(result, exported);
}

INSTANTIATE_TEST_SUITE_P(Transfers, CliBatchRoundTrip,
                         ::testing::Values(TransferCase{"FileToStandardOutput", false},
                                           TransferCase{"StandardInputToFile", true}),
                         [](const ::testing::TestParamInfo<TransferCase> &info) {
                             return std::string(info.param.name);
                         });

QByteArray cp(const QStringList &lines)
{
    return TextBytes(lines);
}

TEST(CliBatch, RefusedRowsKeepTheirInputsAndNameTheirLine)
{
    WorkDir k;
    k.writeFile("in.csv",
                cp({TableHeader(),
                    "Odcinek nr 2;PE 100 SDR 11;40;1000;1",  // short row: the limit is empty
                    "Za długa nazwa odcinka;PE 100 SDR 11;;100;0,5;5", "", "B;PE 100 SDR 11;;1000;1;0",
                    "C;Nieznana seria;32;1;1;1",
                    "D;PE 100 SDR 11;25;1000;1;;PE-999;x;y;z;v;k",  // columns past 6 are not read
                    "E"}) +
                    "F\x98;PE 100 SDR 11;;100;1;50\r\n");  // a byte the code page leaves undefined
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 1);
    // The first row is the window's own stored line for the same inputs.
    EXPECT_EQ(w.out,
              cp({TableHeader(), "Odcinek nr 2;PE   - PE 100 SDR 11 ;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01",
                  "Za długa nazwa ;PE   - PE 100 SDR 11 ;dowolna;100;0,5;5;;;;;;",
                  "B;PE   - PE 100 SDR 11 ;dowolna;1000;1;0;;;;;;", "C;Nieznana seria;32;1;1;1;;;;;;",
                  "D;PE   - PE 100 SDR 11 ;25;1000;1;;;;;;;", "E;;dowolna;;;;;;;;;",
                  "F?;PE 100 SDR 11;dowolna;100;1;50;;;;;;"}));
    EXPECT_EQ(w.err,
              "wiersz 3: Przepływ nie może być mniejszy od 1 [l/s]\n"
              "wiersz 5: Dla podanych parametrów nie można dobrać odpowiedniej rury\n"
              "wiersz 6: W katalogu rur nie ma serii „Nieznana seria” (serie katalogu wypisuje: "
              "korvena-cli catalogue).\n"
              "wiersz 7: Spadek przekracza 300 ‰ zalecana zmiana danych wejściowych\n"
              "wiersz 8: W katalogu rur nie ma serii „” (serie katalogu wypisuje: korvena-cli catalogue).\n"
              "wiersz 9: Tekst „F\uFFFD” zawiera znaki, których nie ma w stronie kodowej Windows-1250.\n");
}

// The notepad keeps L, Q and hm as typed in 6 characters: a longer number
// would be calculated whole and written cut, so its row is refused instead.
// A rough pipe whose friction term lies below where the stepped search
// starts: the unit loss that size and batch write is Colebrook's, within
// 1 %, at the main window's water.
TEST(CliRoughPipe, SizeAndBatchGiveColebrooksLoss)
{
    WorkDir k(kRoughSteelCatalogue);
    for (const double flow : {3.0, 10.0, 20.0}) {
        SCOPED_TRACE(flow);
        const double reference = ReferenceUnitLoss(flow, 100, 1, kReferenceViscosity);
        const QString q = QString::number(flow);
        const RunResult size =
            k.run({"size", "--series", "Stal czarna", "--length", "100", "--flow", q, "--max-loss", "1000"});
        ASSERT_EQ(size.code, 0) << size.err.toStdString();
        const QRegularExpressionMatch loss =
            QRegularExpression(QStringLiteral("Strata jednostkowa : ([0-9.]+) ")).match(QString::fromUtf8(size.out));
        ASSERT_TRUE(loss.hasMatch()) << size.out.toStdString();
        EXPECT_NEAR(loss.captured(1).toDouble(), reference, reference * 0.01);

        k.writeFile("in.csv", cp({TableHeader(), "A;Stal czarna;;100;" + q + ";1000"}));
        const RunResult batch = k.run({"batch", "in.csv"});
        ASSERT_EQ(batch.code, 0) << batch.err.toStdString();
        const QStringList rows = QString::fromLatin1(batch.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), 2);
        const QStringList fields = rows[1].split(u';');
        ASSERT_EQ(fields.size(), 12);
        EXPECT_EQ(fields[8], loss.captured(1));
    }
}

TEST(CliBatch, NumbersLongerThanTheirFieldAreRefusedWithTheirLine)
{
    WorkDir k;
    k.writeFile("in.csv",
                cp({TableHeader(), "A;PE 100 SDR 11;;1250000;1;500", "B;PE 100 SDR 11;;100;3.00001;50",
                    "C;PE 100 SDR 11;;100;1;50.0001", "D;PE 100 SDR 11;;125000;1;9e9999"}));
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 1);
    const QString tooLong =
        QStringLiteral(" zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !\n");
    EXPECT_EQ(w.err,
              "wiersz 2: Pole długości" + tooLong + "wiersz 3: Pole przepływu" + tooLong +
                  "wiersz 4: Pole straty max." + tooLong + "wiersz 5: Pole straty max." + texts::kSuffixMalformed +
                  "\n");
    // No row holds results: none was calculated. A number too long for its
    // field is left out rather than cut into another one ("125000" for
    // 1250000), which a later run of the output would size.
    const QStringList rows = QString::fromLatin1(w.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5) << w.out.toStdString();
    const QStringList numbers[] = {{"", "1", "500"}, {"100", "", "50"}, {"100", "1", ""}, {"125000", "1", "9e9999"}};
    for (int r = 0; r < 4; ++r) {
        const QStringList fields = rows[r + 1].split(u';');
        ASSERT_EQ(fields.size(), 12) << rows[r + 1].toStdString();
        EXPECT_EQ(fields.mid(3, 3), numbers[r]) << rows[r + 1].toStdString();
        EXPECT_EQ(fields.mid(6), QStringList(6, QString())) << rows[r + 1].toStdString();
    }
}

TEST(CliBatch, MissingInputIsNamed)
{
    WorkDir k;
    const RunResult w = k.run({"batch", "brak.csv"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, "korvena-cli: Brak zbioru \"brak.csv\"\n");
    EXPECT_TRUE(w.out.isEmpty());
}

TEST(CliBatch, HeaderOnlyGivesTheHeaderAndSucceeds)
{
    WorkDir k;
    k.writeFile("in.csv", cp({TableHeader()}));
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(w.out, cp({TableHeader()}));
}

/// A table of `n` storable rows.
QByteArray tableOfRows(int n)
{
    QStringList lines{TableHeader()};
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Odcinek nr %1;PVC SPN 10;;100;%2;20").arg(i).arg(1 + i % 20);
    return cp(lines);
}

QString tool(const char *name)
{
    for (const char *dir : {"/usr/bin/", "/usr/local/bin/"}) {
        const QString path = QString::fromLatin1(dir) + QLatin1String(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct SheetCount {
    int rows;
    int pages;
};

class CliBatchPdf : public ::testing::TestWithParam<SheetCount> {};

TEST_P(CliBatchPdf, TwentyRowsToASheet)
{
    const QString pdfinfo = tool("pdfinfo");
    const QString pdftotext = tool("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) are not installed; the sheets cannot be counted";
    const SheetCount p = GetParam();
    WorkDir k;
    k.writeFile("in.csv", tableOfRows(p.rows));
    const RunResult w = k.run({"batch", "in.csv", "-o", "out.csv", "--pdf", "tabela.pdf"});
    ASSERT_EQ(w.code, 0) << w.err.toStdString();
    EXPECT_EQ(k.readInput("out.csv").count("\r\n"), p.rows + 1);

    const QString pdf = k.path("tabela.pdf");
    const QString info = runTool(pdfinfo, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(p.pages))))
        << info.toStdString();
    // The last row stands on the last sheet, under the table's own headings,
    // and nowhere before it.
    const auto page = [&](int n) {
        return runTool(pdftotext, {"-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
    };
    const QString lastRow = QStringLiteral("Odcinek nr %1").arg(p.rows);
    const QString lastPage = page(p.pages);
    EXPECT_TRUE(lastPage.contains(lastRow)) << lastPage.toStdString();
    EXPECT_TRUE(lastPage.contains("Zadane parametry")) << lastPage.toStdString();
    if (p.pages > 1) {
        EXPECT_FALSE(page(p.pages - 1).contains(lastRow));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CliBatchPdf, ::testing::Values(SheetCount{20, 1}, SheetCount{21, 2}, SheetCount{41, 3}));

TEST(CliBatch, FailedWritesAreReportedAndFail)
{
    WorkDir k;
    k.writeFile("in.csv", tableOfRows(1));
    QDir(k.path("")).mkdir("katalog");

    const RunResult out = k.run({"batch", "in.csv", "-o", "katalog"});
    EXPECT_EQ(out.code, 1);
    EXPECT_TRUE(out.err.startsWith("Nie można zapisać zbioru \"katalog\":")) << out.err.toStdString();

    // The table still goes out when only the print fails.
    const RunResult pdf = k.run({"batch", "in.csv", "--pdf", "katalog"});
    EXPECT_EQ(pdf.code, 1);
    EXPECT_TRUE(pdf.err.startsWith("Nie można zapisać zbioru \"katalog\":")) << pdf.err.toStdString();
    EXPECT_EQ(pdf.out, k.run({"batch", "in.csv"}).out);
}

/// What the batch wrote before it streamed: the whole input split at LF,
/// every row through SizeSection over the catalogue itself (no index), the
/// table encoded in one piece at the end and the messages in row order.
RunResult referenceBatch(const QByteArray &catalogueBytes, const QByteArray &input, QChar separator)
{
    const CatalogueLoad catalogue = ParseCatalogue(catalogueBytes);
    QStringList table{TableHeader()};
    RunResult w;
    w.code = 0;
    const QList<QByteArray> lines = input.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList f = cp1250::decode(line).split(u';');
        while (f.size() < 6)
            f << QString();
        const SectionOutcome result = SizeSection(catalogue, {f[1], f[2], f[3], f[4], f[5], f[0]}, separator);
        table << TableLine(result.entry());
        if (!result.stored) {
            w.code = 1;
            for (const QString &k : result.messages)
                w.err += texts::cli::kRowPrefix.arg(i + 1) + oneLineOf(k);
        }
    }
    w.out = TextBytes(table);
    return w;
}

struct GeneratedCase {
    const char *name;
    QString locale;
    QChar separator;
    /// SHA-256 of the table the batch wrote for these 2000 rows before it
    /// streamed (korvena-cli of commit 74fa4b4), with the 19 rows whose
    /// friction term lies below the stepped search's floor now at the
    /// equation's root.
    const char *tableSha256;
};

class CliBatchGenerated : public ::testing::TestWithParam<GeneratedCase> {};

// A generated table of searches, chosen diameters, refusals and odd inputs
// over realistic series: the streaming batch writes the bytes the batch wrote
// before, to standard output and to a file.
TEST_P(CliBatchGenerated, WritesWhatTheWholeTableBatchWrote)
{
    const GeneratedCase &g = GetParam();
    const QByteArray catalogue = BatchCatalogue();
    const QByteArray input = BatchTable(2000);
    WorkDir k(catalogue);
    k.writeFile("tabela.csv", input);
    const RunResult expected = referenceBatch(catalogue, input, g.separator);
    EXPECT_EQ(QCryptographicHash::hash(expected.out, QCryptographicHash::Sha256).toHex().toStdString(),
              std::string(g.tableSha256));
    ASSERT_EQ(expected.code, 1);  // the table has refused rows

    const RunResult w = k.run({"batch", "tabela.csv"}, g.locale);
    EXPECT_EQ(w.code, expected.code);
    EXPECT_TRUE(w.out == expected.out);  // not printed: 200 kB
    EXPECT_EQ(w.err, expected.err);

    const RunResult toFile = k.run({"batch", "-", "-o", "wynik.csv"}, g.locale, input);
    EXPECT_EQ(toFile.code, expected.code);
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_TRUE(k.readInput("wynik.csv") == expected.out);
    EXPECT_EQ(toFile.err, expected.err);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CliBatchGenerated,
    ::testing::Values(GeneratedCase{"DecimalPoint", kLocaleC, u'.',
                                    "60548e8f02a82ad1696830553efd26a0a58d6d55e16e450d8300de5eaee78bff"},
                      GeneratedCase{"DecimalComma", kLocalePL, u',',
                                    "3dc131b28a00d2fd44d1ab692b0bafe435a9b746c72b8ced842ce17a28a8d3ec"}),
    [](const ::testing::TestParamInfo<GeneratedCase> &info) { return std::string(info.param.name); });

/// A table that is not the export's: the run says what it found and what it
/// expects, sizes nothing and writes no table.
struct ForeignTable {
    const char *name;
    QByteArray bytes;
    QString message;  ///< with "in.csv" for the file
};

class CliBatchForeign : public ::testing::TestWithParam<ForeignTable> {};

TEST_P(CliBatchForeign, IsRefusedWithOneMessage)
{
    const ForeignTable &f = GetParam();
    WorkDir k;
    k.writeFile("in.csv", f.bytes);
    const RunResult w = k.run({"batch", "in.csv", "-o", "out.csv"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, linesOf(f.message));
    EXPECT_TRUE(w.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(k.path("out.csv")));
}

const QByteArray kRow = "Odcinek nr 2;PE 100 SDR 11;40;1000;1;";

INSTANTIATE_TEST_SUITE_P(
    Tables, CliBatchForeign,
    ::testing::Values(
        // A table without its header: its first row would be lost.
        ForeignTable{"NoHeader", kRow + "\r\n" + kRow + "\r\n",
                     texts::cli::kTableNoHeader.arg("in.csv", QString::fromLatin1(kRow), TableHeader())},
        ForeignTable{"Empty", "", texts::cli::kTableNoHeader.arg("in.csv", QString(), TableHeader())},
        // Saved by an editor in UTF-8: the header's Polish letters show it.
        ForeignTable{"Utf8", TableHeader().toUtf8() + "\r\n" + kRow + "\r\n", texts::cli::kTableUtf8.arg("in.csv")},
        ForeignTable{"Utf8WithoutHeader", QStringLiteral("Łąka;PE 100 SDR 11;40;1000;1;\n").toUtf8(),
                     texts::cli::kTableUtf8.arg("in.csv")},
        // Saved by a spreadsheet with commas.
        ForeignTable{"Commas",
                     TextBytes({TableHeader().replace(u';', u','), QString::fromLatin1(kRow).replace(u';', u',')}),
                     texts::cli::kTableCommas.arg("in.csv")}),
    [](const ::testing::TestParamInfo<ForeignTable> &info) { return std::string(info.param.name); });

TEST(CliBatch, RowWithMoreThanTwelveFieldsIsRefusedWithItsLine)
{
    // An export whose section name holds ";": thirteen fields, shifted.
    WorkDir k;
    k.writeFile("in.csv",
                cp({TableHeader(), "Odcinek nr 2;PE 100 SDR 11;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01",
                    "Pion A;B;PE   - PE 100 SDR 11 ;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01"}));
    const RunResult w = k.run({"batch", "in.csv"});
    EXPECT_EQ(w.code, 1);
    EXPECT_EQ(w.err, "wiersz 3: " + linesOf(texts::cli::kRowTooManyFields.arg(13).arg(12)));
    EXPECT_EQ(w.out,
              cp({TableHeader(), "Odcinek nr 2;PE   - PE 100 SDR 11 ;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01",
                  "Pion A;B;PE   - PE ;40;1000;1;;;;;;"}));
}

}  // namespace
}  // namespace korvena::test
