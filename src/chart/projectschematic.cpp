// The schematic with a QPainter: connectors first, the critical ones over
// the others, then the boxes with their three lines of text.
#include "chart/projectschematic.h"

#include "chart/texts.h"
#include "core/io/savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace korvena {
namespace {

using project::SchematicLayout;
using project::SchematicNode;

/// The box's text: its padding, line height and font size [units].
constexpr double kPad = 6;
// Set as the font's pixel size after truncation to an int, so only whole pixels count.
constexpr double kFontPixels = 13;
/// The pens [units].
constexpr double kThinPen = 1.2;
// Also the margin added around every bounding box in PaintSchematicUnits, so that a thick stroke
// reaching past a box or connector into the exposed area is still redrawn.
constexpr double kCriticalPen = 3;
/// A PDF page's largest side [pt]: 200 inches.
constexpr double kPdfMostPoints = 14400;

// The pen of the non-critical boxes and the colour of the text in every box.
const QColor kInk(0x20, 0x20, 0x20);
// The pen of the non-critical connectors; the critical ones use kSchematicCriticalColour at
// kCriticalPen.
const QColor kConnector(0x60, 0x60, 0x60);
// The fill of a critical box; every other box is filled white.
const QColor kCriticalFill(0xfb, 0xe5, 0xe1);

// Draws one box: the outline and fill by criticality, the flag mark if the section is flagged,
// then three text lines (name in bold, pipe, flow), each elided at the right to fit.
void PaintNode(QPainter &painter, const SchematicNode &node)
{
    const QRectF &box = node.box;
    painter.setPen(node.critical ? QPen(kSchematicCriticalColour, kCriticalPen) : QPen(kInk, kThinPen));
    painter.setBrush(node.critical ? kCriticalFill : QColor(Qt::white));
    painter.drawRect(box);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(kFontPixels));
    // The room for text between the left and right padding, e.g. a 160-unit box leaves 148.
    const double textWidth = box.width() - 2 * kPad;
    double nameWidth = textWidth;
    if (node.flagged) {
        // A triangle in the top right corner marks the section.
        const double s = project::kSchematicBoxLine - 4;
        // The mark's top right corner, inset by kPad from the box's corner.
        const QPointF corner(box.right() - kPad, box.top() + kPad);
        QPainterPath mark;
        mark.moveTo(corner.x() - s / 2, corner.y());
        mark.lineTo(corner.x(), corner.y() + s);
        mark.lineTo(corner.x() - s, corner.y() + s);
        mark.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSchematicFlagColour);
        painter.drawPath(mark);
        // The name line gives up the mark's width plus a 2-unit gap, so the elided name stops
        // short of the triangle; the other two lines keep the full width.
        nameWidth -= s + 2;
    }
    // Needed after the flag branch set NoPen, and to drop the box's thicker critical pen before
    // the text.
    painter.setPen(kInk);
    const QString lines[] = {node.name, node.pipe, node.flow};
    for (int k = 0; k < 3; ++k) {
        font.setBold(k == 0);
        // Set again on each pass because the boldness changes between the first line and the rest.
        painter.setFont(font);
        const double width = k == 0 ? nameWidth : textWidth;
        const QString text = QFontMetricsF(font).elidedText(lines[k], Qt::ElideRight, width);
        // Line k starts kPad/2 below the box's top plus k line heights, e.g. the flow line (k = 2)
        // starts at top + 3 + 2 × kSchematicBoxLine.
        const QRectF line(box.left() + kPad, box.top() + kPad / 2 + k * project::kSchematicBoxLine, width,
                          project::kSchematicBoxLine);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

/// The scale and offset that fit the picture into `target`, centred.
QTransform Fitting(const SchematicLayout &layout, const QRectF &target)
{
    // Scales by the smaller ratio so the whole extent fits with its proportions kept, then moves
    // the extent's centre onto the target's. Example: an extent of 400 × 200 centred at (200, 100)
    // in an 800 × 800 target gives a scale of min(2, 4) = 2 and an offset of (400, 400) − (400,
    // 200) = (0, 200).
    const QRectF extent = SchematicExtent(layout);
    const double scale = std::min(target.width() / extent.width(), target.height() / extent.height());
    const QPointF offset = target.center() - extent.center() * scale;
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

}  // namespace

std::optional<SchematicFormat> SchematicFormatOf(const QString &path)
{
    // The text after the last dot, lower-cased, so "plan.PDF" is read as a PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return SchematicFormat::Png;
    if (suffix == QLatin1String("svg"))
        return SchematicFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return SchematicFormat::Pdf;
    return std::nullopt;
}

QRectF SchematicExtent(const SchematicLayout &layout)
{
    return layout.bounds.adjusted(-kSchematicMargin, -kSchematicMargin, kSchematicMargin, kSchematicMargin);
}

void PaintSchematicUnits(QPainter &painter, const SchematicLayout &layout, const QRectF &exposed)
{
    // Saves and restores the painter so that the caller's pen, brush and hints are unchanged
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A null or empty `exposed` (the default) makes every item count as shown.
    const auto shown = [&exposed](const QRectF &r) { return exposed.isEmpty() || exposed.intersects(r); };
    // The critical connectors over the others.
    for (const bool critical : {false, true}) {
        painter.setPen(critical ? QPen(kSchematicCriticalColour, kCriticalPen) : QPen(kConnector, kThinPen));
        for (const project::SchematicConnector &c : layout.connectors) {
            // A connector without points draws nothing and is skipped.
            if (c.critical != critical || c.points.empty())
                continue;
            const QPolygonF line(QList<QPointF>(c.points.begin(), c.points.end()));
            if (shown(line.boundingRect().adjusted(-kCriticalPen, -kCriticalPen, kCriticalPen, kCriticalPen)))
                painter.drawPolyline(line);
        }
    }
    // The boxes come after all connectors, so they cover the connectors' ends.
    for (const SchematicNode &node : layout.nodes) {
        if (shown(node.box.adjusted(-kCriticalPen, -kCriticalPen, kCriticalPen, kCriticalPen)))
            PaintNode(painter, node);
    }
    painter.restore();
}

void PaintProjectSchematic(QPainter &painter, const SchematicLayout &layout, const QRectF &target)
{
    painter.save();
    // Fills the target before the transform is applied, so the white covers the whole target and
    // not only the fitted extent.
    painter.fillRect(target, Qt::white);
    // An empty layout leaves a plain white target.
    if (!layout.nodes.empty()) {
        // The fitting transform is combined with the painter's existing one, so it works inside a
        // transform the caller has already set.
        painter.setTransform(Fitting(layout, target), true);
        PaintSchematicUnits(painter, layout);
    }
    painter.restore();
}

QSize SchematicPictureSize(const SchematicLayout &layout)
{
    const QRectF extent = SchematicExtent(layout);
    const double area = extent.width() * extent.height();
    // Above the limit, both sides shrink by the square root of the ratio, which keeps the
    // proportions and brings the area to the limit. Example: 10000 × 8000 units (80e6) gives a
    // scale of √0.5 ≈ 0.7071 and 7072 × 5657 pixels after rounding up.
    const double scale = area > kSchematicMostPixels ? std::sqrt(kSchematicMostPixels / area) : 1.0;
    return {std::max(1, static_cast<int>(std::ceil(extent.width() * scale))),
            std::max(1, static_cast<int>(std::ceil(extent.height() * scale)))};
}

Status SaveProjectSchematic(const QString &path, SchematicFormat format, const SchematicLayout &layout,
                            const QString &title)
{
    namespace t = texts::schematic;
    // Refused before anything is drawn, because an empty layout would give only a blank picture.
    if (layout.nodes.empty())
        return Fail(t::kNoSections.arg(path));

    // Every format renders into memory first; the file is written only after drawing has
    // succeeded.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSize size = SchematicPictureSize(layout);
    const QRect target(QPoint(0, 0), size);
    // Stays false if any step of the chosen format fails, including the image's allocation or the
    // encoding.
    bool drawn = false;
    QPainter painter;
    switch (format) {
    case SchematicFormat::Png: {
        QImage image(size, QImage::Format_ARGB32);
        if (image.isNull())
            break;
        if (painter.begin(&image)) {
            PaintProjectSchematic(painter, layout, target);
            drawn = painter.end() && image.save(&buffer, "PNG");
        }
        break;
    }
    case SchematicFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // A view box equal to the size maps one layout-scaled unit to one SVG user unit.
        svg.setViewBox(target);
        svg.setTitle(title);
        if (painter.begin(&svg)) {
            // The clip keeps anything outside the view box out of the SVG.
            painter.setClipRect(target);
            PaintProjectSchematic(painter, layout, target);
            drawn = painter.end();
        }
        break;
    }
    case SchematicFormat::Pdf: {
        // One point a unit, the page at most kPdfMostPoints a side.
        const QRectF extent = SchematicExtent(layout);
        // Shrinks the page only when its longer side would exceed the limit, e.g. an extent of
        // 20000 × 5000 gives 0.72 and a page of 14400 × 3600 pt.
        const double scale = std::min(1.0, kPdfMostPoints / std::max(extent.width(), extent.height()));
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        // At 72 dpi one device pixel is one point, so the viewport matches the page size in
        // points.
        pdf.setResolution(72);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // ExactMatch keeps the custom size instead of letting the nearest standard page size
        // replace it.
        pdf.setPageSize(QPageSize(extent.size() * scale, QPageSize::Point, QString(), QPageSize::ExactMatch));
        if (painter.begin(&pdf)) {
            PaintProjectSchematic(painter, layout, QRectF(painter.viewport()));
            drawn = painter.end();
        }
        break;
    }
    }
    if (!drawn)
        return Fail(t::kCannotRenderSchematic.arg(path));
    // The buffered bytes are handed to WriteUserFile only on success, and its status is returned.
    return WriteUserFile(path, buffer.data());
}

}  // namespace korvena
