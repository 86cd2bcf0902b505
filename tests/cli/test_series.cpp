// korvena-cli series and chart: the overview's rows in its three formats,
// the user's decimal separator, the refusals, and the nomogram's files
// written without a display.
#include "chart/texts.h"
#include "cli/texts.h"
#include "clirun.h"
#include "core/catalogue/catalogue.h"
#include "core/sizing/overview.h"
#include "core/text/codepage.h"
#include "core/texts.h"
#include "support/chartpictures.h"
#include "support/qt_printers.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace korvena::test {
namespace {

QStringList seriesArgs(const char *command, QStringList extra = {})
{
    return QStringList{command, "--series", "PE 100 SDR 11", "--length", "100", "--flow", "0.5", "--max-loss", "5"} +
        extra;
}

/// The overview the core computes for the same inputs, to compare with.
korvena::Overview expected(const OverviewInputs &in, QChar separator)
{
    const CatalogueLoad catalogue = ParseCatalogue(kCliCatalogue);
    const SeriesRecords s = FindSeries(catalogue.rtab, catalogue.rtab_max, QStringLiteral("PE 100 SDR 11"), separator);
    return MakeOverview(catalogue.rtab, s.records, in, separator);
}

// Runs the CSV export once under the C locale and once under the Polish one, and each time expects
// exactly the bytes the core's CSV writer gives for that locale's separator ('.' or ','). The same
// command with -o must put those bytes into p.csv and print nothing. Both passes share one
// WorkDir, so the second run must overwrite p.csv for the file comparison to hold.
TEST(CliSeries, CsvIsTheWindowsExportInTheUsersSeparator)
{
    WorkDir k;
    OverviewInputs in;
    in.L = 100;
    in.Q = 0.5;
    in.hmax = 5;
    const CatalogueLoad catalogue = ParseCatalogue(kCliCatalogue);
    // Each pair is a locale with the decimal separator its output is expected to use; the core
    // overview for comparison is rebuilt with that same separator.
    for (const auto &[locale, separator] : {std::pair{kLocaleC, QChar(u'.')}, std::pair{kLocalePL, QChar(u',')}}) {
        const RunResult w = k.run(seriesArgs("series", {"--format", "csv"}), locale);
        EXPECT_EQ(w.code, 0) << w.err.toStdString();
        EXPECT_EQ(w.out, OverviewCsvBytes(catalogue.rtab, expected(in, separator), separator));
        // The same bytes into a file.
        const RunResult file = k.run(seriesArgs("series", {"--format", "csv", "-o", "p.csv"}), locale);
        EXPECT_EQ(file.code, 0);
        EXPECT_TRUE(file.out.isEmpty());
        EXPECT_EQ(k.readInput("p.csv"), w.out);
    }
    const RunResult pl = k.run(seriesArgs("series", {"--format", "csv"}), kLocalePL);
    // The Polish run is decoded from code page 1250 and split at CRLF. lines[3] is the third data
    // row, the PE-032 pipe. Fields 0 to 6 (Dz through v_ms) are pinned with commas. Field 7 (Re)
    // is skipped by starting the second section at 8, so only the regime and fits texts follow.
    const QStringList lines = cp1250::decode(pl.out).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Dz;Dw;nr_kat;k_mm;i_permille;h_m;v_ms;Re;regime;fits"));
    EXPECT_EQ(lines[3].section(u';', 0, 6), QStringLiteral("32;26,2;PE-032;0,01;45,41;4,54;0,93"));
    EXPECT_EQ(lines[3].section(u';', 8), QStringLiteral("turbulentny;tak"));
}

// Under the default locale the text report starts with the catalogue file and the series entry. It
// marks the PE-032 row with a leading '*', and adds a line naming that pipe as the smallest
// fitting one, with values written with dots.
TEST(CliSeries, TextMarksTheChosenPipeAndNamesTheSmallestFitting)
{
    WorkDir k;
    const RunResult w = k.run(seriesArgs("series"));
    EXPECT_EQ(w.code, 0);
    const QStringList lines = QString::fromUtf8(w.out).split(u'\n');
    EXPECT_EQ(lines[0], QStringLiteral("Katalog rur: pipe_wod.dat"));
    EXPECT_EQ(lines[1], QStringLiteral("Seria: PE   - PE 100 SDR 11"));
    const auto row = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains("PE-032"); });
    ASSERT_NE(row, lines.end());
    EXPECT_TRUE(row->startsWith(u'*'));
    EXPECT_TRUE(row->contains(QStringLiteral("45.41")));
    EXPECT_TRUE(lines.contains(texts::overview::kSmallestFitting.arg("32 / 26.2", "PE-032", "45.41", "0.93")));
}

