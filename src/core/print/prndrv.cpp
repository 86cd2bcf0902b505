// The print object: inches, pixels and lines on the printer's sheet.
//
// Inches are 32-bit floats, and the order of rounding matters: a conversion
// to pixels rounds the product to a float first and then truncates, so
// 0.3333 inch at 300 pixels per inch is 99 pixels, not 100. Sums and products
// of inches are formed in double and stored back as float, as the values of
// the layout have always been.
#include "core/print/prndrv.h"

#include "core/texts.h"

#include <QScopeGuard>
#include <cmath>
#include <limits>

namespace korvena {

namespace {

/// Truncation toward zero that saturates instead of overflowing: a position
/// far off the sheet stays far off the sheet, and NaN counts as 0.
int32_t truncToInt32(float value)
{
    // NaN gives 0, because casting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // A float cannot hold 2147483647; 2^31 is the nearest value it can hold. Every float below
    // 2^31 fits int32, so the cast below is defined.
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t truncToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // A double holds INT32_MAX exactly, so the bound here is the maximum itself.
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// A canvas coordinate carried as an unsigned 16-bit value: an edge left of
/// or above the printable area is drawn on its edge, not wrapped round to
/// the far side of the sheet.
uint16_t toCanvas16(int32_t pixels)
{
    if (pixels < 0)
        return 0;
    if (pixels > std::numeric_limits<uint16_t>::max())
        return std::numeric_limits<uint16_t>::max();
    return static_cast<uint16_t>(pixels);
}

float sum(float a, float b)
{
    // The sum is formed in double and rounded to float once.
    return static_cast<float>(static_cast<double>(a) + static_cast<double>(b));
}

float difference(float a, float b)
{
    return static_cast<float>(static_cast<double>(a) - static_cast<double>(b));
}

FontSpec fontOf(const QString &name, uint16_t size, FontStyles style)
{
    return FontSpec{name, size, style};
}

}  // namespace

// ---------------------------------------------------------------- page number

QString FormatPageNumber(const QString &pattern, int32_t number)
{
    // The error is built only when thrown; it quotes the whole pattern.
    const auto invalid = [&pattern] { return PrintError(texts::print::kBadPageNumberFormat.arg(pattern)); };
    // A width or precision above 255 is rejected as the digits are read, so it cannot overflow.
    constexpr int kMaxField = 255;

    QString out;
    bool argumentUsed = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        // A '%' at the very end of the pattern is an error.
        if (++i >= n)
            throw invalid();
        if (pattern.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        bool leftJustify = false;
        bool zeroPad = false;
        // Flags '-' and '0' may come in any order and may repeat.
        for (; i < n; ++i) {
            if (pattern.at(i) == QLatin1Char('-'))
                leftJustify = true;
            else if (pattern.at(i) == QLatin1Char('0'))
                zeroPad = true;
            else
                break;
        }
        const auto readNumber = [&]() {
            int value = 0;
            // Only ASCII digits count. Any other digit character ends the number and is then read
            // as the conversion, so it is rejected.
            for (; i < n && pattern.at(i).isDigit() && pattern.at(i).unicode() < 128; ++i) {
                value = value * 10 + (pattern.at(i).unicode() - '0');
                if (value > kMaxField)
                    throw invalid();
            }
            return value;
        };
        const int width = readNumber();
        int precision = -1;
        if (i < n && pattern.at(i) == QLatin1Char('.')) {
            ++i;
            precision = readNumber();
        }
        // A pattern may hold at most one conversion. A second one, or flags and width with no
        // conversion letter, is an error.
        if (i >= n || argumentUsed)
            throw invalid();
        QString digits;
        switch (pattern.at(i).unicode()) {
        case 'd':
        case 'D':
            // Widening to 64 bits lets INT32_MIN be negated: -2147483648 gives "2147483648" and a
            // '-' sign.
            digits = QString::number(std::abs(static_cast<qint64>(number)));
            break;
        case 'u':
        case 'U':
            // The unsigned conversions reinterpret the bits: -1 prints as 4294967295, or as
            // ffffffff with x.
            digits = QString::number(static_cast<uint32_t>(number));
            break;
        case 'x':
            digits = QString::number(static_cast<uint32_t>(number), 16);
            break;
        case 'X':
            digits = QString::number(static_cast<uint32_t>(number), 16).toUpper();
            break;
        default:
            throw invalid();
        }
        argumentUsed = true;
        // Only d and D print a sign.
        const bool negative = number < 0 && pattern.at(i).toLower() == QLatin1Char('d');
        if (precision > digits.size())
            digits.prepend(QString(precision - digits.size(), QLatin1Char('0')));
        QString sign = negative ? QStringLiteral("-") : QString();
        // The width counts the sign. "%05d" with -42 gives sign "-", digits "42" and pad 2, so the
        // output is "-0042". "%-4d" with 7 gives "7   ". With a precision, zero padding is
        // ignored: "%05.3d" with 7 gives "  007".
        const qsizetype pad = width - sign.size() - digits.size();
        if (pad > 0) {
            if (leftJustify)
                digits.append(QString(pad, QLatin1Char(' ')));
            else if (zeroPad && precision < 0)
                digits.prepend(QString(pad, QLatin1Char('0')));
            else
                sign.prepend(QString(pad, QLatin1Char(' ')));
        }
        out += sign + digits;
    }
    return out;
}

// ------------------------------------------------------------------------ job

void TPrintObject::Start(bool portrait)
{
    // The orientation must be set before the document opens, because the device refuses it while
    // printing.
    m_device.setOrientation(portrait ? Orientation::Portrait : Orientation::Landscape);
    m_device.beginDocument();
    AutoPaging = true;
    // Measured after the document opens and the orientation is set, so the sheet sizes belong to
    // that orientation.
    CalculateMeasurements();
    PageNumberInformation.Text = QString();
    // Each margin is reset to its gutter, and the header and footer lines, the boxes, the tab and
    // Y are cleared. Each job starts with nothing left over from the one before.
    SetMargins(PixelsToInchesVertical(TopGutter), PixelsToInchesVertical(BottomGutter),
               PixelsToInchesHorizontal(LeftGutter), PixelsToInchesHorizontal(RightGutter));
    for (auto *lines : {&HeaderLines, &FooterLines})
        for (TLineInformation &line : *lines)
            line.Text = QString();
    for (TBoxInformation *box : {&HeaderBox, &FooterBox}) {
        box->Box = false;
        box->Shade = 0;
    }
    Tab = 0;
    YPosition = 0;
}

void TPrintObject::Quit()
{
    m_device.endDocument();
}

void TPrintObject::Abort()
{
    m_device.abortDocument();
}

void TPrintObject::SetOrientation(Orientation orientation)
{
    m_device.setOrientation(orientation);
    // The sheet's width and height swap with the orientation, so everything derived from them is
    // measured again.
    CalculateMeasurements();
}

void TPrintObject::CalculateMeasurements()
{
    // The font's metrics are cached here. Line heights read this copy, so a font change must go
    // through SetFontInformation to be seen.
    TextMetrics = m_device.textMetrics();
    PixelsPerInchVertical = m_device.pixelsPerInchY();
    PixelsPerInchHorizontal = m_device.pixelsPerInchX();
    LeftGutter = m_device.printingOffsetX();
    TopGutter = m_device.printingOffsetY();
    PhysicalPageWidth = m_device.physicalWidth();
    PhysicalPageHeight = m_device.physicalHeight();
    PageWidthInches = PixelsToInchesHorizontal(PhysicalPageWidth);
    PageHeightInches = PixelsToInchesVertical(PhysicalPageHeight);
    // The gutters at the right and bottom are what the sheet has beyond its offset and its
    // printable area.
    RightGutter = PhysicalPageWidth - LeftGutter - m_device.printableWidth();
    BottomGutter = PhysicalPageHeight - TopGutter - m_device.printableHeight();
    // Margins are only raised: a margin never stays inside the unprintable strip.
    TopMargin = std::max(TopMargin, TopGutter);
    BottomMargin = std::max(BottomMargin, BottomGutter);
    LeftMargin = std::max(LeftMargin, LeftGutter);
    RightMargin = std::max(RightMargin, RightGutter);
}

// ------------------------------------------------------- margins, font, units

void TPrintObject::SetMargins(float top, float bottom, float left, float right)
{
    // The sums are judged on the values passed in, before a side falls back.
    if (static_cast<double>(left) + right >= PageWidthInches) {
        // When the two sides together reach the sheet's width, both sides drop to their gutters,
        // whatever each one was.
        left = PixelsToInchesHorizontal(LeftGutter);
        right = PixelsToInchesHorizontal(RightGutter);
    }
    // The negated test also catches NaN, not just zero and negatives.
    if (!(left > 0))
        left = PixelsToInchesHorizontal(LeftGutter);
    if (!(right > 0))
        right = PixelsToInchesHorizontal(RightGutter);
    if (static_cast<double>(top) + bottom >= PageHeightInches) {
        top = PixelsToInchesVertical(TopGutter);
        bottom = PixelsToInchesVertical(BottomGutter);
    }
    if (!(top > 0))
        top = PixelsToInchesVertical(TopGutter);
    if (!(bottom > 0))
        bottom = PixelsToInchesVertical(BottomGutter);
    // After conversion no margin is less than its gutter. For example, 0.1 inch at 300 pixels per
    // inch is 30 pixels, and a 50-pixel gutter makes it 50.
    TopMargin = std::max(InchesToPixelsVertical(top), TopGutter);
    BottomMargin = std::max(InchesToPixelsVertical(bottom), BottomGutter);
    LeftMargin = std::max(InchesToPixelsHorizontal(left), LeftGutter);
    RightMargin = std::max(InchesToPixelsHorizontal(right), RightGutter);
}

void TPrintObject::SetFontInformation(const QString &name, uint16_t size, FontStyles style)
{
    m_device.setFont(fontOf(name, size, style));
    // Re-measured so that line heights follow the new font.
    CalculateMeasurements();
}

QString TPrintObject::GetFontName() const
{
    return m_device.font().name;
}

uint16_t TPrintObject::GetFontSize() const
{
    return static_cast<uint16_t>(m_device.font().sizePt);
}

int32_t TPrintObject::InchesToPixelsHorizontal(float inches) const
{
    return truncToInt32(static_cast<float>(PixelsPerInchHorizontal) * inches);
}

int32_t TPrintObject::InchesToPixelsVertical(float inches) const
{
    return truncToInt32(static_cast<float>(PixelsPerInchVertical) * inches);
}

float TPrintObject::PixelsToInchesHorizontal(int32_t pixels) const
{
    // Before the first measurement the resolution is 0; that gives 0 inches, not a division by
    // zero.
    if (PixelsPerInchHorizontal == 0)  // not measured yet
        return 0;
    return static_cast<float>(static_cast<double>(pixels) / PixelsPerInchHorizontal);
}

float TPrintObject::PixelsToInchesVertical(int32_t pixels) const
{
    if (PixelsPerInchVertical == 0)
        return 0;
    return static_cast<float>(static_cast<double>(pixels) / PixelsPerInchVertical);
}

int32_t TPrintObject::CalculateLineHeight() const
{
    return TextMetrics.tmHeight + TextMetrics.tmExternalLeading;
}

uint16_t TPrintObject::GetLineHeightPixels() const
{
    // Truncated to 16 bits, so a line height above 65535 pixels wraps.
    return static_cast<uint16_t>(CalculateLineHeight());
}

float TPrintObject::GetLineHeightInches() const
{
    return PixelsToInchesVertical(GetLineHeightPixels());
}

int32_t TPrintObject::LinesToPixels(int32_t lines) const
{
    // Zero and negative counts count as one line. One line is 0 pixels, because the first line
    // needs no step; three lines are two line heights.
    if (lines <= 0)
        lines = 1;
    return (lines - 1) * CalculateLineHeight();
}

// The counts below divide by the line height; a font without height (size 0
// on a device that honours it) gives 0 lines instead of a division by zero.

int32_t TPrintObject::GetLinesPerPage() const
{
    const int32_t lineHeight = CalculateLineHeight();
    return lineHeight > 0 ? (PhysicalPageHeight - TopGutter - BottomGutter) / lineHeight : 0;
}

int16_t TPrintObject::GetLinesInDetailArea() const
{
    const int32_t lineHeight = CalculateLineHeight();
    if (lineHeight <= 0)
        return 0;
    // The detail area's height is taken in inches and converted to pixels. With DetailTop 1,
    // DetailBottom 10, 300 pixels per inch and a 50-pixel line, 2700 / 50 gives 54 lines.
    return static_cast<int16_t>(InchesToPixelsVertical(difference(DetailBottom, DetailTop)) / lineHeight);
}

int32_t TPrintObject::GetColumnsPerLine() const
{
    // The width of "B" is used as the width of one character.
    const int32_t widthOfB = m_device.textWidth(QStringLiteral("B"));
    return widthOfB > 0 ? (PhysicalPageWidth - LeftGutter - RightGutter) / widthOfB : 0;
}

void TPrintObject::GetPixelsPerInch(uint16_t &horizontal, uint16_t &vertical) const
{
    horizontal = static_cast<uint16_t>(PixelsPerInchHorizontal);
    vertical = static_cast<uint16_t>(PixelsPerInchVertical);
}

void TPrintObject::GetPixelsPerPage(uint16_t &width, uint16_t &height) const
{
    width = static_cast<uint16_t>(PhysicalPageWidth - LeftGutter - RightGutter);
    height = static_cast<uint16_t>(PhysicalPageHeight - TopGutter - BottomGutter);
}

void TPrintObject::GetGutter(uint16_t &top, uint16_t &bottom, uint16_t &left, uint16_t &right) const
{
    top = static_cast<uint16_t>(TopGutter);
    bottom = static_cast<uint16_t>(BottomGutter);
    left = static_cast<uint16_t>(LeftGutter);
    right = static_cast<uint16_t>(RightGutter);
}

void TPrintObject::SetDetailTopBottom(float top, float bottom)
{
    DetailTop = top;
    DetailBottom = bottom;
    // Y starts one line above the detail top, so the first "next line" write lands exactly on
    // DetailTop.
    YPosition = difference(top, GetLineHeightInches());
}

void TPrintObject::SetTopOfPage()
{
    YPosition = DetailTop;
}

// ------------------------------------------------------------------- writing

void TPrintObject::WriteLine(float x, float y, const QString &text)
{
    // A negative x means the left margin. Any start is kept at or right of the left gutter.
    int32_t startX = x >= 0 ? InchesToPixelsHorizontal(x) : LeftMargin;
    if (startX < LeftGutter)
        startX = LeftGutter;
    // The tab is added after that clamp, so it indents from wherever the text would start.
    if (Tab > 0)
        startX += InchesToPixelsHorizontal(Tab);

    int32_t startY = 0;
    // y values above -0.01 are positions, so -0.005 counts as 0 and is then kept at the top
    // gutter.
    if (static_cast<double>(y) > -0.01) {
        startY = InchesToPixelsVertical(y);
        if (startY < TopGutter)
            startY = TopGutter;
        // A start below the sheet is moved up to the sheet's height less the bottom gutter.
        if (startY > PhysicalPageHeight)
            startY = PhysicalPageHeight - BottomGutter;
        // Only an explicit y moves the current line. Later "next line" writes continue from it.
        YPosition = y;
    } else if (y == -1) {
        // Only y == -1 can start a page, and only with AutoPaging on. NewPage puts Y one line
        // above DetailTop, so this line lands on DetailTop.
        if (AutoPaging && static_cast<double>(YPosition) + GetLineHeightInches() > DetailBottom)
            NewPage();
        const float next = sum(YPosition, GetLineHeightInches());
        startY = InchesToPixelsVertical(next);
        YPosition = next;
    } else {
        // -2, and every other negative value: the current line, unmoved.
        startY = InchesToPixelsVertical(YPosition);
    }
    // Sheet pixels become canvas pixels by taking off the gutters.
    m_device.drawText(startX - LeftGutter, startY - TopGutter, text);
}

void TPrintObject::WriteLineColumn(uint16_t column, float y, const QString &text)
{
    // When columnExists rejects the number, nothing is drawn.
    if (!columnExists(column))
        return;
    WriteLine(Columns[column - 1].Left, y, text);
}

void TPrintObject::writeAligned(Aligned how, uint16_t column, float y, const QString &text)
{
    const int32_t w = GetTextWidth(text);
    int32_t start = 0;
    switch (how) {
    case Aligned::ColumnCenter: {
        const TColumnInformation &c = Columns[column - 1];
        // Each part is truncated separately. A column at 0.8 inch, 1.25 inch wide, at 300 pixels
        // per inch gives 375 / 2 + 240 = 427; a 100-pixel text then starts at 377.
        start = InchesToPixelsHorizontal(c.Width) / 2 + InchesToPixelsHorizontal(c.Left) - w / 2;
        break;
    }
    case Aligned::ColumnRight: {
        const TColumnInformation &c = Columns[column - 1];
        start = InchesToPixelsHorizontal(sum(c.Left, c.Width)) - w;
        break;
    }
    case Aligned::Center:
        // The printable area's middle in sheet pixels. A 3300-pixel sheet with 75-pixel gutters
        // gives (3300 - 75 + 75) / 2 = 1650.
        start = (PhysicalPageWidth - RightGutter + LeftGutter) / 2 - w / 2;
        break;
    case Aligned::Right:
        start = (PhysicalPageWidth - LeftGutter - RightGutter) - w;
        break;
    }
    // A start left of the sheet's edge stays negative, so WriteLine puts the
    // text at the left margin, whichever writer computed it.
    const float savedTab = Tab;
    // The start is already final, so the tab must not move it again. The guard restores the tab
    // even when WriteLine throws.
    Tab = 0;
    const auto restoreTab = qScopeGuard([&] { Tab = savedTab; });
    WriteLine(PixelsToInchesHorizontal(start), y, text);
}

void TPrintObject::WriteLineColumnRight(uint16_t column, float y, const QString &text)
{
    if (columnExists(column))
        writeAligned(Aligned::ColumnRight, column, y, text);
}

void TPrintObject::WriteLineColumnCenter(uint16_t column, float y, const QString &text)
{
    if (columnExists(column))
        writeAligned(Aligned::ColumnCenter, column, y, text);
}

void TPrintObject::WriteLineRight(float y, const QString &text)
{
    writeAligned(Aligned::Right, 0, y, text);
}

void TPrintObject::WriteLineCenter(float y, const QString &text)
{
    writeAligned(Aligned::Center, 0, y, text);
}

int32_t TPrintObject::GetTextWidth(const QString &text) const
{
    return m_device.textWidth(text);
}

void TPrintObject::CreateColumn(uint16_t column, float left, float width)
{
    if (columnExists(column))
        Columns[column - 1] = {left, width};
}

void TPrintObject::SetTab(float indent)
{
    Tab = indent;
}

// ------------------------------------------------------------ lines and boxes

void TPrintObject::DrawLine(float x1, float y1, float x2, float y2, uint16_t width)
{
    // The pen width stays set for later drawing through the device.
    m_device.setPenWidth(width);
    m_device.drawLine(InchesToPixelsHorizontal(x1) - LeftGutter, InchesToPixelsVertical(y1) - TopGutter,
                      InchesToPixelsHorizontal(x2) - LeftGutter, InchesToPixelsVertical(y2) - TopGutter);
}

void TPrintObject::_DrawBox(uint16_t left, uint16_t top, uint16_t right, uint16_t bottom, uint16_t lineWidth,
                            uint16_t shade)
{
    m_device.setPenWidth(lineWidth);
    // The shade's low 8 bits become a grey level; 255 gives white.
    m_device.setFillColor(Rgb::grey(static_cast<uint8_t>(shade & 0xFF)));
    m_device.drawRectangle(left, top, right, bottom);
}

void TPrintObject::drawBoxInches(float left, float top, float right, float bottom, uint16_t lineWidth, uint16_t shade)
{
    // Each edge is clamped to 0..65535 canvas pixels before drawing.
    _DrawBox(toCanvas16(InchesToPixelsHorizontal(left) - LeftGutter),
             toCanvas16(InchesToPixelsVertical(top) - TopGutter),
             toCanvas16(InchesToPixelsHorizontal(right) - LeftGutter),
             toCanvas16(InchesToPixelsVertical(bottom) - TopGutter), lineWidth, shade);
}

void TPrintObject::DrawBox(float left, float top, float right, float bottom, uint16_t lineWidth)
{
    // An unshaded box is filled white, opaque, so it hides what lies under it.
    drawBoxInches(left, top, right, bottom, lineWidth, 255);
}

void TPrintObject::DrawBoxShaded(float left, float top, float right, float bottom, uint16_t lineWidth, uint16_t shade)
{
    drawBoxInches(left, top, right, bottom, lineWidth, shade);
}

void TPrintObject::SetLineWidth(uint16_t width)
{
    m_device.setPenWidth(width);
}

uint16_t TPrintObject::GetLineWidth() const
{
    return static_cast<uint16_t>(m_device.penWidth());
}

// ---------------------------------------------------------- vertical position

void TPrintObject::SetYPosition(float y)
{
    YPosition = y;
}

float TPrintObject::GetYPosition() const
{
    return YPosition;
}

void TPrintObject::NextLine(float lines)
{
    YPosition = static_cast<float>(static_cast<double>(YPosition) +
                                   static_cast<double>(GetLineHeightInches()) * static_cast<double>(lines));
}

void TPrintObject::NewLines(uint16_t count, float lines)
{
    for (uint16_t i = 0; i < count; ++i)
        NextLine(lines);
}

int16_t TPrintObject::GetLinesLeft() const
{
    const float lineHeight = GetLineHeightInches();
    // A zero or NaN line height gives 0 lines.
    if (!(lineHeight > 0))
        return 0;
    // The difference is truncated toward zero, so a Y past DetailBottom gives a negative count.
    return static_cast<int16_t>(
        truncToInt32((static_cast<double>(DetailBottom) - static_cast<double>(YPosition)) / lineHeight));
}

void TPrintObject::SetAutoPaging(bool on)
{
    AutoPaging = on;
}

void TPrintObject::NewPage()
{
    // The number goes on the page being ended, before the device moves to the next one.
    WritePageNumber();
    // Y is put one line above DetailTop, so the next "next line" write lands on DetailTop.
    YPosition = difference(DetailTop, GetLineHeightInches());
    m_device.newPage();
}

// ------------------------------------------------ header, footer, page number

namespace {

void storeLine(TLineInformation &line, float y, const QString &text, uint16_t alignment, const QString &fontName,
               uint16_t fontSize, FontStyles fontStyle)
{
    line.Text = text;
    line.YPosition = y;
    line.Alignment = alignment;
    line.FontName = fontName;
    line.FontSize = fontSize;
    line.FontStyle = fontStyle;
}

void storeBox(TBoxInformation &box, float left, float top, float right, float bottom, bool drawn, uint16_t lineWidth,
              uint16_t shade)
{
    box = TBoxInformation{left, top, right, bottom, drawn, shade, lineWidth};
}

}  // namespace

void TPrintObject::SetHeaderInformation(int32_t line, float y, const QString &text, uint16_t alignment,
                                        const QString &fontName, uint16_t fontSize, FontStyles fontStyle)
{
    if (line >= 1 && line <= kMaxHeaderLines)
        storeLine(HeaderLines[line - 1], y, text, alignment, fontName, fontSize, fontStyle);
}

void TPrintObject::SetFooterInformation(int32_t line, float y, const QString &text, uint16_t alignment,
                                        const QString &fontName, uint16_t fontSize, FontStyles fontStyle)
{
    // The footer has as many lines as the header, the same array size that writeLineSet takes.
    if (line >= 1 && line <= kMaxHeaderLines)
        storeLine(FooterLines[line - 1], y, text, alignment, fontName, fontSize, fontStyle);
}

void TPrintObject::SetHeaderDimensions(float left, float top, float right, float bottom, bool box, uint16_t lineWidth,
                                       uint16_t shade)
{
    storeBox(HeaderBox, left, top, right, bottom, box, lineWidth, shade);
}

void TPrintObject::SetFooterDimensions(float left, float top, float right, float bottom, bool box, uint16_t lineWidth,
                                       uint16_t shade)
{
    storeBox(FooterBox, left, top, right, bottom, box, lineWidth, shade);
}

void TPrintObject::writeLineSet(const std::array<TLineInformation, kMaxHeaderLines> &lines, const TBoxInformation &box)
{
    // The font is restored after every slot, the empty ones too, and each restore re-measures.
    SaveCurrentFont();
    for (const TLineInformation &line : lines) {
        if (!line.Text.isEmpty()) {
            SetFontInformation(line.FontName, static_cast<uint16_t>(line.FontSize), line.FontStyle);
            switch (line.Alignment) {
            // Alignment 0 writes at x = -1, the left margin; 1 centres and 2 aligns right. Any
            // other value writes nothing.
            case 0:
                WriteLine(-1, line.YPosition, line.Text);
                break;
            case 1:
                WriteLineCenter(line.YPosition, line.Text);
                break;
            case 2:
                WriteLineRight(line.YPosition, line.Text);
                break;
            default:
                break;
            }
        }
        RestoreCurrentFont();
    }
    // The box is drawn after the lines. Shade 0 falls back to DrawBox, which fills white, so a
    // zero shade never means black.
    if (box.Box) {
        if (box.Shade != 0)
            DrawBoxShaded(box.Left, box.Top, box.Right, box.Bottom, box.LineWidth, box.Shade);
        else
            DrawBox(box.Left, box.Top, box.Right, box.Bottom, box.LineWidth);
    }
}

void TPrintObject::WriteHeader()
{
    writeLineSet(HeaderLines, HeaderBox);
}

void TPrintObject::WriteFooter()
{
    // A footer line at "next line" must never start a sheet of its own.
    const bool savedPaging = AutoPaging;
    AutoPaging = false;
    const auto restorePaging = qScopeGuard([&] { AutoPaging = savedPaging; });
    writeLineSet(FooterLines, FooterBox);
}

void TPrintObject::SetPageNumberInformation(float y, const QString &pattern, uint16_t alignment,
                                            const QString &fontName, uint16_t fontSize, FontStyles fontStyle)
{
    PageNumberInformation.YPosition = y;
    PageNumberInformation.Text = pattern;
    PageNumberInformation.Alignment = alignment;
    PageNumberInformation.FontName = fontName;
    PageNumberInformation.FontSize = fontSize;
    PageNumberInformation.FontStyle = fontStyle;
}

void TPrintObject::WritePageNumber()
{
    const TPageNumberInformation info = PageNumberInformation;
    // The text is formatted before the font changes, so a bad pattern throws while the font is
    // untouched.
    const QString text = FormatPageNumber(info.Text, GetPageNumber());
    SaveCurrentFont();
    SetFontInformation(info.FontName, info.FontSize, info.FontStyle);
    {
        const bool savedPaging = AutoPaging;
        // Paging is off because a page number at "next line" would call NewPage, which writes the
        // page number again without end. The guard restores paging even when writing throws.
        AutoPaging = false;
        const auto restorePaging = qScopeGuard([&] { AutoPaging = savedPaging; });
        switch (info.Alignment) {
        case 0:
            WriteLine(-1, info.YPosition, text);
            break;
        case 1:
            WriteLineCenter(info.YPosition, text);
            break;
        case 2:
            WriteLineRight(info.YPosition, text);
            break;
        default:
            break;
        }
    }
    RestoreCurrentFont();
}

int32_t TPrintObject::GetPageNumber() const
{
    return m_device.pageNumber();
}

void TPrintObject::SaveCurrentFont()
{
    // There is one saved slot, so a second save before a restore replaces the first.
    const FontSpec font = m_device.font();
    SavedFontName = font.name;
    SavedFontSize = font.sizePt;
    SavedFontStyle = font.style;
}

void TPrintObject::RestoreCurrentFont()
{
    SetFontInformation(SavedFontName, static_cast<uint16_t>(SavedFontSize), SavedFontStyle);
}

}  // namespace korvena
