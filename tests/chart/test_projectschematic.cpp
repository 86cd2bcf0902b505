// The project's schematic as pictures: the PNG Qt draws and the SVG drawn by
// librsvg show the same boxes and lines; the critical path in its colour;
// every box labelled; a PDF of one page; the faults refused.
#include "chart/projectschematic.h"
#include "chart/texts.h"
#include "core/project/sampleproject.h"
#include "support/chartpictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena {
namespace {

using project::SchematicLayout;

// One parameter of the picture tests: a project and the direction its schematic grows in, with a
// name that gives both the test name and the printed value.
struct Case {
    const char *name;
    project::Project project;
    project::SchematicDirection direction;
};

// Lets gtest print a failing case by its name instead of dumping the project's bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class SchematicPictures : public ::testing::TestWithParam<Case> {
protected:
    // Calculates the case's project over the sample catalogue and lays it out with a decimal comma
    // in the case's direction; each test calls it anew.
    SchematicLayout layout() const
    {
        const project::Project &p = GetParam().project;
        return project::LayoutSchematic(p, project::CalculateProject(p, project::test::SampleCatalogue()), u',',
                                        GetParam().direction);
    }
};

INSTANTIATE_TEST_SUITE_P(Projects, SchematicPictures,
                         ::testing::Values(Case{"sample", project::test::SampleProject(),
                                                project::SchematicDirection::Down},
                                           Case{"building_across", project::test::TreeOf(project::test::Building(3, 2)),
                                                project::SchematicDirection::Right}),
                         [](const auto &info) { return std::string(info.param.name); });

/// Where the picture of `layout` at `size` puts the point `p` of the layout.
QPointF InPicture(const SchematicLayout &layout, QSize size, QPointF p)
{
    // Fits the layout's extent into the picture, keeping its aspect ratio and centring it: an
    // extent of 200 × 100 centred at (100, 50) in an 800 × 800 picture gets scale min(4, 8) = 4,
    // so the layout point (0, 0) lands at (400, 400) + (-100, -50) × 4 = (0, 200).
    const QRectF extent = SchematicExtent(layout);
    const double scale = std::min(size.width() / extent.width(), size.height() / extent.height());
    return QPointF(size.width(), size.height()) / 2 + (p - extent.center()) * scale;
}

TEST_P(SchematicPictures, SvgDrawnByLibrsvgShowsWhatThePngShows)
{
    const SchematicLayout l = layout();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("s.png"));
    const QString svg = dir.filePath(QStringLiteral("s.svg"));
    ASSERT_TRUE(SaveProjectSchematic(png, SchematicFormat::Png, l, QStringLiteral("Schemat")));
    ASSERT_TRUE(SaveProjectSchematic(svg, SchematicFormat::Svg, l, QStringLiteral("Schemat")));
    const QImage fromPng(png);
    // Rendering the SVG at the PNG's own size lets the two pictures be compared pixel for pixel.
    ASSERT_EQ(fromPng.size(), SchematicPictureSize(l));
    const QImage fromSvg = test::RenderSvg(svg, fromPng.size());
    ASSERT_FALSE(fromSvg.isNull());
    // The texts are compared apart: another renderer sets them a little
    // wider or narrower. Boxes and connectors must be where the PNG has them.
    std::vector<QRectF> texts;
    for (const project::SchematicNode &n : l.nodes) {
        // The 4 unit inset keeps each box's outline outside the rectangle handed on with the
        // texts, so outlines are still compared.
        const QRectF inside = n.box.adjusted(4, 4, -4, -4);
        texts.emplace_back(InPicture(l, fromPng.size(), inside.topLeft()),
                           InPicture(l, fromPng.size(), inside.bottomRight()));
    }
    // Checked both ways, so ink missing from either picture is found; the failure message, and
    // with it apart.front(), is only built when the check fails, that is when apart holds at least
    // one pixel.
    for (const auto &[picture, reference, what] :
         {std::tuple{fromSvg, fromPng, "SVG"}, std::tuple{fromPng, fromSvg, "PNG"}}) {
        const auto apart = test::InkNotIn(picture, reference, 2, texts);
        EXPECT_TRUE(apart.empty()) << "the " << what << " alone shows " << apart.size() << " pixels, the first at "
                                   << apart.front().x() << ", " << apart.front().y();
    }

    // Every box's three lines are in the SVG as texts.
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // Labels are searched for HTML-escaped because the SVG is XML and writes characters such as &
    // and < as entities.
    for (const project::SchematicNode &n : l.nodes) {
        for (const QString &label : {n.name, n.pipe, n.flow})
            EXPECT_TRUE(xml.contains(label.toHtmlEscaped())) << label.toStdString();
    }
}

