// The overview's header lines and its print through the print object.
#include "core/print/overviewprint.h"

#include "core/print/prndrv.h"
#include "core/print/resultstable.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace korvena {
namespace {

namespace t = texts::overview;

/// The printed columns' widths [inch], left to right; they start at the margin.
constexpr std::array kColumnWidths{1.25f, 1.35f, 0.75f, 0.95f, 0.95f, 0.85f, 1.1f, 1.15f, 0.8f, 1.1f};
// Every heading in t::kColumns has exactly one width, so the column loops in PrintOverview, one
// over kColumnWidths and one over t::kColumns, cover the same columns.
static_assert(std::size(kColumnWidths) == std::size(t::kColumns));

// Used as the first column's left edge, the title's top and the distance kept from the sheet's
// bottom. The right edge is not a margin: it is the sum of the widths, 0.8 + 10.25 = 11.05 inch.
constexpr float kMargin = 0.8f;

}  // namespace

QStringList OverviewHeaderLines(const OverviewReport &report, const Overview &overview, QChar decimalSeparator)
{
    const OverviewInputs &in = report.inputs;
    // Without an hm limit the inputs line shows the no-limit text in its place.
    const QString hm = in.hmax ? FormatGeneral(*in.hmax, decimalSeparator) : t::kNoLimit;
    // Exact equality: only the reference temperature itself adds the reference note to the water
    // line.
    const bool reference = in.temperature == kReferenceTemperature;
    return {t::kPrintCatalogue.arg(report.catalogueFile), t::kPrintSeries.arg(Excerpt(report.series)),
            t::kPrintInputs.arg(FormatGeneral(in.L, decimalSeparator), FormatGeneral(in.Q, decimalSeparator), hm,
                                FormatGeneral(in.band.min, decimalSeparator),
                                FormatGeneral(in.band.max, decimalSeparator)),
            t::kWater.arg(FormatGeneral(in.temperature, decimalSeparator),
                          FormatFixed(overview.viscosity * 1e6, 4, 3, decimalSeparator),
                          reference ? t::kWaterReference : QString()),
            t::kPrintDate.arg(report.date)};
}

QString ChartTitle(const OverviewReport &report, QChar decimalSeparator)
{
    return t::kChartTitle.arg(Excerpt(report.series), FormatGeneral(report.inputs.temperature, decimalSeparator));
}

QString SmallestFittingLine(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, bool withLimit)
{
    // A negative index means no row fits. The text then depends on whether an hm limit was given:
    // none meeting the limit and the band, or none in the band.
    if (overview.smallestFitting < 0)
        return withLimit ? t::kNoneFitting : t::kNoneInBand;
    // The row's record is the pipe's index in rtab, where its catalogue number is read.
    const OverviewRow &row = overview.rows[static_cast<size_t>(overview.smallestFitting)];
    const QString &line = withLimit ? t::kSmallestFitting : t::kSmallestInBand;
    return line.arg(row.texts.E_Sred, rtab[static_cast<size_t>(row.record)].Nrkat.str(), row.texts.E_sjedn,
                    row.texts.E_v);
}

QStringList LinesUnderTable(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, bool withLimit,
                            double temperature, QChar decimalSeparator)
{
    // The smallest-fitting line always comes first. The note follows only when ChosenPipeNote
    // returns text.
    QStringList lines{SmallestFittingLine(rtab, overview, withLimit)};
    if (const QString note = ChosenPipeNote(overview, temperature, decimalSeparator); !note.isEmpty())
        lines << note;
    return lines;
}

