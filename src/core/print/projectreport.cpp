// The project report through the print object: a writer that keeps the
// vertical position, starts sheets with their header and ends them with
// their page number, and repeats the table's headings on every sheet the
// table reaches.
#include "core/print/projectreport.h"

#include "core/print/prndrv.h"
#include "core/print/resultstable.h"
#include "core/project/outlets.h"
#include "core/project/schematiclayout.h"
#include "core/sizing/water.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

namespace korvena {
namespace {

namespace t = texts::project;
using project::Project;
using project::ProjectResult;

const QString kFont = QStringLiteral("Arial");
constexpr float kMargin = 0.7f;
/// The header's line and its rule, the footer's page number, from the
/// sheet's edges [inch].
constexpr float kHeaderText = 0.42f;
constexpr float kHeaderRule = 0.64f;
constexpr float kFooterText = 0.55f;
constexpr uint16_t kBodySize = 9;
constexpr uint16_t kTableSize = 8;

/// A printed column of the section table: which of kReportColumns it shows
/// and its width [inch]. The remarks column is printed as a line under the
/// row instead.
struct PrintedColumn {
    int source;
    float width;
};
constexpr std::array kColumns{PrintedColumn{0, 1.87f}, PrintedColumn{1, 0.62f}, PrintedColumn{2, 0.6f},
                              PrintedColumn{3, 0.98f}, PrintedColumn{4, 0.5f},  PrintedColumn{5, 0.55f},
                              PrintedColumn{6, 0.55f}, PrintedColumn{7, 0.6f},  PrintedColumn{8, 0.6f}};
/// The space kept clear at each side of a cell [inch].
constexpr float kCellPad = 0.04f;
/// The most levels the names are indented by, and the step [inch].
constexpr int kIndentLevels = 8;
constexpr float kIndentStep = 0.1f;

/// The schematic on paper: the widest a box may be [inch], the padding of
/// a box's text [units], the smallest readable font [pt] and the text's height
/// to its size (ascent + descent of Arial and some air).
constexpr double kBoxWidestInch = 1.7;
constexpr double kBoxPadUnits = 5;
constexpr int kSmallestLabelPt = 4;
constexpr double kTextHeightPerPt = 1.25 / 72;

QString Fixed(double value, int decimals, QChar separator)
{
    return FormatFixed(value, 9, decimals, separator);
}

/// Writes down the sheets: the vertical position is the top of the next
/// line [inch].
class ReportWriter {
public:
    ReportWriter(TPrintObject &prn, const QString &title, const QString &date) : Prn(prn)
    {
        Prn.Start(true);
        Prn.SetMargins(kMargin, kMargin, kMargin, kMargin);
        m_left = kMargin;
        m_right = Prn.PageWidthInches - kMargin;
        m_bottom = Prn.PageHeightInches - kMargin;
        Prn.SetHeaderInformation(1, kHeaderText, title, 0, kFont, 8, FontStyles{.italic = true});
        Prn.SetHeaderInformation(2, kHeaderText, date, 2, kFont, 8, FontStyles{.italic = true});
        Prn.SetPageNumberInformation(Prn.PageHeightInches - kFooterText, t::kPrintPageNumber, 1, kFont, 8, {});
        startSheet();
    }

    float left() const { return m_left; }
    float right() const { return m_right; }
    float bottom() const { return m_bottom; }
    float y() const { return m_y; }
    void skip(float lines) { m_y += lines * Prn.GetLineHeightInches(); }

    /// What starts each further sheet of the part being written (the
    /// table's headings); none outside the table.
    void setContinuation(std::function<void()> continuation) { m_continuation = std::move(continuation); }

    void font(uint16_t size, FontStyles style = {}) { Prn.SetFontInformation(kFont, size, style); }

    /// A new sheet unless `lines` lines of the current font fit.
    void room(float lines)
    {
        if (m_y + lines * Prn.GetLineHeightInches() > m_bottom)
            newSheet();
    }

    void newSheet()
    {
        // The header and the page number set fonts of their own.
        Prn.SaveCurrentFont();
        const QString name = Prn.SavedFontName.str();
        const auto size = static_cast<uint16_t>(Prn.SavedFontSize);
        const FontStyles style = Prn.SavedFontStyle;
        Prn.NewPage();
        startSheet();
        if (m_continuation)
            m_continuation();
        Prn.SetFontInformation(name, size, style);
    }

