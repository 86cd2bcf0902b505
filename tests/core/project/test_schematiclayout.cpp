// The schematic's layout: trees of several shapes, in both directions, each
// laid out with no two boxes meeting, every child beyond its parent, parents
// over their children, connectors joining the boxes, the same layout every
// time; the texts and marks of the sample building.
#include "core/project/sampleproject.h"
#include "core/project/schematiclayout.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace korvena::project {
namespace {

namespace t = texts::project;

using test::Building;
using test::SampleCatalogue;
using test::TreeOf;

// One tree to lay out: parents gives each section's parent index, with -1 for the root, and is
// handed to TreeOf; direction picks the axis along which depth grows.
struct Shape {
    const char *name;
    std::vector<int> parents;
    SchematicDirection direction;
};

// Lets gtest print a Shape by its name in failure messages.
void PrintTo(const Shape &s, std::ostream *os)
{
    *os << s.name;
}

class SchematicShapes : public ::testing::TestWithParam<Shape> {};

const Shape kShapes[] = {
    {"single", {-1}, SchematicDirection::Down},
    {"chain", {-1, 0, 1, 2, 3}, SchematicDirection::Down},
    {"star", {-1, 0, 0, 0, 0, 0}, SchematicDirection::Right},
    // Leaves at different depths, a deep branch beside shallow ones.
    {"uneven", {-1, 0, 1, 2, 0, 0, 5, 5, 7, 7, 1}, SchematicDirection::Down},
    {"uneven across", {-1, 0, 1, 2, 0, 0, 5, 5, 7, 7, 1}, SchematicDirection::Right},
    // Children listed before a sibling's subtree ends.
    {"interleaved", {-1, 0, 0, 1, 2, 1, 2, 3, 5}, SchematicDirection::Down},
    {"building", Building(4, 3), SchematicDirection::Down},
    {"large building", Building(40, 12), SchematicDirection::Right},
};

// gtest accepts only letters, digits and underscores in parameter names, so "uneven across"
// becomes "uneven_across".
INSTANTIATE_TEST_SUITE_P(Layout, SchematicShapes, ::testing::ValuesIn(kShapes), [](const auto &info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_P(SchematicShapes, BoxesApartChildrenBeyondParentsConnectorsJoinThem)
{
    const Project project = TreeOf(GetParam().parents);
    const ProjectResult result = CalculateProject(project, SampleCatalogue());
    const SchematicDirection dir = GetParam().direction;
    const SchematicLayout layout = LayoutSchematic(project, result, u',', dir);
    // One node for each section and one connector for each non-root node holds here because every
    // section in these shapes hangs from the root.
    ASSERT_EQ(layout.nodes.size(), project.sections.size());
    ASSERT_EQ(layout.connectors.size(), project.sections.size() - 1);

    // No two boxes meet: sorted along the leaves' axis, each box is checked
    // against the boxes that could still reach it.
    std::vector<const SchematicNode *> sorted;
    for (const SchematicNode &n : layout.nodes)
        sorted.push_back(&n);
    // across is where a box starts along the axis the leaves spread over: x for Down, y for Right.
    // acrossEnd is where it ends.
    const auto across = [dir](const QRectF &r) { return dir == SchematicDirection::Down ? r.left() : r.top(); };
    const auto acrossEnd = [dir](const QRectF &r) { return dir == SchematicDirection::Down ? r.right() : r.bottom(); };
    std::sort(sorted.begin(), sorted.end(),
              [&](const auto *a, const auto *b) { return across(a->box) < across(b->box); });
    for (std::size_t a = 0; a < sorted.size(); ++a) {
        // Boxes are sorted by start, so once box b starts at or past a's end, no later box can
        // reach a along that axis, and the inner loop stops early instead of testing every pair.
        for (std::size_t b = a + 1; b < sorted.size() && across(sorted[b]->box) < acrossEnd(sorted[a]->box); ++b) {
            EXPECT_FALSE(sorted[a]->box.intersects(sorted[b]->box))
                << sorted[a]->name.toStdString() << " meets " << sorted[b]->name.toStdString();
        }
    }

    for (std::size_t n = 0; n < layout.nodes.size(); ++n) {
        const SchematicNode &node = layout.nodes[n];
        EXPECT_TRUE(layout.bounds.contains(node.box));
        // nodeOfSection and nodeAt must both lead back to the node's own index. A box's centre
        // must therefore hit only that box.
        EXPECT_EQ(layout.nodeOfSection(node.section), static_cast<int>(n));
        EXPECT_EQ(layout.nodeAt(node.box.center()), static_cast<int>(n));
        // Only the root has a negative parent, and it must be the root section of the calculated
        // tree.
        if (node.parent < 0) {
            EXPECT_EQ(node.section, result.tree.root);
            continue;
        }
        const SchematicNode &parent = layout.nodes[static_cast<std::size_t>(node.parent)];
        // Nodes must be stored with each parent ahead of its children, and each child one level
        // deeper than its parent.
        EXPECT_LT(node.parent, static_cast<int>(n)) << "a parent comes before its children";
        EXPECT_EQ(node.depth, parent.depth + 1);
        // The comparison is strict, so a child may not touch its parent. For Down the child's top
        // lies below the parent's bottom; for Right its left lies past the parent's right.
        if (dir == SchematicDirection::Down)
            EXPECT_GT(node.box.top(), parent.box.bottom()) << node.name.toStdString();
        else
            EXPECT_GT(node.box.left(), parent.box.right()) << node.name.toStdString();
    }
    // A parent lies within the span of its children.
    for (std::size_t n = 0; n < layout.nodes.size(); ++n) {
        // Leaves leave lo above hi, so the lo <= hi test below skips them.
        double lo = 1e300, hi = -1e300;
        for (const SchematicNode &child : layout.nodes) {
            if (child.parent == static_cast<int>(n)) {
                lo = std::min(lo, across(child.box));
                hi = std::max(hi, across(child.box));
            }
        }
        if (lo <= hi) {
            // Only starts are compared. With a single child, lo equals hi, and the parent must
            // start exactly where that child starts.
            EXPECT_GE(across(layout.nodes[n].box), lo);
            EXPECT_LE(across(layout.nodes[n].box), hi);
        }
    }
    for (const SchematicConnector &c : layout.connectors) {
        // A connector needs at least a start point and an end point.
        ASSERT_GE(c.points.size(), 2u);
        const QRectF &from = layout.nodes[static_cast<std::size_t>(c.from)].box;
        const QRectF &to = layout.nodes[static_cast<std::size_t>(c.to)].box;
        // A connector runs from the parent's node to the child's node.
        EXPECT_EQ(layout.nodes[static_cast<std::size_t>(c.to)].parent, c.from);
        // Ends on the boxes' edges, every piece straight across or down.
        EXPECT_TRUE(from.adjusted(-0.01, -0.01, 0.01, 0.01).contains(c.points.front()));
        EXPECT_TRUE(to.adjusted(-0.01, -0.01, 0.01, 0.01).contains(c.points.back()));
        // Each piece is axis-aligned: two consecutive points share either x or y.
        for (std::size_t k = 1; k < c.points.size(); ++k)
            EXPECT_TRUE(c.points[k].x() == c.points[k - 1].x() || c.points[k].y() == c.points[k - 1].y());
    }

    // Deterministic: the same inputs, the same picture.
    const SchematicLayout again = LayoutSchematic(project, result, u',', dir);
    // The layout is run a second time on the same inputs, and boxes and bounds must match exactly.
    ASSERT_EQ(again.nodes.size(), layout.nodes.size());
    for (std::size_t n = 0; n < layout.nodes.size(); ++n)
        EXPECT_EQ(again.nodes[n].box, layout.nodes[n].box);
    EXPECT_EQ(again.bounds, layout.bounds);
}

// The sample building: its texts, its critical path, its flagged sections.
TEST(SchematicLayout, SampleBuildingShowsPipesFlowsAndTheCriticalPath)
{
    const Project sample = test::SampleProject();
    const ProjectResult result = CalculateProject(sample, SampleCatalogue());
    ASSERT_TRUE(result.critical);
    const SchematicLayout layout = LayoutSchematic(sample, result, u',');
    ASSERT_EQ(layout.nodes.size(), sample.sections.size());
    for (const SchematicNode &node : layout.nodes) {
        const auto i = static_cast<std::size_t>(node.section);
        const SectionResult &r = result.sections[i];
        EXPECT_EQ(node.name, sample.sections[i].name);
        // Sized sections show their outer diameter, formatted with the separator that was asked
        // for. Unsized sections show the no-pipe text.
        EXPECT_EQ(node.pipe, r.sized() ? t::kSchematicPipe.arg(FormatGeneral(r.dz, u',')) : t::kSchematicNoPipe);
        EXPECT_TRUE(node.flow.contains(u',')) << "the decimal separator asked for";
        const auto &path = result.critical->path;
        // A node is marked critical exactly when its section appears on the critical path.
        EXPECT_EQ(node.critical, std::find(path.begin(), path.end(), node.section) != path.end());
        EXPECT_EQ(node.flagged, !r.flags.empty());
    }
    // Node 0 is the root, since parents come first. Its whole-number diameter prints as "40", with
    // no separator.
    EXPECT_EQ(layout.nodes.front().pipe, t::kSchematicPipe.arg(QStringLiteral("40")));
}

// A section no path reaches from the root gets no box; no root, no picture.
TEST(SchematicLayout, DetachedSectionsAndAProjectWithoutRootHaveNoBoxes)
{
    Project project = TreeOf({-1, 0, 0});
    // A parent name that matches no section detaches section 2, so only the root and section 1 get
    // boxes.
    project.sections[2].parent = QStringLiteral("nobody");
    ProjectResult result = CalculateProject(project, SampleCatalogue());
    SchematicLayout layout = LayoutSchematic(project, result, u'.');
    ASSERT_EQ(layout.nodes.size(), 2u);
    EXPECT_EQ(layout.nodeOfSection(2), -1);
    // With one child in the Down direction, the child's top is one box height plus the depth gap
    // below the root's top.
    EXPECT_EQ(layout.nodes[1].box.top(), layout.nodes[0].box.top() + kSchematicBox.height() + kSchematicDepthGap);

    // Without sections there is no root, so the layout must be empty, with no bounds and nothing
    // to hit.
    project.sections.clear();
    result = CalculateProject(project, SampleCatalogue());
    layout = LayoutSchematic(project, result, u'.');
    EXPECT_TRUE(layout.nodes.empty());
    EXPECT_TRUE(layout.bounds.isEmpty());
    EXPECT_EQ(layout.nodeAt({1, 1}), -1);
}

}  // namespace
}  // namespace korvena::project
