// The results table on one landscape sheet. Every position is absolute, in
// inches from the sheet's top-left corner, so neither the margins nor the
// printer's unprintable strips move the table.
#include "core/print/resultstable.h"

#include "core/print/sheets.h"
#include "core/texts.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace korvena {

namespace {

constexpr int kColumns = kFcisFields;
constexpr int kTableRows = kRowsPerSheet;
constexpr uint16_t kInputsGroupSpan = 25;   // span of the group heading over columns 1-6
constexpr uint16_t kResultsGroupSpan = 26;  // span of the group heading over the results
constexpr double T = 2.0;                   // top of the first heading line
constexpr double S = 1.3;                   // row pitch in line heights
constexpr uint16_t kThickPen = 8;
constexpr uint16_t kThinPen = 5;

float cal(double inches)
{
    return static_cast<float>(inches);
}

}  // namespace

void DrawTable(TPrintObject &Prn, std::span<const Fcis> entries)
{
    // Column widths in inches; the headings are in the catalogue of texts.
    static_assert(std::size(texts::print::kColumnHeadings) == kColumns);
    static constexpr std::array<float, kColumns> kColumnWidths{0.8f, 1.5f,  0.6f, 0.5f, 0.5f, 0.7f,
                                                               1.3f, 0.75f, 0.6f, 0.6f, 0.5f, 0.4f};

    const float g = cal(0.6 * Prn.GetLineHeightInches());

    std::array<Colfile, kColumns> cols;
    for (int n = 0; n < kColumns; ++n) {
        cols[n].Number = n + 1;
        cols[n].Left = n == 0 ? 1.0f : cal(double(cols[n - 1].Left) + cols[n - 1].Width + g);
        cols[n].Width = kColumnWidths[n];
        cols[n].Heading1 = QString::fromUtf16(texts::print::kColumnHeadings[n][0]);
        cols[n].Heading2 = QString::fromUtf16(texts::print::kColumnHeadings[n][1]);
        Prn.CreateColumn(static_cast<uint16_t>(cols[n].Number), cols[n].Left, cols[n].Width);
    }
    const float L1 = cols[0].Left;
    const float L7 = cols[6].Left;
    const float L12 = cols[11].Left;
    Prn.CreateColumn(kInputsGroupSpan, L1, cal(double(L7) - L1));
    // Ends at column 12's left edge, so its heading sits left of the box's middle.
    Prn.CreateColumn(kResultsGroupSpan, L7, cal(double(L12) - L7));

    const double lh = Prn.GetLineHeightInches();
    const double R = double(L12) + cols[11].Width + g;
    const auto rule = [lh](double x) { return cal(x - 0.3 * lh); };  // mid-gap before a column
    const float leftX = rule(L1);
    const float rightX = rule(R);
    const float topY = cal(T - 0.2 * lh);

    // Boxes first: a box drawn later would paint over text.
    Prn.DrawBox(leftX, cal(T - 0.35), rule(L7), topY, kThickPen);
    Prn.DrawBox(rule(L7), cal(T - 0.35), rightX, topY, kThickPen);

    Prn.SetFontInformation(QStringLiteral("Arial"), 10, FontStyles{.bold = true});
    Prn.WriteLineColumnCenter(kInputsGroupSpan, cal(T - 0.25), texts::print::kInputsGroup);
    Prn.WriteLineColumnCenter(kResultsGroupSpan, cal(T - 0.25), texts::print::kResultsGroup);
    Prn.WriteLineCenter(cal(T - 0.7), texts::print::kTitle);
    Prn.SetFontInformation(QStringLiteral("Arial"), 12, FontStyles{.bold = true});
    Prn.WriteLineCenter(cal(T - 0.9), texts::print::kCompany);
    Prn.SetFontInformation(QStringLiteral("Arial"), 8, {});

    const float bottomY = cal(T + 1.1 * lh + 21 * S * lh);
    for (const Colfile &k : cols)
        Prn.DrawLine(rule(k.Left), topY, rule(k.Left), bottomY, kThickPen);
    Prn.DrawLine(rightX, topY, rightX, bottomY, kThickPen);

    Prn.DrawLine(leftX, topY, rightX, topY, kThickPen);
    const float belowHeadings = cal(T + S * lh + 1.1 * lh);
    Prn.DrawLine(leftX, belowHeadings, rightX, belowHeadings, kThickPen);
    float belowRow = 0;
    for (int k = 1; k <= kTableRows; ++k) {
        belowRow = cal(T + 2.4 * lh + k * S * lh);
        Prn.DrawLine(leftX, belowRow, rightX, belowRow, kThinPen);
    }
    Prn.DrawLine(leftX, belowRow, rightX, belowRow, kThickPen);

    for (const Colfile &k : cols)
        Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), cal(T), k.Heading1);
    Prn.NextLine(cal(S));
    for (const Colfile &k : cols)
        Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), Prn.GetYPosition(), k.Heading2);
    Prn.NextLine(cal(S));

    for (const Fcis &entry : entries.first(std::min<size_t>(entries.size(), kTableRows))) {
        const QStringList fields = EntryFields(entry);
        for (const Colfile &k : cols)
            Prn.WriteLineColumnCenter(static_cast<uint16_t>(k.Number), Prn.GetYPosition(), fields[k.Number - 1]);
        Prn.NextLine(cal(S));
    }
}

void RunPrintJob(TPrintObject &Prn, const std::function<void()> &job)
{
    try {
        job();
        Prn.Quit();
    } catch (...) {
        // The half-drawn sheet is never printed; a failing abort must not
        // hide the error that stopped the print.
        try {
            Prn.Abort();
        } catch (...) {}
        throw;
    }
}

void PrintTable(TPrintObject &Prn, const std::function<void()> &Do_Table)
{
    RunPrintJob(Prn, [&] {
        Prn.Start(false);
        Prn.SetMargins(0.8f, 0.8f, 0.8f, 0.8f);
        Prn.SetFontInformation(QStringLiteral("Arial"), 8, {});
        Prn.SetTopOfPage();
        Do_Table();
    });
}

void PrintTable(PrinterDevice &device, std::span<const Fcis> entries)
{
    TPrintObject Prn(device);
    PrintTable(Prn, [&] { DrawTable(Prn, entries); });
}

}  // namespace korvena
