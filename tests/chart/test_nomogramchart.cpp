// The nomogram as a person sees it, for a table of charts of the sample
// catalogue: the axes' labels at 1, 2 and 5 of every decade, a label beside
// every line inside the plot, the legend of the operating point, and the SVG
// file drawn by another program looking like the PNG.
#include "chart/nomogramchart.h"
#include "chart/texts.h"
#include "core/catalogue/catalogue.h"
#include "core/sizing/overview.h"
#include "support/chartpictures.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

namespace t = texts::overview;

struct ChartCase {
    const char *series;
    double Q;                    ///< [l/s]
    std::optional<double> hmax;  ///< [m] over 100 m
};

std::ostream &operator<<(std::ostream &os, const ChartCase &c)
{
    return os << c.series << ", Q " << c.Q << " l/s, hm " << (c.hmax ? QString::number(*c.hmax).toStdString() : "-");
}

const CatalogueLoad &SampleCatalogue()
{
    static const CatalogueLoad catalogue = [] {
        QFile file(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ParseCatalogue(file.readAll());
    }();
    return catalogue;
}

Nomogram ModelOf(const ChartCase &c)
{
    const CatalogueLoad &catalogue = SampleCatalogue();
    const SeriesRecords s =
        FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesType(QString::fromUtf8(c.series)), u'.');
    EXPECT_FALSE(s.records.empty()) << c.series;
    OverviewInputs in;
    in.L = 100;
    in.Q = c.Q;
    in.hmax = c.hmax;
    return MakeNomogram(catalogue.rtab, MakeOverview(catalogue.rtab, s.records, in, u'.'), in, -1, u'.');
}

/// A text on the chart and the box it takes [px].
struct Seen {
    QString text;
    QRectF box;
};

/// A chart laid out at the size of the exported pictures.
class LaidOut {
public:
    explicit LaidOut(const Nomogram &model) : m_view(MakeNomogramChart(model, QStringLiteral("Nomogram")).release())
    {
        m_view.resize(kNomogramExportSize);
        m_view.chart()->resize(kNomogramExportSize);
        m_view.grab();
    }

    QChart &chart() { return *m_view.chart(); }

    /// Every text shown: the axes' and legend's, and the chart's own labels.
    std::vector<Seen> texts() const
    {
        std::vector<Seen> seen;
        for (QGraphicsItem *item : m_view.scene()->items()) {
            if (!item->isVisible())
                continue;
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item)) {
                // A text item's box has a margin around its text.
                const double margin = text->document()->documentMargin();
                seen.push_back(
                    {text->toPlainText(), text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin)});
            } else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item)) {
                seen.push_back({simple->text(), simple->sceneBoundingRect()});
            }
        }
        return seen;
    }

    /// A line of the chart as drawn [px].
    std::vector<QPointF> drawn(QLineSeries &series)
    {
        std::vector<QPointF> line;
        for (const QPointF &p : series.points())
            line.push_back(chart().mapToPosition(p, &series));
        return line;
    }

private:
    QChartView m_view;
};

/// The distance of a point from the segment a-b.
double Distance(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double s = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0;
    const QPointF q = a + s * d - p;
    return std::hypot(q.x(), q.y());
}

/// How far the box is from the line [px] (0 when the line runs into it,
/// sampled finely enough for a label).
double Apart(const QRectF &box, const std::vector<QPointF> &line)
{
    double nearest = 1e9;
    for (size_t n = 1; n < line.size(); ++n) {
        for (int k = 0; k <= 20; ++k) {
            const QPointF p = line[n - 1] + (line[n] - line[n - 1]) * (k / 20.0);
            if (box.contains(p))
                return 0;
        }
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            nearest = std::min(nearest, Distance(corner, line[n - 1], line[n]));
    }
    return nearest;
}

class ChartTable : public ::testing::TestWithParam<ChartCase> {};

