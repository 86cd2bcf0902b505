// The installation project's schematic as geometry: every section of the
// tree a box holding its name, its pipe and its flow, with a connector from
// its parent's box to its own. Positions are abstract units (kSchematicBox
// and the gaps below); the chart draws them with a painter, the report on
// paper and the project window in its view, each scaling them to its space.
//
// The layout is a tidy tree: the depth below the connection runs down the
// picture (or across it, SchematicDirection::Right), the leaves are set one
// slot apart in tree order along the other axis, and each parent is centred
// between its first and its last child. A subtree keeps to its own range of
// slots, so boxes of one depth never meet and boxes of two depths lie in
// different rows; the layout takes one pass up and one down the tree and
// suits projects of thousands of sections.
#pragma once

#include "core/project/projectcalc.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace korvena::project {

/// The size of a section's box [units].
inline constexpr QSizeF kSchematicBox{180, 66};
/// The height of a line of a box's text (name, Dz, q) [units]: three fit the box.
inline constexpr double kSchematicBoxLine = 19;
/// The space between two boxes of one depth, and between two depths [units].
inline constexpr double kSchematicSlotGap = 24;
inline constexpr double kSchematicDepthGap = 40;

/// Where the depth below the connection runs.
enum class SchematicDirection {
    Down,   ///< the connection at the top, children below their parent
    Right,  ///< the connection at the left, children to the right
};

/// One section's box.
struct SchematicNode {
    int section = -1;       ///< index into Project::sections
    int parent = -1;        ///< the parent's node (index into SchematicLayout::nodes); -1 for the root
    int depth = 0;          ///< below the root
    QRectF box;             ///< [units]
    QString name;           ///< the section's name
    QString pipe;           ///< "Dz 40 mm", or that the section has no pipe
    QString flow;           ///< "q = 0,520 l/s"
    bool critical = false;  ///< on the path to the critical outlet
    bool flagged = false;   ///< the result has flags (over the velocity limit, not sized, ...)
};

/// A line from a parent's box to a child's, as a polyline of right angles
/// [units]: from the middle of the parent's far edge to the middle of the
/// child's near edge.
struct SchematicConnector {
    int from = -1;  ///< the parent's node
    int to = -1;    ///< the child's node
    std::vector<QPointF> points;
    bool critical = false;  ///< both ends on the critical path
};

/// The whole picture.
struct SchematicLayout {
    SchematicDirection direction = SchematicDirection::Down;
    /// The sections reachable from the root, in tree order (a parent before
    /// its children, siblings in the order of Project::sections); a
    /// detached section has no node.
    std::vector<SchematicNode> nodes;
    std::vector<SchematicConnector> connectors;
    /// The union of the boxes, from (0, 0); empty without a root.
    QRectF bounds;

    /// The node of section `section` (index into Project::sections), or -1.
    int nodeOfSection(int section) const;
    /// The node whose box holds `point` [units], or -1.
    int nodeAt(QPointF point) const;
};

/// Lays out the tree of `result` (CalculateProject of `project`): each
/// node's texts with `decimalSeparator`, the critical path and the flagged
/// sections marked. The same inputs give the same layout.
SchematicLayout LayoutSchematic(const Project &project, const ProjectResult &result, QChar decimalSeparator,
                                SchematicDirection direction = SchematicDirection::Down);

}  // namespace korvena::project
