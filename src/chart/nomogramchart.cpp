// The nomogram's chart: series and axes from the model, the pipes' labels,
// and the picture files.
#include "chart/nomogramchart.h"

#include "chart/texts.h"
#include "core/io/savefile.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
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

namespace korvena {
namespace {

constexpr const char *kRowProperty = "overviewRow";

const QColor kPipeColour(0, 70, 160);
const QColor kVelocityColour(120, 120, 120);
const QColor kAllowedColour(200, 0, 0);
const QColor kPointColour(230, 120, 0);

QLineSeries *LineOf(const NomogramLine &line, const QPen &pen)
{
    auto *series = new QLineSeries;
    series->setName(line.label);
    series->setPen(pen);
    for (const QPointF &p : line.points)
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
    axis->setRange(from, to);
    axis->setMinorTickCount(8);
    return axis;
}

/// The points of a line inside the plot.
std::vector<QPointF> Inside(const NomogramLine &line, const Nomogram &model)
{
    std::vector<QPointF> inside;
    for (const QPointF &p : line.points) {
        if (p.x() >= model.qMin && p.x() <= model.qMax && p.y() >= model.iMin && p.y() <= model.iMax)
            inside.push_back(p);
    }
    return inside;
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

    std::vector<std::pair<QGraphicsSimpleTextItem *, QPointF>> labels;
    for (const NomogramLine &line : model.pipes) {
        QPen pen(kPipeColour, 1.6);
        QLineSeries *series = LineOf(line, pen);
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
        // Where the line leaves the plot, at the top or the right edge.
        if (const auto inside = Inside(line, model); !inside.empty()) {
            auto *label = new QGraphicsSimpleTextItem(line.label, chart);
            label->setBrush(kPipeColour);
            labels.emplace_back(label, inside.back());
        }
    }
    for (const NomogramLine &line : model.velocities) {
        QPen pen(kVelocityColour, 1.2, Qt::DashLine);
        add(LineOf(line, pen), &line == &model.velocities.front());
    }
    if (!model.velocities.empty()) {
        // One legend entry stands for all lines of equal velocity; each is
        // named on the chart.
        for (const NomogramLine &line : model.velocities) {
            // Halfway along, away from the pipes' labels at the edges.
            const auto inside = Inside(line, model);
            if (inside.empty())
                continue;
            auto *label = new QGraphicsSimpleTextItem(line.label, chart);
            label->setBrush(kVelocityColour);
            labels.emplace_back(label, inside[inside.size() / 2]);
        }
    }
    if (model.allowed)
        add(LineOf(*model.allowed, QPen(kAllowedColour, 1.6, Qt::DashDotLine)), true);
    // Always there, so that a pipe selected later can carry the point.
    auto *point = new QScatterSeries;
    point->setName(t::kOperatingPoint);
    point->setColor(kPointColour);
    point->setBorderColor(Qt::black);
    point->setMarkerSize(11);
    if (model.operatingPoint)
        point->append(*model.operatingPoint);
    add(point, true);
    if (!model.velocities.empty()) {
        // The legend names the velocity lines' kind, not the first of them.
        const auto series = chart->series();
        for (QAbstractSeries *s : series) {
            if (s->name() == model.velocities.front().label)
                s->setName(t::kVelocityLines);
        }
    }

    const auto place = [chart, labels, qMin = model.qMin, qMax = model.qMax, iMin = model.iMin, iMax = model.iMax] {
        const QRectF area = chart->plotArea();
        // In order, pipes first: a label that would cover one placed before
        // it is left out.
        std::vector<QRectF> placed;
        for (const auto &[label, at] : labels) {
            const QPointF clipped(std::clamp(at.x(), qMin, qMax), std::clamp(at.y(), iMin, iMax));
            QPointF pos = chart->mapToPosition(clipped);
            const QRectF box = label->boundingRect();
            pos += QPointF(2, -box.height() - 1);
            pos.setX(std::min(pos.x(), area.right() - box.width()));
            pos.setY(std::max(pos.y(), area.top()));
            label->setPos(pos);
            const QRectF taken = box.translated(pos).adjusted(-2, 0, 2, 0);
            const bool free =
                std::none_of(placed.begin(), placed.end(), [&taken](const QRectF &r) { return r.intersects(taken); });
            label->setVisible(free);
            if (free)
                placed.push_back(taken);
        }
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
