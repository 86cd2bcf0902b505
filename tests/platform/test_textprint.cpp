// The notepad's text print: which line is written in which style and where
// the pages break, first on a recording channel, then through the line
// printer channel onto a recording printer.
#include "core/print/printertextchannel.h"
#include "core/print/textprint.h"
#include "platform/qtprinterdevice.h"
#include "print_helpers.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena {
namespace {

using Kind = RecordedOperation::Kind;

// Twenty-seven spaces that the expected lines begin with; the line printer draws nothing for this
// indent in a regular font but moves the pen by its width, as the x1 checks below rely on.
const QString kIndent(27, QLatin1Char(' '));
const FontStyles kRegular{};
// Titles and section names are expected in bold and underline, and the results heading in italic
// and underline; each of these is combined with the family and size set last.
const FontStyles kBoldUnderline{.bold = true, .underline = true};
const FontStyles kItalicUnderline{.italic = true, .underline = true};

// One write call's text with the font current at that moment; the defaulted == lets whole lines
// and whole documents be compared with EXPECT_EQ.
struct Piece {
    QString text;
    FontSpec font;
    bool operator==(const Piece &) const = default;
};
using Line = std::vector<Piece>;

/// Keeps what was written as lines of pieces, each with the font it was
/// written in.
class RecordingChannel : public TextChannel {
public:
    // open, close and abort only set flags, so a test can tell a job that was finished (closed)
    // from one that was abandoned (aborted).
    void open() override { opened = true; }
    void close() override { closed = true; }
    void abort() override { aborted = true; }
    void setFont(const FontSpec &f) override { font = f; }
    // Only the style changes, and the family and size of the last setFont stay, so a piece records
    // the combination of the two.
    void setStyle(FontStyles s) override { font.style = s; }
    void write(const QString &text) override
    {
        // Writes are counted from zero and only while failAtWrite is set, since && stops first;
        // with 5 the sixth write throws before anything is recorded.
        if (failAtWrite >= 0 && writes++ == failAtWrite)
            throw PrintError(QStringLiteral("Błąd drukarki."));
        // Writing outside open and close makes the test fail but does not throw, so the print
        // still runs to its end.
        EXPECT_TRUE(opened && !closed);
        current.push_back({text, font});
    }
    void endLine() override
    {
        EXPECT_TRUE(opened && !closed);
        // Ended lines are kept even when they have no pieces, so an empty Line stands for a blank
        // printed line.
        lines.push_back(current);
        current.clear();
    }