// Small and large flows put the lowest decades of both axes below 1; a
// limit moves the loss axis with it.
INSTANTIATE_TEST_SUITE_P(
    Sample, ChartTable,
    ::testing::Values(ChartCase{"PE 100 SDR 11 PN 16", 0.05, std::nullopt}, ChartCase{"PE 100 SDR 11 PN 16", 0.5, 5.0},
                      ChartCase{"PE 100 SDR 17 PN 10", 3.0, std::nullopt}, ChartCase{"PE 100 SDR 17 PN 10", 20.0, 0.5},
                      ChartCase{"PVC-U SPN 10", 8.0, 2.0}, ChartCase{"PVC-U SPN 16", 150.0, std::nullopt},
                      ChartCase{"PVC-U SPN 16", 0.2, 0.05}));

TEST_P(ChartTable, AxesAreLabelledAtOneTwoAndFiveOfEveryDecade)
{
    const Nomogram model = ModelOf(GetParam());
    LaidOut chart(model);
    const QRectF area = chart.chart().plotArea();
    const auto texts = chart.texts();
    const auto labelled = [&](const QString &text, auto where) {
        return std::any_of(texts.begin(), texts.end(), [&](const Seen &s) { return s.text == text && where(s.box); });
    };
    for (const QString &q : OneTwoFive(model.qMin, model.qMax)) {
        const double x = chart.chart().mapToPosition(QPointF(q.toDouble(), model.iMax)).x();
        EXPECT_TRUE(labelled(
            q, [&](const QRectF &box) { return box.top() >= area.bottom() && std::abs(box.center().x() - x) < 2; }))
            << "Q " << q.toStdString();
    }
    for (const QString &i : OneTwoFive(model.iMin, model.iMax)) {
        const double y = chart.chart().mapToPosition(QPointF(model.qMax, i.toDouble())).y();
        EXPECT_TRUE(labelled(
            i, [&](const QRectF &box) { return box.right() <= area.left() && std::abs(box.center().y() - y) < 2; }))
            << "i " << i.toStdString();
    }
}

TEST_P(ChartTable, EveryLineInThePlotHasItsLabelBesideIt)
{
    const Nomogram model = ModelOf(GetParam());
    LaidOut chart(model);
    const QRectF area = chart.chart().plotArea();
    const auto texts = chart.texts();
    // Every line ends at the axes: nothing of it is drawn off the plot.
    for (QAbstractSeries *s : chart.chart().series()) {
        if (auto *series = qobject_cast<QLineSeries *>(s)) {
            for (const QPointF &p : series->points()) {
                EXPECT_TRUE(p.x() >= model.qMin && p.x() <= model.qMax && p.y() >= model.iMin && p.y() <= model.iMax)
                    << p.x() << ", " << p.y();
            }
        }
    }
    // The pipes' and the velocities' lines, with their labels.
    std::vector<std::pair<QLineSeries *, QString>> labelled;
    for (const NomogramLine &pipe : model.pipes)
        labelled.emplace_back(PipeSeries(chart.chart(), pipe.row), pipe.label);
    for (const NomogramLine &v : model.velocities) {
        for (QAbstractSeries *s : chart.chart().series()) {
            if (s->name() == v.label)
                labelled.emplace_back(qobject_cast<QLineSeries *>(s), v.label);
        }
    }
    ASSERT_EQ(labelled.size(), model.pipes.size() + model.velocities.size());
    std::vector<QRectF> lineLabels;
    for (const auto &[series, label] : labelled) {
        ASSERT_NE(series, nullptr) << label.toStdString();
        if (series->count() == 0)
            continue;
        const auto line = chart.drawn(*series);
        // Inside the plot, where no axis label is.
        const auto shown = std::find_if(texts.begin(), texts.end(),
                                        [&](const Seen &s) { return s.text == label && area.contains(s.box); });
        ASSERT_NE(shown, texts.end()) << "no label " << label.toStdString() << " in the plot";
        const double apart = Apart(shown->box, line);
        EXPECT_GT(apart, 0) << label.toStdString() << " is written on its line";
        EXPECT_LT(apart, 6) << label.toStdString() << " is away from its line";
        lineLabels.push_back(shown->box);
    }
    // Clear of each other; the axes' labels lie outside the plot.
    for (size_t a = 0; a < lineLabels.size(); ++a) {
        for (size_t b = a + 1; b < lineLabels.size(); ++b)
            EXPECT_FALSE(lineLabels[a].intersects(lineLabels[b])) << a << " over " << b;
    }
}

