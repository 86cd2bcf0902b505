// The installation project's report: on a recording printer, every text on
// its sheet and clear of every other, the table's headings on each sheet it
// reaches, the critical rows bold and the schematic's boxes on a sheet of
// their own; as a PDF file, its pages, its texts and its ink within the
// margins.
#include "core/print/projectreport.h"
#include "core/project/sampleproject.h"
#include "core/project/schematiclayout.h"
#include "core/texts.h"
#include "platform/pdffile.h"
#include "platform/print_helpers.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace korvena::project {
void PrintTo(const Project &p, std::ostream *os)
{
    *os << p.sections.size() << " sections";
}
}  // namespace korvena::project

namespace korvena {
namespace {

namespace t = texts::project;
using project::Project;
using project::ProjectResult;

const ProjectReportInfo kInfo{QStringLiteral("/usr/share/korvena/pipe_wod.dat"), QStringLiteral("17.12.2026")};

struct Printed {
    Project project;
    ProjectResult result;
    RecordingPrinterDevice device;
};

/// The project printed on a recording A4 printer of 300 dpi.
std::unique_ptr<Printed> PrintOnRecorder(const Project &project)
{
    auto printed = std::make_unique<Printed>(Printed{project, {}, RecordingPrinterDevice(test::a4(300))});
    printed->result = project::CalculateProject(project, project::test::SampleCatalogue());
    PrintProjectReport(printed->device, printed->project, printed->result, project::test::SampleCatalogue(), kInfo,
                       u',');
    return printed;
}

class ReportOf : public ::testing::TestWithParam<Project> {};

/// The sample with a velocity limit no pipe keeps: every section flagged,
/// a line of remarks under each row.
Project Flagged()
{
    Project p = project::test::SampleProject();
    p.velocityMax = 0.2;
    return p;
}

INSTANTIATE_TEST_SUITE_P(Projects, ReportOf,
                         ::testing::Values(project::test::SampleProject(), Flagged(),
                                           project::test::TreeOf(project::test::Building(6, 4)),
                                           project::test::TreeOf({-1})));

TEST_P(ReportOf, EveryTextOnItsSheetAndClearOfTheOthers)
{
    const auto printed = PrintOnRecorder(GetParam());
    const RecordingPrinterDevice &d = printed->device;
    ASSERT_EQ(d.of(RecordingPrinterDevice::Kind::End).size(), 1u);
    std::map<int, std::vector<RecordedOperation>> pages;
    for (const RecordedOperation &op : d.of(RecordingPrinterDevice::Kind::Text)) {
        EXPECT_GE(op.x1, 0) << op.text.toStdString();
        EXPECT_GE(op.y1, 0) << op.text.toStdString();
        EXPECT_LE(op.x2, d.printableWidth()) << op.text.toStdString();
        EXPECT_LE(op.y2, d.printableHeight()) << op.text.toStdString();
        if (!op.text.trimmed().isEmpty())
            pages[op.page].push_back(op);
    }
    for (const auto &[page, texts] : pages) {
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const RecordedOperation &p = texts[a], &q = texts[b];
                const bool apart = p.x2 <= q.x1 || q.x2 <= p.x1 || p.y2 <= q.y1 || q.y2 <= p.y1;
                EXPECT_TRUE(apart) << "page " << page << ": \"" << p.text.toStdString() << "\" meets \""
                                   << q.text.toStdString() << '"';
            }
        }
    }
    // Each sheet is numbered at its foot.
    const int sheets = static_cast<int>(d.of(RecordingPrinterDevice::Kind::NewPage).size()) + 1;
    for (int n = 1; n <= sheets; ++n)
        EXPECT_TRUE(d.texts().contains(QStringLiteral("Strona %1").arg(n)));
}