// The run uses the Polish locale, but the JSON is parsed into numbers. So the comparison uses a
// core overview built with '.', and the separator plays no part. The velocity option "0.3:0.8"
// must come back as a two-element array, and exactly four rows are expected.
TEST(CliSeries, JsonCarriesEveryRow)
{
    WorkDir k;
    const RunResult w =
        k.run(seriesArgs("series", {"--format", "json", "--temperature", "40", "--velocity", "0.3:0.8"}), kLocalePL);
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(w.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject top = doc.object();
    EXPECT_EQ(top["temperature_c"].toDouble(), 40);
    EXPECT_EQ(top["velocity_ms"].toArray(), (QJsonArray{0.3, 0.8}));
    const QJsonArray rows = top["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);
    OverviewInputs in;
    in.L = 100;
    in.Q = 0.5;
    in.hmax = 5;
    in.temperature = 40;
    in.band = {0.3, 0.8};
    const korvena::Overview o = expected(in, u'.');
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const QJsonObject r = rows[n].toObject();
        // JSON row n is compared with overview row n, so the export must keep the core's row
        // order.
        const OverviewRow &e = o.rows[static_cast<size_t>(n)];
        // The numbers as computed, unrounded; the loss worked out again from
        // the exported diameter, roughness and viscosity is the exported one.
        EXPECT_EQ(r["i_permille"].toDouble(), e.evaluation.i);
        EXPECT_EQ(r["h_m"].toDouble(), e.evaluation.h);
        EXPECT_EQ(r["v_ms"].toDouble(), e.evaluation.v);
        EXPECT_EQ(r["Re"].toDouble(), e.reynolds);
        Rura exported;
        exported.Dw = r["Dw"].toDouble();
        exported.k = r["k_mm"].toDouble();
        // Equality is exact, not approximate. Recomputing the loss from the exported Dw, k_mm and
        // viscosity_m2s gives the exported i only if those fields carry full precision.
        EXPECT_EQ(EvaluateAtViscosity(exported, 0.0005, 100, top["viscosity_m2s"].toDouble()).evaluation.i,
                  r["i_permille"].toDouble());
        EXPECT_EQ(r["regime"].toString(), RegimeText(e.regime));
        EXPECT_EQ(r["fits"].toBool(), RowFits(e, true));
    }
    // Both indices are compared as plain integers with the core overview's chosen and
    // smallestFitting fields.
    EXPECT_EQ(top["chosen_row"].toInt(), o.chosen);
    EXPECT_EQ(top["smallest_fitting_row"].toInt(), o.smallestFitting);
}

// Each case must exit with its status, write its message somewhere in stderr, and leave stdout
// empty. Status 2 goes with malformed command lines: a lone --velocity value, an unknown --format,
// an unparsable number, a missing option, or an option the chart command does not take. Status 1
// goes with values the overview rejects: temperature, reversed band, zero flow, unknown series,
// chart file extension.
TEST(CliSeries, Refusals)
{
    WorkDir k;
    struct Case {
        QStringList args;
        int code;
        QString message;
    };
    namespace o = texts::overview;
    namespace t = texts::cli;
    const std::vector<Case> cases = {
        {seriesArgs("series", {"--temperature", "95"}), 1, o::kBadTemperature},
        {seriesArgs("series", {"--velocity", "1.5"}), 2, t::kBadVelocity.arg("1.5")},
        {seriesArgs("series", {"--velocity", "1.5:0.5"}), 1, o::kBadBand},
        {seriesArgs("series", {"--format", "xml"}), 2, t::kBadFormat.arg("xml")},
        {{"series", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "0"}, 1, o::kBadFlow},
        {{"series", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "x"},
         2,
         t::kBadNumber.arg("--flow", "x")},
        {{"series", "--series", "PE 80", "--length", "100", "--flow", "1"}, 1, texts::kUnknownSeries.arg("PE 80")},
        {{"series", "--length", "100", "--flow", "1"}, 2, t::kMissingOption.arg("series", "--series")},
        {{"chart", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "1"},
         2,
         t::kMissingOption.arg("chart", "-o")},
        {seriesArgs("chart", {"-o", "n.gif"}), 1, o::kUnknownChartFormat.arg("n.gif")},
        {seriesArgs("chart", {"-o", "n.svg", "--format", "csv"}), 2, t::kUnknownOption.arg("--format", "chart")},
    };
    // contains() rather than equality, because the messages may arrive with a prefix or further
    // lines around them.
    for (const Case &c : cases) {
        const RunResult w = k.run(c.args);
        EXPECT_EQ(w.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(w.err.contains(c.message)) << w.err.toStdString() << " wanted " << c.message.toStdString();
        EXPECT_TRUE(w.out.isEmpty());
    }
    // Without a limit every row is computed; no pipe is chosen.
    const RunResult free = k.run({"series", "--series", "PE 100 SDR 11", "--length", "100", "--flow", "0.05"});
    EXPECT_EQ(free.code, 0);
    EXPECT_FALSE(QString::fromUtf8(free.out).contains(t::kChosenMark));
}

// Writes all three chart formats to files; the upper-case ".PDF" must still produce a PDF, which
// is checked later by its "%PDF-" start.
TEST(CliChart, WritesSvgPngAndPdfWithoutADisplay)
{
    WorkDir k;
    for (const char *name : {"n.svg", "n.png", "n.PDF"}) {
        const RunResult w = k.run(seriesArgs("chart", {"-o", name}));
        EXPECT_EQ(w.code, 0) << name << ": " << w.err.toStdString();
        EXPECT_TRUE(w.err.isEmpty()) << w.err.toStdString();
    }
    const QImage png(k.path("n.png"));
    EXPECT_EQ(png.size(), QSize(1200, 800));
    // Lines were drawn: a fair share of the picture is not white.
    int drawn = 0;
    // Samples every fourth pixel both ways, which is width·height/16 samples. The check needs more
    // than one in fifty of them to be non-white. For 1200×800 that is 300×200 = 60000 samples, so
    // more than 1200.
    for (int y = 0; y < png.height(); y += 4)
        for (int x = 0; x < png.width(); x += 4)
            drawn += png.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, png.width() * png.height() / 16 / 50);

    // Scans every start element: the document must have an svg element, and the trimmed text of
    // each text element is collected to look for "20" and the chosen pipe's legend entry.
    QXmlStreamReader xml(k.readInput("n.svg"));
    bool svgRoot = false;
    QStringList labels;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        svgRoot = svgRoot || xml.name() == QLatin1String("svg");
        if (xml.name() == QLatin1String("text"))
            labels << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svgRoot);
    EXPECT_TRUE(labels.contains("20"));
    // The legend names the chosen pipe's operating point.
    EXPECT_TRUE(labels.contains(texts::overview::kOperatingPointOnPipe.arg("32")));

    EXPECT_TRUE(k.readInput("n.PDF").startsWith("%PDF-"));
    // A folder that is not there: the reason, and no file.
    const RunResult bad = k.run(seriesArgs("chart", {"-o", "brak/n.svg"}));
    EXPECT_EQ(bad.code, 1);
    EXPECT_FALSE(bad.err.isEmpty());
}