TEST_P(ChartTable, LegendNamesThePointsPipeAndHasNoPointWithoutOne)
{
    const Nomogram model = ModelOf(GetParam());
    LaidOut chart(model);
    QStringList entries;
    for (QLegendMarker *marker : chart.chart().legend()->markers()) {
        if (marker->isVisible())
            entries << marker->label();
    }
    QStringList expected;
    if (model.allowed)
        expected << model.allowed->label;
    if (model.operatingRow >= 0) {
        const auto pipe = std::find_if(model.pipes.begin(), model.pipes.end(),
                                       [&model](const NomogramLine &l) { return l.row == model.operatingRow; });
        ASSERT_NE(pipe, model.pipes.end());
        expected << t::kOperatingPointOnPipe.arg(pipe->label);
    } else if (model.operatingPoint) {
        expected << t::kOperatingPoint;
    }
    EXPECT_EQ(entries, expected);
    // The legend tells what is drawn.
    EXPECT_EQ(GetParam().hmax.has_value(), model.operatingPoint.has_value());
}

TEST_P(ChartTable, SvgDrawnByLibrsvgShowsWhatThePngShows)
{
    const Nomogram model = ModelOf(GetParam());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("n.png"));
    const QString svg = dir.filePath(QStringLiteral("n.svg"));
    ASSERT_TRUE(SaveNomogram(model, QStringLiteral("Nomogram"), png));
    ASSERT_TRUE(SaveNomogram(model, QStringLiteral("Nomogram"), svg));
    const QImage fromSvg = RenderSvg(svg, kNomogramExportSize);
    ASSERT_FALSE(fromSvg.isNull());
    const QImage fromPng(png);
    // Texts are compared by the tests above: another renderer sets them a
    // little wider or narrower. Everything else, inside the plot and out,
    // must be where the PNG has it.
    std::vector<QRectF> texts;
    for (const Seen &s : LaidOut(model).texts())
        texts.push_back(s.box.adjusted(-4 - s.box.width() / 4, -4, 4 + s.box.width() / 4, 4));
    for (const auto &[picture, reference, what] :
         {std::tuple{fromSvg, fromPng, "SVG"}, std::tuple{fromPng, fromSvg, "PNG"}}) {
        const auto apart = InkNotIn(picture, reference, 2, texts);
        EXPECT_TRUE(apart.empty()) << "the " << what << " alone shows " << apart.size() << " pixels, the first at "
                                   << apart.front().x() << ", " << apart.front().y();
    }
}

// The operating point of a pipe picked later moves the legend with it.
TEST(NomogramChart, PointOfAnotherPipeRenamesTheLegend)
{
    Nomogram model = ModelOf({"PE 100 SDR 11 PN 16", 0.5, 5.0});
    LaidOut chart(model);
    const auto pointEntries = [&chart] {
        QStringList entries;
        for (QLegendMarker *marker : chart.chart().legend()->markers()) {
            if (marker->isVisible() && marker->label().startsWith(t::kOperatingPoint))
                entries << marker->label();
        }
        return entries;
    };
    const NomogramLine &other = model.pipes.back();
    model.operatingRow = other.row;
    model.operatingPoint = QPointF(0.5, 1.0);
    ShowOperatingPoint(chart.chart(), model);
    EXPECT_EQ(pointEntries(), QStringList{t::kOperatingPointOnPipe.arg(other.label)});
    // Off the axes it is not drawn, nor named.
    model.operatingPoint = QPointF(0.5, model.iMax * 10);
    ShowOperatingPoint(chart.chart(), model);
    EXPECT_TRUE(pointEntries().isEmpty());
    model.operatingPoint.reset();
    model.operatingRow = -1;
    ShowOperatingPoint(chart.chart(), model);
    EXPECT_TRUE(pointEntries().isEmpty());
}

}  // namespace
}  // namespace korvena::test