TEST_P(ReportOf, HeadingsOnEveryTableSheetCriticalRowsBoldSchematicLast)
{
    const auto printed = PrintOnRecorder(GetParam());
    const RecordingPrinterDevice &d = printed->device;
    const Project &p = printed->project;
    const auto texts = d.of(RecordingPrinterDevice::Kind::Text);
    const auto pageOf = [&](const QString &text) {
        for (const RecordedOperation &op : texts)
            if (op.text == text)
                return op.page;
        return -1;
    };
    const QString heading = QString::fromUtf16(t::kReportColumns[3]);
    const int firstRow = pageOf(p.sections.front().name);
    const int lastRow = pageOf(p.sections.back().name);
    ASSERT_GT(firstRow, 0);
    ASSERT_GE(lastRow, firstRow);
    for (int page = firstRow; page <= lastRow; ++page) {
        const bool headed = std::any_of(texts.begin(), texts.end(), [&](const RecordedOperation &op) {
            return op.page == page && op.text == heading;
        });
        EXPECT_TRUE(headed) << "page " << page;
    }
    // The critical path's sections bold in the table, the others regular.
    ASSERT_TRUE(printed->result.critical);
    const auto &path = printed->result.critical->path;
    for (std::size_t i = 0; i < p.sections.size(); ++i) {
        const auto row = std::find_if(texts.begin(), texts.end(),
                                      [&](const RecordedOperation &op) { return op.text == p.sections[i].name; });
        ASSERT_NE(row, texts.end()) << p.sections[i].name.toStdString();
        EXPECT_EQ(row->font.style.bold, std::find(path.begin(), path.end(), static_cast<int>(i)) != path.end());
    }
    // The schematic alone on the last sheet: a box a section.
    const int last = static_cast<int>(d.of(RecordingPrinterDevice::Kind::NewPage).size()) + 1;
    EXPECT_EQ(pageOf(t::kPrintSchematicTitle), last);
    std::size_t drawn = 0;
    for (const RecordedOperation &op : d.of(RecordingPrinterDevice::Kind::Rectangle))
        drawn += op.page == last ? 1 : 0;
    EXPECT_EQ(drawn, p.sections.size());
    EXPECT_GT(lastRow, 0);
    EXPECT_LT(lastRow, last);
}

// The header names everything the figures rest on.
TEST(ProjectReport, HeaderNamesProjectAuthorDateCatalogueAndMethod)
{
    const auto printed = PrintOnRecorder(project::test::SampleProject());
    const QString all = printed->device.texts().join(u'\n');
    for (const QString &expected :
         {printed->project.name, printed->project.author, kInfo.date, kInfo.catalogueFile, t::kBuildingResidential,
          t::kWaterCold, QStringLiteral("0,682 · Σqn^0,45 − 0,14"), QStringLiteral("Colebrooka-White"),
          QStringLiteral("g = 9,81"), t::kPrintBalanceTitle}) {
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
    }
}

/// Runs a program to its end; false when it did not finish well.
bool RunTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The PDF: more pages for a larger project, its texts, and its pages drawn
// by poppler with ink only within the margins.
TEST(ProjectReportPdf, PagesGrowWithTheProjectTextsAndInkWithinTheMargins)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto save = [&](const Project &project, const QString &name) {
        const QString file = dir.filePath(name);
        const ProjectResult result = project::CalculateProject(project, project::test::SampleCatalogue());
        const Status saved = SaveProjectReportPdf(file, project, result, project::test::SampleCatalogue(), kInfo, u',');
        EXPECT_TRUE(saved) << saved.failure().message.toStdString();
        return file;
    };
    const Project sample = project::test::SampleProject();
    const QString small = save(sample, QStringLiteral("sample.pdf"));
    const QString large = save(project::test::TreeOf(project::test::Building(12, 6)), QStringLiteral("large.pdf"));
    const int smallPages = test::pdfPages(small);
    const int largePages = test::pdfPages(large);
    EXPECT_EQ(smallPages, 2);
    EXPECT_GE(largePages, smallPages + 3);  // the table over four sheets

    const QString text = test::poppler(QStringLiteral("pdftotext"), {small, QStringLiteral("-")});
    for (const QString &expected : {sample.name, sample.author, sample.sections.back().name, t::kPrintSchematicTitle,
                                    t::kPrintBalanceTitle, QStringLiteral("Strona 2")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

    // Every page of the large report as a picture: nothing drawn in the
    // outer 0.3 inch, where a printer would cut it.
    ASSERT_TRUE(
        RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), large, dir.filePath("p")}));
    int pictures = 0;
    for (int n = 1; n <= largePages; ++n) {
        const int digits = static_cast<int>(QString::number(largePages).size());
        QImage page(dir.filePath(QStringLiteral("p-%1.png").arg(n, digits, 10, QChar(u'0'))));
        ASSERT_FALSE(page.isNull()) << "page " << n;
        ++pictures;
        const int edge = 40 * 3 / 10;
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool outer = x < edge || y < edge || x >= page.width() - edge || y >= page.height() - edge;
                if (outer && qGray(page.pixel(x, y)) < 200)
                    ++ink;
            }
        EXPECT_EQ(ink, 0) << "page " << n;
    }
    EXPECT_EQ(pictures, largePages);
}

}  // namespace
}  // namespace korvena
