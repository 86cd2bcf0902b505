// The installation project's schematic drawn with a painter: the boxes and
// connectors of a SchematicLayout, the critical path in colour, sections
// whose results are flagged marked; and its export as a picture. Painting
// only: the project window shows it in its own view by calling
// PaintSchematicUnits from its scene's item (the scene's coordinates being
// the layout's units), and maps clicks with SchematicLayout::nodeAt.
#pragma once

#include "core/project/schematiclayout.h"
#include "core/result.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace korvena {

/// The picture formats of an exported schematic.
enum class SchematicFormat { Png, Svg, Pdf };

/// The format a file name asks for by its suffix (.png, .svg, .pdf, in any
/// case); none for another.
std::optional<SchematicFormat> SchematicFormatOf(const QString &path);

/// The colour of the critical path's boxes and connectors.
inline const QColor kSchematicCriticalColour{0xc0, 0x39, 0x2b};
/// The colour of the mark of a flagged section.
inline const QColor kSchematicFlagColour{0xd3, 0x84, 0x00};

/// The white space around the boxes in a picture [units].
inline constexpr double kSchematicMargin = 20;

/// The picture's extent in the layout's units: the boxes' bounds with
/// kSchematicMargin around them.
QRectF SchematicExtent(const project::SchematicLayout &layout);

/// Paints the layout in its own units: the painter's coordinates are the
/// layout's (a view's scene, or a painter transformed by the caller). Only
/// what meets `exposed` is drawn; an empty `exposed` draws everything. Draws
/// no background.
void PaintSchematicUnits(QPainter &painter, const project::SchematicLayout &layout, const QRectF &exposed = {});

/// Paints the whole picture (SchematicExtent) into `target` of the painter,
/// scaled to fit with its proportions kept and centred, on white.
void PaintProjectSchematic(QPainter &painter, const project::SchematicLayout &layout, const QRectF &target);

/// The size of an exported PNG [px]: one pixel a unit, scaled down to at
/// most kSchematicMostPixels pixels in all; the SVG's size in its units.
inline constexpr double kSchematicMostPixels = 40e6;
QSize SchematicPictureSize(const project::SchematicLayout &layout);

/// Writes the schematic to `path` as `format`: a PNG of
/// SchematicPictureSize, an SVG whose view box is exactly the picture (what
/// lies outside it is not drawn), a PDF of one page the picture's size (at
/// most 200 inches a side, scaled down to it). `title` names the SVG and the
/// PDF document. The file is replaced only once the whole picture is made
/// and written. Needs a QGuiApplication. Returns the reason in Polish when
/// it failed, also for a layout without sections.
Status SaveProjectSchematic(const QString &path, SchematicFormat format, const project::SchematicLayout &layout,
                            const QString &title);

}  // namespace korvena