void PrintOverview(PrinterDevice &device, const std::array<Rura, kRtabSize> &rtab, const OverviewReport &report,
                   const Overview &overview, QChar decimalSeparator)
{
    TPrintObject Prn(device);
    PrintTable(Prn, [&] {
        const QString font = QStringLiteral("Arial");
        // Decided as in the header line, by whether hm was given at all.
        const bool withLimit = report.inputs.hmax.has_value();
        float left = kMargin;
        // Columns are numbered from 1, each starting where the one before ends. Column 1 spans 0.8
        // to 2.05 inch, and column 2 starts at 2.05.
        for (size_t c = 0; c < kColumnWidths.size(); ++c) {
            Prn.CreateColumn(static_cast<uint16_t>(c + 1), left, kColumnWidths[c]);
            left += kColumnWidths[c];
        }
        // After the loop this is 11.05 inch, the right end of both rules.
        const float right = left;
        // The sheet's height in inches less the margin: a sheet 8.5 inches high gives 7.7.
        const float bottom =
            static_cast<float>(device.physicalHeight()) / static_cast<float>(device.pixelsPerInchY()) - kMargin;

        Prn.SetFontInformation(font, 12, FontStyles{.bold = true});
        // An explicit y also sets the object's YPosition, so the header lines are placed from 0.8
        // inch down.
        Prn.WriteLine(kMargin, kMargin, t::kPrintTitle);
        // Lines at positions of their own: the object's paging must not
        // start a sheet the headings do not know of.
        const auto line = [&](const QString &text) {
            // GetLineHeightInches follows the font set last, so each line's step matches its own
            // font.
            const float y = Prn.GetYPosition() + Prn.GetLineHeightInches();
            Prn.WriteLine(kMargin, y, text);
        };
        Prn.SetFontInformation(font, 9, {});
        // A gap of half a 9-point line between the title and the header lines.
        Prn.NextLine(0.5f);
        for (const QString &text : OverviewHeaderLines(report, overview, decimalSeparator))
            line(text);
        Prn.NextLine(0.5f);

        // Draws the headings one line down and a rule 1.1 lines below them. It then sets Y 0.9
        // lines above the rule, so the next row, written one line lower, sits 0.1 line below the
        // rule.
        const auto headings = [&] {
            Prn.SetFontInformation(font, 9, FontStyles{.bold = true});
            const float y = Prn.GetYPosition() + Prn.GetLineHeightInches();
            for (size_t c = 0; c < std::size(t::kColumns); ++c)
                Prn.WriteLineColumnCenter(static_cast<uint16_t>(c + 1), y, QString::fromUtf16(t::kColumns[c]));
            const float rule = y + Prn.GetLineHeightInches() * 1.1f;
            Prn.DrawLine(kMargin, rule, right, rule, 1);
            Prn.SetYPosition(rule - Prn.GetLineHeightInches() * 0.9f);
            Prn.SetFontInformation(font, 9, {});
        };
        headings();
        for (size_t n = 0; n < overview.rows.size(); ++n) {
            const OverviewRow &row = overview.rows[n];
            // A new sheet starts when the row and one more line would pass bottom. NewPage sets
            // its own Y, so the margin is set after it, and then the headings are written again.
            if (Prn.GetYPosition() + 2 * Prn.GetLineHeightInches() > bottom) {
                Prn.NewPage();
                Prn.SetYPosition(kMargin);
                headings();
            }
            Prn.SetFontInformation(
                font, 9,
                FontStyles{.bold = static_cast<int>(n) == overview.chosen, .italic = row.valid && !row.inBand});
            const float y = Prn.GetYPosition() + Prn.GetLineHeightInches();
            const QStringList cells =
                OverviewCells(rtab[static_cast<size_t>(row.record)], row, withLimit, decimalSeparator);
            for (qsizetype c = 0; c < cells.size(); ++c)
                Prn.WriteLineColumnCenter(static_cast<uint16_t>(c + 1), y, cells[c]);
            // Y moves to this row, so the next row lands one line lower.
            Prn.SetYPosition(y);
        }
        Prn.SetFontInformation(font, 9, {});
        // The closing rule sits 1.1 lines below the last row. Y is then set onto it, so the first
        // line under the table is one line below the rule.
        const float rule = Prn.GetYPosition() + Prn.GetLineHeightInches() * 1.1f;
        Prn.DrawLine(kMargin, rule, right, rule, 1);
        Prn.SetYPosition(rule);
        Prn.SetFontInformation(font, 9, FontStyles{.bold = true});
        for (const QString &text :
             LinesUnderTable(rtab, overview, withLimit, report.inputs.temperature, decimalSeparator))
            line(text);
        // The legend uses 8-point type, so its step is an 8-point line height.
        Prn.SetFontInformation(font, 8, {});
        line(t::kPrintLegend);
    });
}

}  // namespace korvena