    std::vector<Line> lines;
    Line current;
    FontSpec font;
    bool opened = false, closed = false, aborted = false;
    // -1 means that no write ever fails.
    int failAtWrite = -1;
    int writes = 0;
};

FontSpec arial(int size, FontStyles style = {})
{
    return {QStringLiteral("ARIAL CE"), size, style};
}

// Joins the texts and drops the fonts, for checks of content alone.
QString plainText(const Line &line)
{
    QString all;
    for (const Piece &p : line)
        all += p.text;
    return all;
}

TEST(TextPrint, EmptyNotepadPrintsTheIndentedTitleOnly)
{
    RecordingChannel channel;
    PrintNotepad(channel, NotepadHeader());
    const QString title = NotepadHeader().at(0);
    // Three empty lines, then the title line with a regular 12-point indent and the title in bold
    // and underline, then one empty line.
    const std::vector<Line> expected{{}, {}, {}, {{kIndent, arial(12)}, {title, arial(12, kBoldUnderline)}}, {}};
    EXPECT_EQ(channel.lines, expected);
    // Nothing is left written without an end of line.
    EXPECT_TRUE(channel.current.empty());
    EXPECT_TRUE(channel.closed);
    EXPECT_FALSE(channel.aborted);
}

TEST(TextPrint, SevenDefaultSectionsBreakBeforeTheFourthAndTheSeventh)
{
    RecordingChannel channel;
    const QStringList notepad = test::notepadLines(test::sampleEntries(7));
    PrintNotepad(channel, notepad);
    const auto &lines = channel.lines;

    // The indexes of the lines that hold a form feed; each of these lines must hold only the feed.
    std::vector<std::size_t> formFeeds;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (plainText(lines[i]).contains(QLatin1Char('\f'))) {
            formFeeds.push_back(i);
            EXPECT_EQ(plainText(lines[i]), QStringLiteral("\f"));
        }
    // Seven sections make three pages, so there are two feeds.
    ASSERT_EQ(formFeeds.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t ff = formFeeds[k];
        // The block's opening empty line stands before the feed; seven empty
        // lines after it, then the section's name line.
        EXPECT_EQ(lines[ff - 1], (Line{{kIndent, arial(10)}}));
        for (std::size_t i = ff + 1; i < ff + 8; ++i)
            EXPECT_TRUE(lines[i].empty()) << i;
        // The first feed opens section 4 and the second opens section 7.
        const QString name = QStringLiteral("Nazwa odcinka projektowego : Odcinek nr %1").arg(k == 0 ? 4 : 7);
        EXPECT_EQ(lines[ff + 8],
                  (Line{{kIndent, arial(10)},
                        {name, arial(10, kBoldUnderline)},
                        {kIndent, arial(10, kBoldUnderline)},
                        {kIndent, arial(10, kBoldUnderline)}}));
    }

    int names = 0, results = 0;
    for (const Line &line : lines) {
        const QString text = plainText(line);
        EXPECT_FALSE(text.contains(QLatin1Char('='))) << "the rule of equals signs is never printed";
        EXPECT_FALSE(text.contains(QStringLiteral("--"))) << "hyphen rules print as empty lines";
        if (text.contains(QStringLiteral("Odcinek nr")))
            ++names;
        if (text.contains(QStringLiteral("Wyniki"))) {
            ++results;
            EXPECT_EQ(line,
                      (Line{{kIndent, arial(10)}, {QStringLiteral("Wyniki obliczeń :"), arial(10, kItalicUnderline)}}));
        }
        if (text.contains(QStringLiteral("Typ rury"))) {
            EXPECT_EQ(line, (Line{{kIndent + QStringLiteral("Typ rury : PE 100 SDR 11"), arial(10)}}));
        }
    }
    EXPECT_EQ(names, 7);
    EXPECT_EQ(results, 7);
    // Every line of the notepad but the rule of equals signs, plus the three
    // opening lines, the empty line under the title and 8 per page break.
    EXPECT_EQ(static_cast<qsizetype>(lines.size()), notepad.size() - 1 + 3 + 1 + 2 * 8);
}

TEST(TextPrint, SectionNamesWithoutTheSectionWordAreOrdinaryLinesAndNeverBreakThePage)
{
    // The names lack the word that marks a section, so the print must treat them as body lines.
    std::vector<Fcis> sections;
    for (int i = 1; i <= 7; ++i)
        sections.push_back(test::entry(QStringLiteral("Sekcja %1").arg(i)));
    RecordingChannel channel;
    PrintNotepad(channel, test::notepadLines(sections));
    for (const Line &line : channel.lines) {
        EXPECT_FALSE(plainText(line).contains(QLatin1Char('\f')));
        if (plainText(line).contains(QStringLiteral("Sekcja"))) {
            // Such a line is a single regular 10-point piece, with the indent joined to the text
            // and no bold or underline.
            ASSERT_EQ(line.size(), 1u);
            EXPECT_TRUE(line[0].text.startsWith(kIndent + QStringLiteral("Nazwa odcinka")));
            EXPECT_EQ(line[0].font, arial(10));
        }
    }
}

TEST(TextPrint, FailingChannelIsAbandonedAndTheErrorPassesOn)
{
    RecordingChannel channel;
    // The sixth write throws; PrintNotepad must abort the channel instead of closing it, and then
    // pass the PrintError on.
    channel.failAtWrite = 5;
    EXPECT_THROW(PrintNotepad(channel, test::notepadLines(test::sampleEntries(2))), PrintError);
    EXPECT_TRUE(channel.aborted);
    EXPECT_FALSE(channel.closed);
}

// ------------------------------------------------ through the line printer

int lineHeight(RecordingPrinterDevice &device, int size)
{
    // The device's font is saved and restored, so measuring does not change what the channel
    // prints next.
    const FontSpec saved = device.font();
    device.setFont(arial(size));
    const TTextMetric m = device.textMetrics();
    device.setFont(saved);
    // Height plus external leading is the step from one line's top to the next, as the y1 checks
    // below expect.
    return m.tmHeight + m.tmExternalLeading;
}

int width(RecordingPrinterDevice &device, const FontSpec &font, const QString &text)
{
    const FontSpec saved = device.font();
    device.setFont(font);
    const int w = device.textWidth(text);
    device.setFont(saved);
    return w;
}

TEST(LinePrinter, SevenSectionsOnThreePagesWithPiecesSideBySide)
{
    RecordingPrinterDevice device(test::a4(300));
    PrinterTextChannel channel(device);
    PrintNotepad(channel, test::notepadLines(test::sampleEntries(7)));

    // Two new pages make three sheets in all.
    EXPECT_EQ(device.of(Kind::NewPage).size(), 2u);
    // The job was ended and not abandoned.
    EXPECT_EQ(device.operations.back().kind, Kind::End);
    const auto texts = device.of(Kind::Text);

    // The title: after three empty 12-point lines, right of the regular indent.
    const RecordedOperation &title = texts.front();
    EXPECT_EQ(title.text, NotepadHeader().at(0));
    EXPECT_EQ(title.font, arial(12, kBoldUnderline));
    // Three empty 12-point lines come before the title, so its top lies three line heights down.
    EXPECT_EQ(title.y1, 3 * lineHeight(device, 12));
    // The indent produced no text operation, so the first text is the title itself, starting where
    // the indent's width ends.
    EXPECT_EQ(title.x1, width(device, arial(12), kIndent));

    for (int page : {2, 3}) {
        std::vector<RecordedOperation> onPage;
        for (const auto &t : texts)
            if (t.page == page)
                onPage.push_back(t);
        ASSERT_GE(onPage.size(), 3u) << page;
        // Eight line ends above the name line; the regular indent draws nothing.
        EXPECT_EQ(onPage[0].text, QStringLiteral("Nazwa odcinka projektowego : Odcinek nr %1").arg(page == 2 ? 4 : 7));
        // The feed line's own end and the seven empty lines that follow put the name eight
        // 10-point lines down.
        EXPECT_EQ(onPage[0].y1, 8 * lineHeight(device, 10));
        EXPECT_EQ(onPage[0].x1, width(device, arial(10), kIndent));
        // The two indents after the name keep its underline, one after the other.
        for (int i : {1, 2}) {
            // Underlined indents are drawn as text, unlike the regular indent, so they appear as
            // operations of their own.
            EXPECT_EQ(onPage[i].text, kIndent);
            EXPECT_EQ(onPage[i].font, arial(10, kBoldUnderline));
            // Each piece starts at the x where the one before it ended.
            EXPECT_EQ(onPage[i].x1, onPage[i - 1].x2);
            EXPECT_EQ(onPage[i].y1, onPage[0].y1);
        }
    }
    // Form feeds turn into page breaks and are never drawn as text.
    for (const auto &t : texts)
        EXPECT_FALSE(t.text.contains(QLatin1Char('\f')));
}

class SmallSheet : public ::testing::Test {
protected:
    // Printable height of 4.5 lines of 50 pixels: four lines to a page.
    static RecordingSetup setup()
    {
        RecordingSetup s = test::a4(300);
        // The gutters are added back, so the printable height is 225 pixels.
        s.sheetHeight = 225 + s.gutterTop + s.gutterBottom;
        return s;
    }
    void SetUp() override
    {
        // The font is set before open, and the assertion pins the 50-pixel line that every
        // expected top in these tests depends on.
        channel.setFont(arial(10));
        ASSERT_EQ(lineHeight(device, 10), 50);
        channel.open();
    }
    void writeLines(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The numbering goes on across calls, so each line's text is unique.
            channel.write(QStringLiteral("line %1").arg(++written));
            channel.endLine();
        }
    }
    // The page and top of every drawn text, in the order they were drawn.
    std::vector<std::pair<int, int>> pagesAndTops() const
    {
        std::vector<std::pair<int, int>> found;
        for (const auto &t : device.of(Kind::Text))
            found.emplace_back(t.page, t.y1);
        return found;
    }