    /// `text` from `indent` [inch] on, in lines that fit the sheet's width.
    void paragraph(const QString &text, float indent = 0)
    {
        for (const QString &line : wrap(text, m_right - m_left - indent)) {
            room(1);
            Prn.WriteLine(m_left + indent, m_y, line);
            skip(1);
        }
    }

    void rule(uint16_t width = 1) { Prn.DrawLine(m_left, m_y, m_right, m_y, width); }

    /// `text` cut to `width` [inch] in the current font, ending in "…".
    QString fit(const QString &text, float width) const
    {
        const int32_t room = Prn.InchesToPixelsHorizontal(width);
        if (Prn.GetTextWidth(text) <= room)
            return text;
        QString cut = text;
        while (!cut.isEmpty() && Prn.GetTextWidth(cut + u'…') > room)
            cut.chop(1);
        return cut.isEmpty() ? QString() : cut + u'…';
    }

    /// `text` in lines of at most `width` [inch], broken at spaces; a word
    /// wider than that is cut.
    QStringList wrap(const QString &text, float width) const
    {
        const int32_t room = Prn.InchesToPixelsHorizontal(width);
        QStringList lines;
        QString line;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || Prn.GetTextWidth(longer) <= room) {
                line = longer;
                continue;
            }
            lines << fit(line, width);
            line = word;
        }
        lines << fit(line, width);
        return lines;
    }

    /// Numbers the last sheet.
    void finish() { Prn.WritePageNumber(); }

    TPrintObject &Prn;

private:
    void startSheet()
    {
        Prn.WriteHeader();
        Prn.DrawLine(m_left, kHeaderRule, m_right, kHeaderRule, 1);
        m_y = kMargin + 0.1f;
    }

    float m_left = 0;
    float m_right = 0;
    float m_bottom = 0;
    float m_y = 0;
    std::function<void()> m_continuation;
};

void PrintHeader(ReportWriter &w, const Project &project, const ProjectResult &result, const ProjectReportInfo &info,
                 QChar sep)
{
    QStringList lines = project::ProjectHeaderLines(project, result, sep);
    w.font(14, FontStyles{.bold = true});
    w.paragraph(lines.takeFirst());
    w.skip(0.3f);
    w.font(kBodySize);
    w.paragraph(t::kPrintDate.arg(info.date));
    for (const QString &line : lines)
        w.paragraph(line);
    w.paragraph(t::kPrintCatalogue.arg(info.catalogueFile));
    if (!project.notes.isEmpty())
        w.paragraph(t::kPrintNotes.arg(QString(project.notes).replace(u'\n', u' ')));
    w.skip(0.5f);
    w.font(kBodySize, FontStyles{.bold = true});
    w.paragraph(t::kPrintMethodTitle);
    w.font(kTableSize);
    const QStringList method = ProjectMethodLines(project, result, sep);
    for (const QString &line : method)
        w.paragraph(line, line.startsWith(u"q = ") ? 0.25f : 0);
    w.skip(0.8f);
}