TEST_P(SchematicPictures, CriticalPathInColourEveryBoxLabelled)
{
    const SchematicLayout l = layout();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("s.png"));
    ASSERT_TRUE(SaveProjectSchematic(png, SchematicFormat::Png, l, QStringLiteral("Schemat")));
    const QImage picture(png);
    // A pixel counts as the critical colour when each of its channels is strictly within 40 of it,
    // which leaves room for antialiasing.
    const auto colourNear = [&](QPointF at) {
        const QColor c = picture.pixelColor(at.toPoint());
        return std::abs(c.red() - kSchematicCriticalColour.red()) < 40 &&
            std::abs(c.green() - kSchematicCriticalColour.green()) < 40 &&
            std::abs(c.blue() - kSchematicCriticalColour.blue()) < 40;
    };
    for (const project::SchematicConnector &c : l.connectors) {
        // Half-way along the connector's last piece, the child's own (the
        // first is shared with its siblings).
        const std::size_t n = c.points.size();
        // Needs at least two points per connector; the midpoint of the last segment is sampled
        // because earlier segments can be shared with sibling connectors.
        const QPointF middle = InPicture(l, picture.size(), (c.points[n - 2] + c.points[n - 1]) / 2);
        EXPECT_EQ(colourNear(middle), c.critical) << "connector to node " << c.to;
    }
    for (const project::SchematicNode &n : l.nodes) {
        // The middle of the box's top edge is sampled, a point on its outline.
        EXPECT_EQ(colourNear(InPicture(l, picture.size(), QPointF(n.box.center().x(), n.box.top()))), n.critical)
            << n.name.toStdString();
        // Dark ink on each of the three lines of text.
        for (int k = 0; k < 3; ++k) {
            const QRectF line(
                InPicture(l, picture.size(), n.box.topLeft() + QPointF(6, 4 + k * 19)),
                InPicture(l, picture.size(), n.box.topLeft() + QPointF(n.box.width() - 30, 4 + (k + 1) * 19)));
            int ink = 0;
            for (int y = static_cast<int>(line.top()); y < line.bottom(); ++y)
                for (int x = static_cast<int>(line.left()); x < line.right(); ++x)
                    ink += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            // More than 10 pixels darker than grey 100 count as text being drawn on that line.
            EXPECT_GT(ink, 10) << n.name.toStdString() << " line " << k;
        }
    }
}

TEST(ProjectSchematic, PdfOfOnePageAndFaultsRefused)
{
    const project::Project p = project::test::SampleProject();
    const SchematicLayout l =
        project::LayoutSchematic(p, project::CalculateProject(p, project::test::SampleCatalogue()), u',');
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    ASSERT_TRUE(SaveProjectSchematic(pdf, SchematicFormat::Pdf, l, QStringLiteral("Schemat")));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The three endings match a page object but not "/Type /Pages", whose next character is "s".
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "one page";

    // The format comes from the extension in any letter case; an unknown extension gives no
    // format.
    EXPECT_EQ(SchematicFormatOf(QStringLiteral("a/b.SVG")), SchematicFormat::Svg);
    EXPECT_EQ(SchematicFormatOf(QStringLiteral("b.Png")), SchematicFormat::Png);
    EXPECT_EQ(SchematicFormatOf(QStringLiteral("b.pdf")), SchematicFormat::Pdf);
    EXPECT_EQ(SchematicFormatOf(QStringLiteral("b.jpg")), std::nullopt);

    // Nothing to draw: refused, the file there left as it was.
    const QString kept = dir.filePath(QStringLiteral("kept.png"));
    // A file holding "old" shows whether a refused save touches what is already there.
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // An empty layout with no title has nothing to draw; the refusal's message names the target
    // path.
    const Status refused = SaveProjectSchematic(kept, SchematicFormat::Png, SchematicLayout{}, QString());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().message, texts::schematic::kNoSections.arg(kept));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

}  // namespace
}  // namespace korvena
