// The tidy tree: leaves numbered in tree order, parents centred over their
// children going back up the tree order, then boxes and connectors.
#include "core/project/schematiclayout.h"

#include "core/text/numbers.h"
#include "core/texts.h"

#include <algorithm>

namespace korvena::project {
namespace {

namespace t = texts::project;

/// The box at `slot` along the leaves' axis and `depth` along the other.
QRectF BoxAt(double slot, int depth, SchematicDirection direction)
{
    // The box's extent along the leaves' axis and along the depth axis swap with the direction:
    // for Down, slot 2 starts at 2 * (180 + 24) = 408 across, and depth 1 starts at 66 + 40 = 106
    // down.
    const double across = direction == SchematicDirection::Down ? kSchematicBox.width() : kSchematicBox.height();
    const double along = direction == SchematicDirection::Down ? kSchematicBox.height() : kSchematicBox.width();
    const double s = slot * (across + kSchematicSlotGap);
    const double d = depth * (along + kSchematicDepthGap);
    return direction == SchematicDirection::Down ? QRectF(QPointF(s, d), kSchematicBox)
                                                 : QRectF(QPointF(d, s), kSchematicBox);
}

/// The elbow from the parent's far edge to the child's near edge, turning
/// half-way across the gap between the two depths.
std::vector<QPointF> Elbow(const QRectF &parent, const QRectF &child, SchematicDirection direction)
{
    // Adjacent depths are kSchematicDepthGap apart, so turning at half the gap puts the elbow's
    // horizontal run midway between the parent's bottom and the child's top.
    if (direction == SchematicDirection::Down) {
        const QPointF a(parent.center().x(), parent.bottom());
        const QPointF b(child.center().x(), child.top());
        const double turn = parent.bottom() + kSchematicDepthGap / 2;
        return {a, {a.x(), turn}, {b.x(), turn}, b};
    }
    const QPointF a(parent.right(), parent.center().y());
    const QPointF b(child.left(), child.center().y());
    // This is the same elbow turned for Right, with the run vertical, midway in the gap after the
    // parent's right edge.
    const double turn = parent.right() + kSchematicDepthGap / 2;
    return {a, {turn, a.y()}, {turn, b.y()}, b};
}

}  // namespace

// This is a linear search over the nodes; it returns -1 for a section left out of the layout.
int SchematicLayout::nodeOfSection(int section) const
{
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [section](const SchematicNode &n) { return n.section == section; });
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// The first node in tree order whose box contains the point wins; with no box there, the result is
// -1.
int SchematicLayout::nodeAt(QPointF point) const
{
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [point](const SchematicNode &n) { return n.box.contains(point); });
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

SchematicLayout LayoutSchematic(const Project &project, const ProjectResult &result, QChar decimalSeparator,
                                SchematicDirection direction)
{
    SchematicLayout layout;
    layout.direction = direction;
    const ProjectTree &tree = result.tree;
    const std::size_t count = tree.parent.size();
    // This maps each section index to its node index; sections missing from tree.order stay -1 and
    // get no node, box or connector.
    std::vector<int> nodeOf(count, -1);
    for (const int i : tree.order) {
        nodeOf[static_cast<std::size_t>(i)] = static_cast<int>(layout.nodes.size());
        SchematicNode node;
        node.section = i;
        layout.nodes.push_back(node);
    }
    if (layout.nodes.empty())
        return layout;

    // Flags are indexed by section, not by node, so the path's section indices apply directly.
    std::vector<bool> critical(count, false);
    if (result.critical) {
        for (const int i : result.critical->path)
            critical[static_cast<std::size_t>(i)] = true;
    }
    const std::vector<int> depth = SectionDepths(tree);

    // Leaves take the next slot in tree order; a parent, met after its
    // children going back, sits half-way between its first and last child.
    const auto isLeaf = [&](int i) {
        const auto &children = tree.children[static_cast<std::size_t>(i)];
        return std::none_of(children.begin(), children.end(),
                            [&](int c) { return nodeOf[static_cast<std::size_t>(c)] >= 0; });
    };
    std::vector<double> slot(layout.nodes.size(), 0);
    std::vector<double> firstChild(layout.nodes.size(), -1);
    std::vector<double> lastChild(layout.nodes.size(), -1);
    double nextLeaf = 0;
    // Leaves take consecutive slots in tree order: leaves A, B and C, met in that order, get slots
    // 0, 1 and 2.
    for (std::size_t n = 0; n < layout.nodes.size(); ++n) {
        const int i = layout.nodes[n].section;
        if (isLeaf(i))
            slot[n] = nextLeaf++;
    }
    // Tree order puts a parent before its children, so walking backwards finishes every child's
    // slot before its parent is reached. A parent whose children sit at 0 and 2 lands at 1.
    for (std::size_t n = layout.nodes.size(); n-- > 0;) {
        const int i = layout.nodes[n].section;
        if (!isLeaf(i))
            slot[n] = (firstChild[n] + lastChild[n]) / 2;
        const int p = tree.parent[static_cast<std::size_t>(i)];
        // The root, and any section without a parent, has no parent slot to feed.
        if (i == tree.root || p < 0)
            continue;
        const auto parentNode = static_cast<std::size_t>(nodeOf[static_cast<std::size_t>(p)]);
        // Going back, the last child is met first.
        if (lastChild[parentNode] < 0)
            lastChild[parentNode] = slot[n];
        // This is overwritten at each child, so the last child written here is the first child in
        // tree order.
        firstChild[parentNode] = slot[n];
    }

    const QChar sep = decimalSeparator;
    for (std::size_t n = 0; n < layout.nodes.size(); ++n) {
        SchematicNode &node = layout.nodes[n];
        const auto i = static_cast<std::size_t>(node.section);
        const Section &s = project.sections[i];
        const SectionResult &r = result.sections[i];
        const int p = tree.parent[i];
        node.parent = node.section == tree.root || p < 0 ? -1 : nodeOf[static_cast<std::size_t>(p)];
        node.depth = depth[i];
        node.box = BoxAt(slot[n], node.depth, direction);
        node.name = s.name;
        node.pipe = r.sized() ? t::kSchematicPipe.arg(FormatGeneral(r.dz, sep)) : t::kSchematicNoPipe;
        node.flow = t::kSchematicFlow.arg(FormatFixed(r.flow, 9, 3, sep));
        node.critical = critical[i];
        node.flagged = !r.flags.empty();
        // The bounds grow to enclose every box placed so far.
        layout.bounds = layout.bounds.united(node.box);
        if (node.parent >= 0) {
            const SchematicNode &parent = layout.nodes[static_cast<std::size_t>(node.parent)];
            // The connector is marked critical only when both the parent and the child lie on the
            // critical path.
            layout.connectors.push_back({node.parent, static_cast<int>(n), Elbow(parent.box, node.box, direction),
                                         parent.critical && node.critical});
        }
    }
    return layout;
}

}  // namespace korvena::project