/// The texts of an SVG file, in order.
QStringList SvgTexts(const QByteArray &svg)
{
    // Collects the trimmed text of every text element, including text inside nested elements, in
    // document order. An XML error is recorded as a non-fatal failure, and whatever was gathered
    // before it is still returned.
    QXmlStreamReader xml(svg);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

struct CliChartCase {
    const char *series;
    const char *flow;
    const char *maxLoss;  ///< nullptr: none
};

std::ostream &operator<<(std::ostream &os, const CliChartCase &c)
{
    // Used by gtest to show the parameter in failure messages; "-" stands for a run without
    // --max-loss.
    return os << c.series << ", Q " << c.flow << ", hm " << (c.maxLoss ? c.maxLoss : "-");
}

class CliCharts : public ::testing::TestWithParam<CliChartCase> {};

// Flows whose axes start below 1, with a limit and without one.
INSTANTIATE_TEST_SUITE_P(Sample, CliCharts,
                         ::testing::Values(CliChartCase{"PE 100 SDR 11 PN 16", "0.05", nullptr},
                                           CliChartCase{"PE 100 SDR 11 PN 16", "3", "2"},
                                           CliChartCase{"PE 100 SDR 17 PN 10", "0.5", "0.5"},
                                           CliChartCase{"PVC-U SPN 16", "40", nullptr}));

// Draws each case from the catalogue in the source tree's data directory, as both SVG and PNG. It
// rebuilds the same nomogram in the core to know what must be visible. Every 1-2-5 tick value on
// both axes must appear as SVG text. Each pipe with at least one point inside the plot box must
// have its label. The operating-point legend appears exactly once, for the chosen pipe, only when
// a limit is given.
TEST_P(CliCharts, ShowEveryLabelAndNoLineOffThePlot)
{
    const CliChartCase &c = GetParam();
    QFile file(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray catalogueBytes = file.readAll();
    WorkDir k(catalogueBytes);
    QStringList args{"chart", "--series", c.series, "--length", "100", "--flow", c.flow};
    if (c.maxLoss)
        args << "--max-loss" << c.maxLoss;
    for (const char *name : {"n.svg", "n.png"}) {
        const RunResult w = k.run(args + QStringList{"-o", name});
        ASSERT_EQ(w.code, 0) << w.err.toStdString();
    }

    // The same nomogram from the core, to know what must be seen.
    const CatalogueLoad catalogue = ParseCatalogue(catalogueBytes);
    const SeriesRecords s =
        FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesType(QString::fromUtf8(c.series)), u'.');
    OverviewInputs in;
    in.L = 100;
    in.Q = QByteArray(c.flow).toDouble();
    if (c.maxLoss)
        in.hmax = QByteArray(c.maxLoss).toDouble();
    const Nomogram model =
        MakeNomogram(catalogue.rtab, MakeOverview(catalogue.rtab, s.records, in, u'.'), in, -1, u'.');

    const QStringList texts = SvgTexts(k.readInput("n.svg"));
    // The tick values for the flow axis and for the loss axis are joined into one list; each must
    // be some text element's exact content.
    for (const QString &value : OneTwoFive(model.qMin, model.qMax) + OneTwoFive(model.iMin, model.iMax))
        EXPECT_TRUE(texts.contains(value)) << value.toStdString();
    for (const NomogramLine &pipe : model.pipes) {
        const bool inPlot = std::any_of(pipe.points.begin(), pipe.points.end(), [&model](const QPointF &p) {
            return p.x() >= model.qMin && p.x() <= model.qMax && p.y() >= model.iMin && p.y() <= model.iMax;
        });
        if (inPlot) {
            EXPECT_TRUE(texts.contains(pipe.label)) << pipe.label.toStdString();
        }
    }
    const QStringList pointEntries =
        texts.filter(QRegularExpression("^" + QRegularExpression::escape(texts::overview::kOperatingPoint)));
    if (c.maxLoss) {
        ASSERT_GE(model.operatingRow, 0);
        const auto chosen = std::find_if(model.pipes.begin(), model.pipes.end(),
                                         [&model](const NomogramLine &l) { return l.row == model.operatingRow; });
        ASSERT_NE(chosen, model.pipes.end());
        // Comparing the whole filtered list, not just membership, also proves there is no second
        // operating-point entry.
        EXPECT_EQ(pointEntries, QStringList{texts::overview::kOperatingPointOnPipe.arg(chosen->label)});
    } else {
        EXPECT_TRUE(pointEntries.isEmpty()) << pointEntries.join(", ").toStdString();
    }

    // Drawn by another program, the pipes' lines stay where the PNG has
    // them: inside the plot.
    const QImage svg = RenderSvg(k.path("n.svg"), QSize(1200, 800));
    ASSERT_FALSE(svg.isNull());
    const QRect plot = PipeInk(QImage(k.path("n.png")));
    const QRect drawn = PipeInk(svg);
    EXPECT_TRUE(plot.adjusted(-2, -2, 2, 2).contains(drawn))
        << "PNG " << plot.x() << "," << plot.y() << " " << plot.width() << "x" << plot.height() << "; SVG " << drawn.x()
        << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
}

// The help text must carry the usage lines of both commands and the start of the CSV header.
TEST(CliSeries, HelpNamesBothCommands)
{
    WorkDir k;
    const QString help = QString::fromUtf8(k.run({"--help"}).out);
    EXPECT_TRUE(help.contains("korvena-cli series --series S --flow Q --length L"));
    EXPECT_TRUE(help.contains("korvena-cli chart --series S"));
    EXPECT_TRUE(help.contains("Dz;Dw;nr_kat;k_mm;i_permille;h_m;"));
}

}  // namespace
}  // namespace korvena::test