    RecordingPrinterDevice device{setup()};
    PrinterTextChannel channel{device};
    int written = 0;
};

TEST_F(SmallSheet, NewPageWhenTheNextLineWouldNotFit)
{
    writeLines(6);
    channel.close();
    // The tops 0, 50, 100 and 150 fit on page 1; a fifth line at 200 would reach 250, past 225, so
    // it goes to the top of page 2.
    EXPECT_EQ(pagesAndTops(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 50}, {1, 100}, {1, 150}, {2, 0}, {2, 50}}));
}

TEST_F(SmallSheet, NoSheetIsLeftBlank)
{
    writeLines(4);  // the page is full: the next line would start a new one
    // The page is full, so this feed and the line that would have overflowed share the same new
    // page.
    channel.write(QStringLiteral("\f"));
    channel.endLine();
    writeLines(1);
    channel.write(QStringLiteral("\f"));  // after ink: a new page
    writeLines(4);                        // fills it; the job ends with nothing left to print
    channel.close();
    // Only two new pages are made: the feed on the full page adds none beyond page 2, and the
    // filled last page adds no trailing one.
    EXPECT_EQ(device.of(Kind::NewPage).size(), 2u);
    const auto tops = pagesAndTops();
    EXPECT_EQ(tops[4], (std::pair<int, int>{2, 50}));  // one line end after the feed
    EXPECT_EQ(tops[5], (std::pair<int, int>{3, 0}));
    EXPECT_EQ(device.operations.back().kind, Kind::End);
    // The last drawn text comes just before End, with no new page between them.
    EXPECT_EQ(device.operations[device.operations.size() - 2].kind, Kind::Text);
}

