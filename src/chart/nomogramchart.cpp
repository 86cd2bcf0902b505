// The nomogram's chart: series and axes from the model, the labels of the
// lines and of the axes' 2 and 5, and the picture files.
#include "chart/nomogramchart.h"

#include "chart/texts.h"
#include "core/io/savefile.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvena {
namespace {

constexpr const char *kRowProperty = "overviewRow";

const QColor kPipeColour(0, 70, 160);
const QColor kVelocityColour(120, 120, 120);
const QColor kAllowedColour(200, 0, 0);
const QColor kPointColour(230, 120, 0);

/// The gap between a label and its line or another label [px].
constexpr double kLabelGap = 2;
/// The distance between two places tried for a label along its line [px].
constexpr double kLabelStep = 4;
/// The steps of a decade that carry a label besides the decade itself.
constexpr std::array kLabelledSteps{2.0, 5.0};

/// Cuts the segment a-b to the rectangle [x0, x1] x [y0, y1] (Liang-Barsky);
/// false when no part of it lies inside.
bool ClipSegment(QPointF &a, QPointF &b, double x0, double x1, double y0, double y1)
{
    const QPointF d = b - a;
    double t0 = 0;
    double t1 = 1;
    // p: the segment's direction across an edge; q: how far inside a is.
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    if (!(edge(-d.x(), a.x() - x0) && edge(d.x(), x1 - a.x()) && edge(-d.y(), a.y() - y0) && edge(d.y(), y1 - a.y())))
        return false;
    const QPointF from = a;
    if (t1 < 1)
        b = from + t1 * d;
    if (t0 > 0)
        a = from + t0 * d;
    return true;
}

bool SegmentCrosses(QPointF a, QPointF b, const QRectF &box)
{
    return ClipSegment(a, b, box.left(), box.right(), box.top(), box.bottom());
}

/// The part of a line inside the axes, ending where it crosses their edges.
/// The chart draws a line straight between its points on log-log axes, so
/// the crossings are found in the logarithms. Every picture format then
/// shows the same line, whether or not its painter clips.
std::vector<QPointF> InsideAxes(const std::vector<QPointF> &points, const Nomogram &model)
{
    const auto log = [](QPointF p) { return QPointF(std::log10(p.x()), std::log10(p.y())); };
    const auto unlog = [&model](QPointF p) {
        return QPointF(std::clamp(std::pow(10.0, p.x()), model.qMin, model.qMax),
                       std::clamp(std::pow(10.0, p.y()), model.iMin, model.iMax));
    };
    const double x0 = std::log10(model.qMin), x1 = std::log10(model.qMax);
    const double y0 = std::log10(model.iMin), y1 = std::log10(model.iMax);
    std::vector<QPointF> inside;
    if (points.size() == 1) {
        QPointF a = log(points[0]), b = a;
        if (ClipSegment(a, b, x0, x1, y0, y1))
            inside.push_back(points[0]);
        return inside;
    }
    // The lines rise or fall steadily: what lies inside is one piece.
    for (size_t n = 1; n < points.size(); ++n) {
        QPointF a = log(points[n - 1]);
        QPointF b = log(points[n]);
        const QPointF fromA = a, fromB = b;
        if (!ClipSegment(a, b, x0, x1, y0, y1))
            continue;
        const QPointF start = a == fromA ? points[n - 1] : unlog(a);
        if (inside.empty() || inside.back() != start)
            inside.push_back(start);
        inside.push_back(b == fromB ? points[n] : unlog(b));
    }
    return inside;
}

QLineSeries *LineOf(const NomogramLine &line, const Nomogram &model, const QPen &pen)
{
    auto *series = new QLineSeries;
    series->setName(line.label);
    series->setPen(pen);
    for (const QPointF &p : InsideAxes(line.points, model))
        series->append(p);
    return series;
}

/// A decimal logarithmic axis over whole decades, with the minor ticks of
/// log paper (2 to 9 in each decade).
QLogValueAxis *LogAxis(const QString &title, double from, double to)
{
    auto *axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    // Qt Charts leaves out the label of a lower end that lies exactly on a
    // decade below 1 (0.1, 0.01, ...); a lower end a hair below the decade
    // keeps it, and the axis is the same to the pixel.
    axis->setRange(from * (1 - 1e-9), to);
    axis->setMinorTickCount(8);
    return axis;
}

/// The label of a step between decades, in the axes' own format (%g).
QString StepText(double value)
{
    return QString::number(value, 'g', 6);
}

/// A label on the chart for one of its lines, and where along the line it
/// is first tried.
struct LineLabel {
    QGraphicsSimpleTextItem *item = nullptr;
    std::vector<QPointF> points;  ///< the line as drawn [values]
    bool fromMiddle = false;      ///< else from where the line leaves the plot
};

/// A label of a step between decades on one axis.
struct StepLabel {
    QGraphicsSimpleTextItem *item = nullptr;
    QLogValueAxis *axis = nullptr;
    double value = 0;
    bool horizontal = false;
};

/// The places along a polyline [px], kLabelStep apart, with the direction
/// of the line there; in order from the end, or from the middle outwards.
std::vector<std::pair<QPointF, QPointF>> PlacesAlong(const std::vector<QPointF> &line, bool fromMiddle)
{
    std::vector<std::pair<QPointF, QPointF>> along;
    if (line.empty())
        return along;
    for (size_t n = line.size() - 1; n > 0; --n) {
        const QPointF a = line[n], b = line[n - 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (length == 0)
            continue;
        const QPointF direction = (a - b) / length;
        for (double s = 0; s < length; s += kLabelStep)
            along.emplace_back(a + (b - a) * (s / length), direction);
    }
    if (along.empty())
        along.emplace_back(line.front(), QPointF(1, 0));
    if (!fromMiddle)
        return along;
    std::vector<std::pair<QPointF, QPointF>> outwards;
    const size_t middle = along.size() / 2;
    for (size_t k = 0; outwards.size() < along.size(); ++k) {
        if (middle + k < along.size())
            outwards.push_back(along[middle + k]);
        if (k > 0 && k <= middle)
            outwards.push_back(along[middle - k]);
    }
    return outwards;
}

/// The boxes beside a place on a line: on the two sides the line does not
/// run through, above first.
std::array<QRectF, 2> BesideBoxes(QPointF at, QPointF direction, QSizeF size)
{
    const double w = size.width(), h = size.height(), g = kLabelGap;
    const QRectF upLeft(at.x() - g - w, at.y() - g - h, w, h);
    const QRectF upRight(at.x() + g, at.y() - g - h, w, h);
    const QRectF downLeft(at.x() - g - w, at.y() + g, w, h);
    const QRectF downRight(at.x() + g, at.y() + g, w, h);
    // Rising to the right on the screen (y grows downwards).
    if (direction.x() * direction.y() < 0)
        return {upLeft, downRight};
    return {upRight, downLeft};
}

bool Crosses(const std::vector<QPointF> &line, const QRectF &box)
{
    for (size_t n = 1; n < line.size(); ++n) {
        if (SegmentCrosses(line[n - 1], line[n], box))
            return true;
    }
    return false;
}

/// Places the lines' labels beside their lines, inside the plot, clear of
/// each other; where it can, also clear of the other lines.
void PlaceLineLabels(QChart &chart, const std::vector<LineLabel> &labels, const std::vector<QRectF> &taken,
                     const std::vector<std::vector<QPointF>> &unlabelled)
{
    const QRectF area = chart.plotArea();
    const auto toScreen = [&chart](const std::vector<QPointF> &points) {
        std::vector<QPointF> screen;
        screen.reserve(points.size());
        for (const QPointF &p : points)
            screen.push_back(chart.mapToPosition(p));
        return screen;
    };
    std::vector<std::vector<QPointF>> lines;
    lines.reserve(labels.size());
    for (const LineLabel &l : labels)
        lines.push_back(toScreen(l.points));
    std::vector<std::vector<QPointF>> others;
    others.reserve(unlabelled.size());
    for (const auto &line : unlabelled)
        others.push_back(toScreen(line));
    // The shortest lines have the fewest places: they choose first.
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto length = [](const std::vector<QPointF> &line) {
        double sum = 0;
        for (size_t k = 1; k < line.size(); ++k)
            sum += std::hypot(line[k].x() - line[k - 1].x(), line[k].y() - line[k - 1].y());
        return sum;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return length(lines[a]) < length(lines[b]); });
    std::vector<QRectF> placed = taken;
    for (const size_t n : order) {
        QGraphicsSimpleTextItem *item = labels[n].item;
        const QSizeF size = item->boundingRect().size();
        enum class Clear { OfAllLines, OfItsLine, OfLabels };
        const auto fits = [&](const QRectF &box, Clear clear) {
            if (!area.contains(box) || (clear != Clear::OfLabels && Crosses(lines[n], box)))
                return false;
            const QRectF apart = box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
            if (std::any_of(placed.begin(), placed.end(), [&apart](const QRectF &r) { return r.intersects(apart); }))
                return false;
            if (clear != Clear::OfAllLines)
                return true;
            for (size_t other = 0; other < lines.size(); ++other) {
                if (other != n && Crosses(lines[other], box))
                    return false;
            }
            return std::none_of(others.begin(), others.end(),
                                [&box](const std::vector<QPointF> &line) { return Crosses(line, box); });
        };
        const auto places = PlacesAlong(lines[n], labels[n].fromMiddle);
        if (places.empty()) {
            item->setVisible(false);
            continue;
        }
        // One side of the line first, all along it, so that neighbouring
        // labels sit on the same side of their lines.
        std::optional<QRectF> chosen;
        for (const Clear clear : {Clear::OfAllLines, Clear::OfItsLine, Clear::OfLabels}) {
            for (const size_t side : {0, 1}) {
                for (const auto &[at, direction] : places) {
                    const QRectF box = BesideBoxes(at, direction, size)[side];
                    if (!chosen && fits(box, clear))
                        chosen = box;
                }
            }
        }
        if (!chosen) {
            // A crowded plot: beside the line's first place, moved into the
            // plot; shown over what is there rather than not at all.
            QRectF box = BesideBoxes(places.front().first, places.front().second, size)[0];
            box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
            box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
            chosen = box;
        }
        item->setVisible(true);
        item->setPos(chosen->topLeft());
        placed.push_back(*chosen);
    }
}

/// Places the labels of the 2 and 5 of every decade beside their ticks,
/// level with the axes' own labels, and shows those that keep clear of the
/// decades' labels; returns the boxes they take.
std::vector<QRectF> PlaceStepLabels(QChart &chart, const std::vector<StepLabel> &labels)
{
    // Qt Charts sets its labels off the plot by the tick's length and a text
    // item's margin.
    constexpr double kOffset = 9;
    const QRectF area = chart.plotArea();
    const auto at = [&chart](const StepLabel &label, double value) {
        return label.horizontal ? chart.mapToPosition(QPointF(value, label.axis->max())).x()
                                : chart.mapToPosition(QPointF(label.axis->max(), value)).y();
    };
    std::vector<QRectF> boxes;
    for (const StepLabel &label : labels) {
        const QSizeF size = label.item->boundingRect().size();
        const double here = at(label, label.value);
        const QPointF topLeft = label.horizontal
            ? QPointF(here - size.width() / 2, area.bottom() + kOffset)
            : QPointF(area.left() - kOffset - size.width(), here - size.height() / 2);
        label.item->setPos(topLeft);
        // The decades on either side, and the room their labels need.
        const QFontMetricsF metrics(label.axis->labelsFont());
        const double decade = std::pow(10.0, std::floor(std::log10(label.value) + 1e-9));
        bool clear = true;
        for (const double neighbour : {decade, decade * 10}) {
            const double room = label.horizontal
                ? (size.width() + metrics.horizontalAdvance(StepText(neighbour))) / 2 + kLabelGap
                : size.height() + kLabelGap;
            clear = clear && std::abs(at(label, neighbour) - here) >= room;
        }
        label.item->setVisible(clear);
        if (clear)
            boxes.emplace_back(topLeft, size);
    }
    return boxes;
}

/// The labels of the 2 and 5 between the decades of an axis.
std::vector<StepLabel> StepLabels(QChart &chart, QLogValueAxis *axis, bool horizontal)
{
    std::vector<StepLabel> labels;
    const int first = static_cast<int>(std::ceil(std::log10(axis->min())));
    const int last = static_cast<int>(std::floor(std::log10(axis->max())));
    for (int decade = first; decade < last; ++decade) {
        for (const double step : kLabelledSteps) {
            const double value = step * std::pow(10.0, decade);
            auto *item = new QGraphicsSimpleTextItem(StepText(value), &chart);
            item->setFont(axis->labelsFont());
            item->setBrush(axis->labelsBrush());
            labels.push_back({item, axis, value, horizontal});
        }
    }
    return labels;
}

QScatterSeries *PointSeries(QChart &chart)
{
    for (QAbstractSeries *s : chart.series()) {
        if (auto *point = qobject_cast<QScatterSeries *>(s))
            return point;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<QChart> MakeNomogramChart(const Nomogram &model, const QString &title,
                                          const NomogramCallbacks &callbacks)
{
    namespace t = texts::overview;
    auto owned = std::make_unique<QChart>();
    QChart *chart = owned.get();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *axisQ = LogAxis(t::kAxisFlow, model.qMin, model.qMax);
    auto *axisI = LogAxis(t::kAxisLoss, model.iMin, model.iMax);
    chart->addAxis(axisQ, Qt::AlignBottom);
    chart->addAxis(axisI, Qt::AlignLeft);

    const auto add = [&](QAbstractSeries *series, bool inLegend) {
        chart->addSeries(series);
        series->attachAxis(axisQ);
        series->attachAxis(axisI);
        if (!inLegend) {
            for (QLegendMarker *marker : chart->legend()->markers(series))
                marker->setVisible(false);
        }
    };
    // Flat ends: a line stops where the plot does.
    const auto pen = [](const QColor &colour, double width, Qt::PenStyle style) {
        return QPen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
    };

    std::vector<LineLabel> labels;
    const auto label = [&](const QLineSeries *series, const QString &text, const QColor &colour, bool fromMiddle) {
        const auto points = series->points();
        if (points.isEmpty())
            return;
        auto *item = new QGraphicsSimpleTextItem(text, chart);
        item->setBrush(colour);
        labels.push_back({item, {points.begin(), points.end()}, fromMiddle});
    };
    for (const NomogramLine &line : model.pipes) {
        QLineSeries *series = LineOf(line, model, pen(kPipeColour, 1.6, Qt::SolidLine));
        series->setProperty(kRowProperty, line.row);
        const int row = line.row;
        if (callbacks.hovered)
            QObject::connect(
                series, &QLineSeries::hovered, series,
                [hovered = callbacks.hovered, row](const QPointF &, bool state) { hovered(state ? row : -1); });
        if (callbacks.clicked)
            QObject::connect(series, &QLineSeries::clicked, series,
                             [clicked = callbacks.clicked, row](const QPointF &) { clicked(row); });
        add(series, false);
        // Near where the line leaves the plot, at the top or the right edge.
        label(series, line.label, kPipeColour, false);
    }
    for (const NomogramLine &line : model.velocities) {
        // Each is named on the chart, halfway along, away from the pipes'
        // labels, so the legend needs no entry for them: it keeps its width
        // for the allowed loss and the operating point, whose labels carry
        // numbers.
        QLineSeries *series = LineOf(line, model, pen(kVelocityColour, 1.2, Qt::DashLine));
        add(series, false);
        label(series, line.label, kVelocityColour, true);
    }
    // Named in the legend; the lines' labels keep off it where they can.
    std::vector<std::vector<QPointF>> unlabelled;
    if (model.allowed) {
        QLineSeries *series = LineOf(*model.allowed, model, pen(kAllowedColour, 1.6, Qt::DashDotLine));
        add(series, true);
        const auto points = series->points();
        unlabelled.emplace_back(points.begin(), points.end());
    }
    // Always there, so that a pipe selected later can carry the point.
    auto *point = new QScatterSeries;
    point->setColor(kPointColour);
    point->setBorderColor(Qt::black);
    point->setMarkerSize(11);
    add(point, true);
    ShowOperatingPoint(*chart, model);

    std::vector<StepLabel> steps = StepLabels(*chart, axisQ, true);
    const std::vector<StepLabel> stepsI = StepLabels(*chart, axisI, false);
    steps.insert(steps.end(), stepsI.begin(), stepsI.end());
    const auto place = [chart, labels, steps, unlabelled] {
        PlaceLineLabels(*chart, labels, PlaceStepLabels(*chart, steps), unlabelled);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place();
    return owned;
}

QLineSeries *PipeSeries(QChart &chart, int row)
{
    for (QAbstractSeries *s : chart.series()) {
        const QVariant r = s->property(kRowProperty);
        if (r.isValid() && r.toInt() == row)
            return qobject_cast<QLineSeries *>(s);
    }
    return nullptr;
}

void ShowOperatingPoint(QChart &chart, const Nomogram &model)
{
    namespace t = texts::overview;
    QScatterSeries *point = PointSeries(chart);
    if (!point)
        return;
    point->clear();
    const std::optional<QPointF> at = model.operatingPoint;
    const bool shown =
        at && at->x() >= model.qMin && at->x() <= model.qMax && at->y() >= model.iMin && at->y() <= model.iMax;
    if (shown)
        point->append(*at);
    QString name = t::kOperatingPoint;
    for (const NomogramLine &line : model.pipes) {
        if (line.row == model.operatingRow && line.row >= 0)
            name = t::kOperatingPointOnPipe.arg(line.label);
    }
    point->setName(name);
    for (QLegendMarker *marker : chart.legend()->markers(point))
        marker->setVisible(shown);
}

Status SaveNomogram(const Nomogram &model, const QString &title, const QString &path)
{
    namespace t = texts::overview;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        return Fail(t::kUnknownChartFormat.arg(path));

    QChartView view(MakeNomogramChart(model, title).release());  // the view owns it
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(kNomogramExportSize);
    view.chart()->resize(kNomogramExportSize);
    // Lays the chart out at its size before it is drawn.
    view.grab();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRect target(QPoint(0, 0), kNomogramExportSize);
    bool drawn = false;
    if (suffix == QLatin1String("png")) {
        QImage image(kNomogramExportSize, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            view.render(&painter, target, target);
        }
        drawn = image.save(&buffer, "PNG");
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(kNomogramExportSize);
        svg.setViewBox(target);
        svg.setTitle(title);
        QPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            view.render(&painter, target, target);
            drawn = painter.end();
        }
    } else {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        QPainter painter;
        drawn = painter.begin(&pdf);
        if (drawn) {
            const QRect page = painter.viewport();
            const QSize fitted = kNomogramExportSize.scaled(page.size(), Qt::KeepAspectRatio);
            view.render(&painter, QRect(page.topLeft(), fitted), target);
            drawn = painter.end();
        }
    }
    if (!drawn)
        return Fail(t::kCannotRenderChart.arg(path));
    return WriteUserFile(path, buffer.data());
}

}  // namespace korvena