void PrintSectionTable(ReportWriter &w, const Project &project, const ProjectResult &result,
                       const CatalogueLoad &catalogue, QChar sep)
{
    TPrintObject &Prn = w.Prn;
    float left = w.left();
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        Prn.CreateColumn(static_cast<uint16_t>(c + 1), left + kCellPad, kColumns[c].width - 2 * kCellPad);
        left += kColumns[c].width;
    }
    const auto headings = [&] {
        w.font(kTableSize, FontStyles{.bold = true});
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const QString heading = QString::fromUtf16(t::kReportColumns[static_cast<std::size_t>(kColumns[c].source)]);
            Prn.WriteLineColumnCenter(static_cast<uint16_t>(c + 1), w.y(), heading);
        }
        w.skip(1.1f);
        w.rule();
        w.skip(0.2f);
        w.font(kTableSize);
    };

    w.font(kBodySize, FontStyles{.bold = true});
    w.room(4);
    w.paragraph(t::kPrintTableTitle);
    w.skip(0.3f);
    headings();
    w.setContinuation(headings);
    std::vector<bool> critical(project.sections.size(), false);
    if (result.critical) {
        for (const int i : result.critical->path)
            critical[static_cast<std::size_t>(i)] = true;
    }
    for (const project::ReportRow &row : project::ProjectReportRows(project, result, catalogue, sep)) {
        const QString &remarks = row.cells.back();
        const float indent = static_cast<float>(std::min(row.depth, kIndentLevels)) * kIndentStep;
        w.font(kTableSize);
        const QStringList remarkLines = remarks.isEmpty()
            ? QStringList()
            : w.wrap(t::kPrintRemarks.arg(remarks), w.right() - w.left() - indent - kIndentStep);
        // A row and its remarks stay on one sheet.
        w.room(1 + static_cast<float>(remarkLines.size()));
        w.font(kTableSize, FontStyles{.bold = critical[static_cast<std::size_t>(row.section)]});
        const TColumnInformation &name = Prn.Columns[0];
        Prn.WriteLine(name.Left + indent, w.y(), w.fit(row.cells[0], name.Width - indent));
        for (std::size_t c = 1; c < kColumns.size(); ++c)
            Prn.WriteLineColumnRight(static_cast<uint16_t>(c + 1), w.y(),
                                     row.cells[static_cast<qsizetype>(kColumns[c].source)]);
        w.skip(1);
        w.font(kTableSize, FontStyles{.italic = true});
        for (const QString &line : remarkLines) {
            Prn.WriteLine(name.Left + indent + kIndentStep, w.y(), line);
            w.skip(1);
        }
    }
    w.setContinuation({});
    w.skip(0.2f);
    w.rule();
    w.skip(1);
}

void PrintBalance(ReportWriter &w, const Project &project, const ProjectResult &result, QChar sep)
{
    w.font(kBodySize, FontStyles{.bold = true});
    w.room(4);
    w.paragraph(t::kPrintBalanceTitle);
    w.skip(0.3f);
    // The path's lines are indented; the outlet, the required head and the
    // supply stand out.
    for (const QString &line : project::ProjectBalanceLines(project, result, sep)) {
        const bool indented = line.startsWith(QStringLiteral("  "));
        w.font(kBodySize, FontStyles{.bold = !indented});
        w.paragraph(line.trimmed(), indented ? 0.25f : 0);
    }
}

/// The schematic scaled to the space left on the sheet, laid out in the
/// direction that shows it larger.
void PrintSchematic(ReportWriter &w, const Project &project, const ProjectResult &result, QChar sep)
{
    TPrintObject &Prn = w.Prn;
    w.newSheet();
    // The sheet's number first: the shaded boxes leave the device's fill
    // grey for the texts written after them.
    w.finish();
    w.font(kBodySize + 3, FontStyles{.bold = true});
    w.paragraph(t::kPrintSchematicTitle);
    w.skip(0.5f);
    const double width = w.right() - w.left();
    const auto scaleOf = [&](const project::SchematicLayout &l, double height) {
        if (l.bounds.isEmpty())
            return 0.0;
        return std::min(
            {width / l.bounds.width(), height / l.bounds.height(), kBoxWidestInch / project::kSchematicBox.width()});
    };
    const auto ptOf = [](double scale) {
        return static_cast<int>(std::floor(project::kSchematicBoxLine * scale / kTextHeightPerPt));
    };
    project::SchematicLayout layout = project::LayoutSchematic(project, result, sep);
    project::SchematicLayout across =
        project::LayoutSchematic(project, result, sep, project::SchematicDirection::Right);
    const double room = w.bottom() - w.y();
    if (scaleOf(across, room) > scaleOf(layout, room))
        layout = std::move(across);
    const bool labelled = ptOf(scaleOf(layout, room)) >= kSmallestLabelPt;
    if (!labelled) {
        w.font(kTableSize, FontStyles{.italic = true});
        w.paragraph(t::kPrintSchematicUnlabelled);
        w.skip(0.5f);
    }
    const float top = w.y();
    const double scale = scaleOf(layout, w.bottom() - top);
    if (!(scale > 0))
        return;
    const int pt = ptOf(scale);
    // Centred across the sheet.
    const double x0 = w.left() + (width - layout.bounds.width() * scale) / 2;
    const auto X = [&](double units) { return static_cast<float>(x0 + units * scale); };
    const auto Y = [&](double units) { return static_cast<float>(top + units * scale); };

    const auto thin = static_cast<uint16_t>(std::max(1, Prn.InchesToPixelsHorizontal(0.008f)));
    const auto thick = static_cast<uint16_t>(std::max(2, Prn.InchesToPixelsHorizontal(0.025f)));
    for (const project::SchematicConnector &c : layout.connectors) {
        for (std::size_t k = 1; k < c.points.size(); ++k)
            Prn.DrawLine(X(c.points[k - 1].x()), Y(c.points[k - 1].y()), X(c.points[k].x()), Y(c.points[k].y()),
                         c.critical ? thick : thin);
    }
    for (const project::SchematicNode &node : layout.nodes) {
        const QRectF &b = node.box;
        if (node.critical)
            Prn.DrawBoxShaded(X(b.left()), Y(b.top()), X(b.right()), Y(b.bottom()), thick, 225);
        else
            Prn.DrawBox(X(b.left()), Y(b.top()), X(b.right()), Y(b.bottom()), thin);
        if (!labelled)
            continue;
        const float textLeft = X(b.left() + kBoxPadUnits);
        const auto textWidth = static_cast<float>((b.width() - 2 * kBoxPadUnits) * scale);
        const QString lines[] = {node.name, node.pipe, node.flow};
        for (std::size_t k = 0; k < std::size(lines); ++k) {
            w.font(static_cast<uint16_t>(pt), FontStyles{.bold = k == 0 && node.critical});
            QString text = w.fit(lines[k], textWidth);
            if (k == 0 && node.flagged)
                text = w.fit(lines[k], textWidth - static_cast<float>(pt) / 72 * 1.2f) + QStringLiteral(" !");
            Prn.WriteLine(textLeft, Y(b.top() + kBoxPadUnits + static_cast<double>(k) * project::kSchematicBoxLine),
                          text);
        }
    }
}

}  // namespace

