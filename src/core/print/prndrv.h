// The print object: page geometry in inches, pixels and lines, text in
// columns and alignments, lines, boxes, headers, footers and page numbers.
#pragma once

#include "core/print/printerdevice.h"
#include "core/text/shortstring.h"

#include <QString>
#include <array>
#include <cstdint>

namespace korvena {

/// One header or footer line.
struct TLineInformation {
    ShortString<240> Text;  ///< empty: the line is not written
    float YPosition = 0;    ///< inches, or -1 (next line) / -2 (current line)
    int32_t Alignment = 0;  ///< 0 left, 1 centred, 2 flush right
    ShortString<80> FontName;
    int32_t FontSize = 0;  ///< points
    FontStyles FontStyle;
};

/// The page-number line; Text is the pattern with one integer placeholder.
struct TPageNumberInformation {
    float YPosition = 0;
    ShortString<240> Text;
    uint16_t Alignment = 0;
    ShortString<80> FontName;
    uint16_t FontSize = 0;
    FontStyles FontStyle;
};

/// The box drawn with the header or the footer. Edges in inches from the
/// sheet's top-left corner; Shade 0 means a white fill.
struct TBoxInformation {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool Box = false;
    uint16_t Shade = 0;
    uint16_t LineWidth = 0;
};

/// A column: a horizontal span in inches from the sheet's left edge.
struct TColumnInformation {
    float Left = 0;
    float Width = 0;
};

/// The page-number text: `pattern` with its one placeholder replaced by
/// `number`. Accepted: %d and %u (decimal), %x and %X (hexadecimal), each
/// with an optional '-' (left-justify) and '0' (zero-pad) flag, a width and a
/// '.'-precision (minimum digits), both at most 255; and %% for a percent
/// sign. Any other placeholder, a second placeholder or a lone '%' raises
/// PrintError: the user's text is never handed to printf.
QString FormatPageNumber(const QString &pattern, int32_t number);

/// Lays out one print job on a printer. Positions and sizes are inches from
/// the sheet's top-left corner (32-bit floats); the object converts them to
/// device pixels and draws on the printer's canvas, whose origin is the
/// printable area's top-left corner. Vertical arguments of the text writers
/// are an absolute position (> -0.01), exactly -1 (the next line) or exactly
/// -2 (the current line); any other negative value is taken as the current
/// line. Column numbers run from 1 to 30; others are ignored. Errors of the
/// printer pass to the caller as PrintError.
class TPrintObject {
public:
    static constexpr int kMaxColumns = 30;
    static constexpr int kMaxHeaderLines = 5;

    explicit TPrintObject(PrinterDevice &device) : m_device(device) {}

    // Job
    void Start(bool portrait);
    void Quit();
    void Abort();
    void SetOrientation(Orientation orientation);
    void CalculateMeasurements();

    // Margins, font and units
    void SetMargins(float top, float bottom, float left, float right);
    void SetFontInformation(const QString &name, uint16_t size, FontStyles style);
    QString GetFontName() const;
    uint16_t GetFontSize() const;
    int32_t InchesToPixelsHorizontal(float inches) const;
    int32_t InchesToPixelsVertical(float inches) const;
    float PixelsToInchesHorizontal(int32_t pixels) const;
    float PixelsToInchesVertical(int32_t pixels) const;
    int32_t CalculateLineHeight() const;
    uint16_t GetLineHeightPixels() const;
    float GetLineHeightInches() const;
    int32_t LinesToPixels(int32_t lines) const;
    int32_t GetLinesPerPage() const;
    int16_t GetLinesInDetailArea() const;
    int32_t GetColumnsPerLine() const;
    void GetPixelsPerInch(uint16_t &horizontal, uint16_t &vertical) const;
    void GetPixelsPerPage(uint16_t &width, uint16_t &height) const;
    void GetGutter(uint16_t &top, uint16_t &bottom, uint16_t &left, uint16_t &right) const;
    void SetDetailTopBottom(float top, float bottom);
    void SetTopOfPage();