TEST_F(SmallSheet, FormFeedInsideATextSplitsItAcrossPages)
{
    channel.write(QStringLiteral("before\fafter"));
    channel.endLine();
    channel.close();
    // The text is split at the feed into two draw calls, and the feed itself is not drawn.
    EXPECT_EQ(device.texts(), QStringList({"before", "after"}));
    // The part after the feed starts at the top of page 2.
    EXPECT_EQ(pagesAndTops(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
}

TEST(LinePrinterPdf, SevenSectionsOnThreeA4Pages)
{
    if (!test::havePoppler())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notatnik.pdf"));
    // The real Qt printer writes a PDF, whose page count and text are read back with poppler's
    // tools.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QtPrinterDevice device(printer);
    PrinterTextChannel channel(device);
    PrintNotepad(channel, test::notepadLines(test::sampleEntries(7)));

    EXPECT_EQ(test::pdfPages(file), 3);
    const QString page2 = test::poppler(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                         QStringLiteral("2"), file, QStringLiteral("-")});
    // Page 2 holds sections 4 to 6; section 7 starts page 3.
    EXPECT_TRUE(page2.contains(QStringLiteral("Odcinek nr 4"))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Odcinek nr 6"))) << page2.toStdString();
    EXPECT_FALSE(page2.contains(QStringLiteral("Odcinek nr 7"))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Wyniki obliczeń"))) << page2.toStdString();
}

TEST(LinePrinterJob, ChannelLeftOpenAbandonsItsJob)
{
    RecordingPrinterDevice device(test::a4(300));
    {
        // The channel goes out of scope while it is still open and has text written.
        PrinterTextChannel channel(device);
        channel.open();
        channel.write(QStringLiteral("x"));
    }
    // The device's last operation must be an abort, not an end.
    EXPECT_EQ(device.operations.back().kind, Kind::Abort);
    // The test expects the page number to be 0 after the abandoned job.
    EXPECT_EQ(device.pageNumber(), 0);
}

}  // namespace
}  // namespace korvena