QStringList ProjectMethodLines(const Project &project, const ProjectResult &result, QChar decimalSeparator)
{
    const QChar sep = decimalSeparator;
    QStringList lines;
    if (const project::DesignFlowRule *rule = project::FindDesignFlowRule(project.building)) {
        lines << t::kMethodFlowRule.arg(rule->name);
        for (const project::DesignFlowBranch &branch : rule->branches) {
            QStringList conditions;
            if (std::isfinite(branch.sumMax))
                conditions << t::kMethodFlowSumMax.arg(FormatGeneral(branch.sumMax, sep));
            if (std::isfinite(branch.singleBelow))
                conditions << t::kMethodFlowSingleBelow.arg(FormatGeneral(branch.singleBelow, sep));
            if (conditions.isEmpty())
                conditions << t::kMethodFlowOtherwise;
            const QString c =
                (branch.c < 0 ? QStringLiteral("− ") : QStringLiteral("+ ")) + FormatGeneral(std::abs(branch.c), sep);
            lines << t::kMethodFlowBranch.arg(FormatGeneral(branch.a, sep), FormatGeneral(branch.b, sep), c,
                                              conditions.join(QStringLiteral(", ")));
        }
        lines << t::kMethodFlowClamp;
    }
    lines << t::kMethodFriction << t::kMethodLocal << t::kMethodHead;
    lines << t::kMethodConstants.arg(Fixed(result.viscosity * 1e6, 4, sep), FormatGeneral(project.temperature, sep),
                                     FormatGeneral(kGravity, sep), FormatGeneral(kWaterDensityNominal, sep),
                                     Fixed(kMetresPerMPa, 2, sep));
    return lines;
}

void PrintProjectReport(PrinterDevice &device, const Project &project, const ProjectResult &result,
                        const CatalogueLoad &catalogue, const ProjectReportInfo &info, QChar decimalSeparator)
{
    TPrintObject Prn(device);
    RunPrintJob(Prn, [&] {
        ReportWriter w(Prn, t::kReportTitle.arg(project.name), t::kPrintDate.arg(info.date));
        PrintHeader(w, project, result, info, decimalSeparator);
        PrintSectionTable(w, project, result, catalogue, decimalSeparator);
        PrintBalance(w, project, result, decimalSeparator);
        PrintSchematic(w, project, result, decimalSeparator);
    });
}

}  // namespace korvena