    // Text, columns, lines and boxes
    void WriteLine(float x, float y, const QString &text);
    void WriteLineColumn(uint16_t column, float y, const QString &text);
    void WriteLineColumnRight(uint16_t column, float y, const QString &text);
    void WriteLineColumnCenter(uint16_t column, float y, const QString &text);
    void WriteLineRight(float y, const QString &text);
    void WriteLineCenter(float y, const QString &text);
    int32_t GetTextWidth(const QString &text) const;
    void CreateColumn(uint16_t column, float left, float width);
    void SetTab(float indent);
    void DrawLine(float x1, float y1, float x2, float y2, uint16_t width);
    // The print object's established name for its pixel-level box, kept
    // although a leading underscore and capital are reserved.
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    void _DrawBox(uint16_t left, uint16_t top, uint16_t right, uint16_t bottom, uint16_t lineWidth, uint16_t shade);
    void DrawBox(float left, float top, float right, float bottom, uint16_t lineWidth);
    void DrawBoxShaded(float left, float top, float right, float bottom, uint16_t lineWidth, uint16_t shade);
    void SetLineWidth(uint16_t width);
    uint16_t GetLineWidth() const;
    void SetYPosition(float y);
    float GetYPosition() const;
    void NextLine(float lines);
    void NewLines(uint16_t count, float lines);
    int16_t GetLinesLeft() const;
    void SetAutoPaging(bool on);
    void NewPage();

    // Header, footer and page number
    void SetHeaderInformation(int32_t line, float y, const QString &text, uint16_t alignment, const QString &fontName,
                              uint16_t fontSize, FontStyles fontStyle);
    void SetFooterInformation(int32_t line, float y, const QString &text, uint16_t alignment, const QString &fontName,
                              uint16_t fontSize, FontStyles fontStyle);
    void SetHeaderDimensions(float left, float top, float right, float bottom, bool box, uint16_t lineWidth,
                             uint16_t shade);
    void SetFooterDimensions(float left, float top, float right, float bottom, bool box, uint16_t lineWidth,
                             uint16_t shade);
    void WriteHeader();
    void WriteFooter();
    void SetPageNumberInformation(float y, const QString &pattern, uint16_t alignment, const QString &fontName,
                                  uint16_t fontSize, FontStyles fontStyle);
    void WritePageNumber();
    int32_t GetPageNumber() const;
    void SaveCurrentFont();
    void RestoreCurrentFont();

    // The object's state, in declaration order. Margins and
    // gutters are device pixels, positions inches. Header and footer line n
    // and column n are held in element n - 1.
    int32_t TopMargin = 0;
    int32_t BottomMargin = 0;
    int32_t LeftMargin = 0;
    int32_t RightMargin = 0;
    int32_t PixelsPerInchVertical = 0;
    int32_t PixelsPerInchHorizontal = 0;
    int32_t PhysicalPageWidth = 0;
    int32_t PhysicalPageHeight = 0;
    float PageHeightInches = 0;
    float PageWidthInches = 0;
    int32_t LeftGutter = 0;
    int32_t RightGutter = 0;
    int32_t TopGutter = 0;
    int32_t BottomGutter = 0;
    float DetailTop = 0;
    float DetailBottom = 0;
    float YPosition = 0;
    bool AutoPaging = false;
    float Tab = 0;
    ShortString<30> SavedFontName;
    int32_t SavedFontSize = 0;
    FontStyles SavedFontStyle;
    TTextMetric TextMetrics;
    std::array<TLineInformation, kMaxHeaderLines> HeaderLines{};
    std::array<TLineInformation, kMaxHeaderLines> FooterLines{};
    std::array<TColumnInformation, kMaxColumns> Columns{};
    TPageNumberInformation PageNumberInformation;
    TBoxInformation HeaderBox;
    TBoxInformation FooterBox;

private:
    enum class Aligned { ColumnCenter, ColumnRight, Center, Right };
    void writeAligned(Aligned how, uint16_t column, float y, const QString &text);
    void writeLineSet(const std::array<TLineInformation, kMaxHeaderLines> &lines, const TBoxInformation &box);
    void drawBoxInches(float left, float top, float right, float bottom, uint16_t lineWidth, uint16_t shade);
    static bool columnExists(uint16_t column) { return column >= 1 && column <= kMaxColumns; }

    PrinterDevice &m_device;
};

}  // namespace korvena
