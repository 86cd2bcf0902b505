// The series overview window driven as the user drives it: opened from the
// main window with its inputs, fields typed, the chart's lines clicked, the
// exports and the print.
#include "app/manual.h"
#include "app/seriesoverview.h"
#include "app/texts.h"
#include "appwindows.h"
#include "chart/nomogramchart.h"
#include "chart/texts.h"
#include "core/print/overviewprint.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "support/forwardingdevice.h"
#include "support/qt_printers.h"
#include "support/recordingprinterdevice.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

namespace t = texts::overview;
using Kind = RecordedOperation::Kind;

class SeriesOverview : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.show();
        ui(f).E_long->setText(QStringLiteral("100"));
        ui(f).E_Q->setText(QStringLiteral("0,5"));
        ui(f).E_Smax->setText(QStringLiteral("5"));
        ShowSeriesOverview(f);
        w = FindSeriesOverview(f);
        ASSERT_NE(w, nullptr);
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = w->table->item(row, column);
        return item ? item->text() : QString();
    }

    /// The user replaces a field's text by typing.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    QString number(const char *text) const { return QString::fromLatin1(text).replace(u'.', DecimalSeparator()); }

    AppWindows o;
    TForm1 &f = *o.Form1;
    SeriesOverviewWindow *w = nullptr;
};

TEST_F(SeriesOverview, OpensWithTheMainWindowsSeriesAndInputs)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), t::kTitle);
    EXPECT_EQ(w->seriesBox->count(), ui(f).Combo_Typ->count());
    EXPECT_EQ(w->seriesBox->currentIndex(), ui(f).Combo_Typ->ItemIndex());
    EXPECT_EQ(w->lengthField->text(), QStringLiteral("100"));
    EXPECT_EQ(w->flowField->text(), QStringLiteral("0,5"));
    EXPECT_EQ(w->lossLimitField->text(), QStringLiteral("5"));
    EXPECT_EQ(w->temperatureField->text(), QStringLiteral("10"));
    EXPECT_EQ(w->bandMinField->text(), number("0.5"));
    EXPECT_EQ(w->bandMaxField->text(), number("1.5"));

    // The four pipes of the first series; the third is the search's pick.
    ASSERT_EQ(w->table->rowCount(), 4);
    EXPECT_EQ(cell(2, 0), number("32 / 26.2"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("PE-032"));
    EXPECT_EQ(cell(2, 3), number("45.41"));
    EXPECT_EQ(cell(2, 4), number("4.54"));
    EXPECT_EQ(cell(2, 5), number("0.93"));
    EXPECT_EQ(cell(2, 7), t::kTurbulent);
    EXPECT_EQ(cell(2, 8), t::kYes);
    EXPECT_EQ(cell(0, 8), t::kNo);
    EXPECT_EQ(w->overview().chosen, 2);
    EXPECT_EQ(w->selectedRow(), 2);
    EXPECT_TRUE(w->table->item(2, 0)->font().bold());
    EXPECT_FALSE(w->table->item(3, 0)->font().bold());
    // Out of the band (2.43 and 1.53 m/s) the rows are greyed; 0.60 is in it.
    EXPECT_NE(w->table->item(0, 0)->background(), w->table->item(3, 0)->background());
    EXPECT_EQ(w->table->item(0, 0)->background(), w->table->item(1, 0)->background());
    EXPECT_EQ(cell(0, 9), t::kNo);
    EXPECT_EQ(cell(3, 9), t::kYes);
    EXPECT_EQ(w->smallestLabel->text(),
              t::kSmallestFitting.arg(number("32 / 26.2"), QStringLiteral("PE-032"), number("45.41"), number("0.93")));

    // Opened again: the same window, with what the main window holds now.
    ui(f).E_Q->setText(QStringLiteral("0,2"));
    ShowSeriesOverview(f);
    EXPECT_EQ(FindSeriesOverview(f), w);
    EXPECT_EQ(f.findChildren<QWidget *>(w->objectName()).size(), 1);
    EXPECT_EQ(w->flowField->text(), QStringLiteral("0,2"));
}

TEST_F(SeriesOverview, TypingRecalculates)
{
    type(w->lossLimitField, QStringLiteral("20"));
    EXPECT_EQ(w->overview().chosen, 1);
    EXPECT_EQ(w->selectedRow(), 1);

    // Below the main window's 1 l/s: accepted here.
    type(w->flowField, QStringLiteral("0.05"));
    ASSERT_EQ(w->table->rowCount(), 4);
    EXPECT_EQ(w->overview().chosen, 0);
    EXPECT_EQ(w->smallestLabel->text(), t::kNoneFitting);

    // Another water: the water model's viscosity, the regimes by it
    // (Re about 5960, 4730, 3680 and 2960).
    type(w->temperatureField, QStringLiteral("40"));
    EXPECT_TRUE(w->waterLabel->text().startsWith(QStringLiteral("Woda 40 °C")));
    EXPECT_EQ(cell(0, 7), t::kTurbulent);
    EXPECT_EQ(cell(2, 7), t::kTransitional);
    EXPECT_EQ(cell(3, 7), t::kTransitional);
    type(w->flowField, QStringLiteral("0.02"));
    EXPECT_EQ(cell(3, 7), t::kLaminar);
    type(w->flowField, QStringLiteral("0.05"));

    // A field that is no number empties the table and says why.
    type(w->flowField, QStringLiteral("abc"));
    EXPECT_EQ(w->table->rowCount(), 0);
    EXPECT_EQ(w->noteLabel->text(), t::kBadFlow);
    type(w->temperatureField, QStringLiteral("95"));
    type(w->flowField, QStringLiteral("1"));
    EXPECT_EQ(w->noteLabel->text(), t::kBadTemperature);
    type(w->temperatureField, QStringLiteral("10"));
    EXPECT_EQ(w->table->rowCount(), 4);

    // Without a limit no pipe is chosen; the band alone names the smallest.
    type(w->lossLimitField, QString());
    EXPECT_EQ(w->overview().chosen, -1);
    EXPECT_EQ(cell(0, 8), t::kNoLimit);
    EXPECT_TRUE(w->smallestLabel->text().startsWith(t::kSmallestInBand.left(20)));

    // Another series from the overview's own list.
    w->seriesBox->setCurrentIndex(1);
    EXPECT_EQ(w->table->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("PVC-110"));
}

TEST_F(SeriesOverview, ChartLinesNameAndSelectTheirPipes)
{
    QChart *chart = w->chart();
    ASSERT_NE(chart, nullptr);
    // Four pipes, five velocities, the allowed loss, the operating point.
    EXPECT_EQ(chart->series().size(), 4 + 5 + 1 + 1);
    QLineSeries *fourth = PipeSeries(*chart, 3);
    ASSERT_NE(fourth, nullptr);
    emit fourth->hovered(QPointF(1, 1), true);
    EXPECT_EQ(w->hoverLabel->text(), t::kPipeHover.arg(number("40 / 32.6"), QStringLiteral("PE-040")));
    emit fourth->hovered(QPointF(1, 1), false);
    EXPECT_TRUE(w->hoverLabel->text().isEmpty());

    emit fourth->clicked(QPointF(1, 1));
    EXPECT_EQ(w->selectedRow(), 3);
    QScatterSeries *point = nullptr;
    for (QAbstractSeries *s : chart->series())
        if (auto *p = qobject_cast<QScatterSeries *>(s))
            point = p;
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(point->count(), 1);
    EXPECT_DOUBLE_EQ(point->at(0).y(), w->overview().rows[3].evaluation.i);
    EXPECT_EQ(point->name(), t::kOperatingPointOnPipe.arg(QStringLiteral("40")));
    EXPECT_GT(fourth->pen().widthF(), PipeSeries(*chart, 2)->pen().widthF());
}

TEST_F(SeriesOverview, ExportsTheTableAsTheExportWritesOne)
{
    const QString path = o.path(QStringLiteral("przeglad"));
    o.files.answers.push_back(path);
    AppWindows::click(w->csvButton);
    ASSERT_EQ(o.files.asked.size(), 1U);
    EXPECT_EQ(o.files.asked[0].title, t::kSaveCsvTitle);
    QFile file(path + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), OverviewCsvBytes(o.shared.rtab, w->overview(), DecimalSeparator()));
    EXPECT_TRUE(o.boxes.shown.empty());

    // A folder that does not exist: the reason in a box, nothing written.
    o.files.answers.push_back(o.path(QStringLiteral("brak/przeglad.csv")));
    AppWindows::click(w->csvButton);
    ASSERT_EQ(o.boxes.shown.size(), 1U);
    EXPECT_EQ(o.boxes.shown[0].kind, BoxKind::Error);
}

TEST_F(SeriesOverview, PrintHasItsHeaderAndEveryPipe)
{
    RecordingPrinterDevice device;
    o.printers.device = [&device] { return std::make_unique<ForwardingDevice>(device); };
    AppWindows::click(w->printButton);
    ASSERT_EQ(device.of(Kind::Begin).size(), 1U);
    ASSERT_EQ(device.of(Kind::End).size(), 1U);
    QStringList drawn;
    for (const RecordedOperation &op : device.of(Kind::Text))
        drawn << op.text;
    EXPECT_TRUE(drawn.contains(t::kPrintTitle));
    EXPECT_TRUE(drawn.contains(t::kPrintCatalogue.arg(o.path(QStringLiteral("pipe_wod.dat")))));
    EXPECT_TRUE(drawn.contains(t::kPrintSeries.arg(QStringLiteral("PE   - PE 100 SDR 11"))));
    EXPECT_TRUE(drawn.contains(
        t::kPrintInputs.arg(QStringLiteral("100"), number("0.5"), QStringLiteral("5"), number("0.5"), number("1.5"))));
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const QString &s) { return s.startsWith("Woda 10 °C"); }));
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const QString &s) { return s.startsWith("Data: 20"); }));
    for (const char *dzdw : {"20 / 16.2", "25 / 20.4", "32 / 26.2", "40 / 32.6"})
        EXPECT_TRUE(drawn.contains(number(dzdw))) << dzdw;
    // The chosen pipe's row in bold, the others not.
    for (const RecordedOperation &op : device.of(Kind::Text)) {
        if (op.text == number("32 / 26.2")) {
            EXPECT_TRUE(op.font.style.bold);
        }
        if (op.text == number("40 / 32.6")) {
            EXPECT_FALSE(op.font.style.bold);
        }
    }
    EXPECT_TRUE(drawn.contains(w->smallestLabel->text()));
}

// The main window's series, L, Q and hm, however they change there (typed,
// stepped by a scroll bar, chosen from the list), reach the open overview;
// the overview's own water temperature and velocity band stay as typed.
TEST_F(SeriesOverview, FollowsTheMainWindowKeepingItsOwnWaterAndBand)
{
    type(w->temperatureField, QStringLiteral("40"));
    type(w->bandMinField, QStringLiteral("0.3"));

    QTest::keyClicks(ui(f).E_long, QStringLiteral("0"));  // 100 -> 1000
    ui(f).E_Smax->setText(QStringLiteral("300"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lengthField->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->lossLimitField->text(), QStringLiteral("300"));
    ASSERT_TRUE(w->inputs());
    EXPECT_EQ(w->inputs()->L, 1000);
    EXPECT_EQ(w->inputs()->hmax, 300);

    // The flow bar writes the flow field (from a flow the main window takes).
    ui(f).E_Q->setText(QStringLiteral("1"));
    ui(f).ScrollBar1->setValue(3);
    QCoreApplication::processEvents();
    ASSERT_NE(ui(f).E_Q->text(), QStringLiteral("1"));
    EXPECT_EQ(w->flowField->text(), ui(f).E_Q->text());
    ASSERT_TRUE(w->inputs());
    EXPECT_EQ(w->inputs()->Q, ui(f).E_Q->text().toDouble());

    AppWindows::choose(ui(f).Combo_Typ, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->seriesBox->currentIndex(), 1);
    EXPECT_EQ(w->table->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("PVC-110"));

    // Its own water and band were kept and are what it calculates with.
    EXPECT_EQ(w->temperatureField->text(), QStringLiteral("40"));
    EXPECT_EQ(w->bandMinField->text(), number("0.3"));
    EXPECT_EQ(w->inputs()->temperature, 40);
    EXPECT_EQ(w->inputs()->band.min, 0.3);
    EXPECT_TRUE(w->waterLabel->text().startsWith(QStringLiteral("Woda 40 °C")));

    // Closed, it follows nothing; opened again it shows what the main window holds.
    w->close();
    ui(f).E_Q->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    ShowSeriesOverview(f);
    EXPECT_EQ(w->flowField->text(), QStringLiteral("1"));
}

// Export, print and PDF have nothing to work on while the table is empty;
// the nomogram's files need inputs that give a nomogram.
TEST_F(SeriesOverview, ButtonsWithNothingToWorkOnAreDisabled)
{
    const auto enabled = [this] {
        QString state;
        for (QPushButton *b :
             {w->csvButton, w->printButton, w->pdfButton, w->pngButton, w->svgButton, w->chartPdfButton})
            state += b->isEnabled() ? u'1' : u'0';
        return state;
    };
    EXPECT_EQ(enabled(), QStringLiteral("111111"));
    type(w->flowField, QStringLiteral("abc"));
    ASSERT_EQ(w->table->rowCount(), 0);
    EXPECT_EQ(enabled(), QStringLiteral("000000"));
    type(w->flowField, QStringLiteral("0.5"));
    EXPECT_EQ(enabled(), QStringLiteral("111111"));

    // A disabled button takes no click: no dialog is asked for.
    type(w->lengthField, QString());
    AppWindows::click(w->csvButton);
    AppWindows::click(w->pdfButton);
    EXPECT_TRUE(o.files.asked.empty());
}

// What a screen reader announces: every field by its label, the series box
// by its own name (its current text is its value), the table, and the
// nomogram with a description of what it shows.
TEST_F(SeriesOverview, ControlsAreNamedForScreenReaders)
{
    const std::pair<QWidget *, QString> names[] = {
        {w->seriesBox, QStringLiteral("Seria rur")},
        {w->lengthField, QStringLiteral("Długość L [m]")},
        {w->flowField, QStringLiteral("Przepływ Q [l/s]")},
        {w->lossLimitField, QStringLiteral("Strata max. hm [m]")},
        {w->temperatureField, QStringLiteral("Temperatura wody [°C]")},
        {w->bandMinField, QStringLiteral("Prędkość od [m/s]")},
        {w->bandMaxField, QStringLiteral("Prędkość do [m/s]")},
        {w->table, t::kTableName},
        {w->chartView, t::kChartName},
    };
    for (const auto &[widget, name] : names) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), name);
    }
    QAccessibleInterface *series = QAccessible::queryAccessibleInterface(w->seriesBox);
    EXPECT_EQ(series->text(QAccessible::Value), w->seriesBox->currentText());
    // The labels name their fields: the relation a screen reader follows.
    const auto labelledBy = QAccessible::queryAccessibleInterface(w->flowField)->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.front().first->text(QAccessible::Name), QStringLiteral("Przepływ Q [l/s]"));

    // The nomogram's text alternative follows the series, flow and chosen pipe.
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w->chartView);
    EXPECT_EQ(chart->text(QAccessible::Description),
              t::kChartDescription.arg(
                  QStringLiteral("PE   - PE 100 SDR 11"), number("0.5"),
                  t::kChartPipe.arg(QStringLiteral("32 / ") + number("26.2"), QStringLiteral("PE-032"))));
    w->table->selectRow(3);
    EXPECT_EQ(chart->text(QAccessible::Description),
              t::kChartDescription.arg(
                  QStringLiteral("PE   - PE 100 SDR 11"), number("0.5"),
                  t::kChartPipe.arg(QStringLiteral("40 / ") + number("32.6"), QStringLiteral("PE-040"))));
    type(w->lossLimitField, QString());
    EXPECT_EQ(chart->text(QAccessible::Description),
              t::kChartDescription.arg(QStringLiteral("PE   - PE 100 SDR 11"), number("0.5"), t::kChartNoPipe));
}

// Escape closes the overview and the manual from wherever their focus is.
TEST_F(SeriesOverview, EscapeClosesTheOverviewAndTheManual)
{
    f.showManual();
    ManualWindow *manual = f.manualWindow();
    ASSERT_NE(manual, nullptr);
    const std::pair<QWidget *, QWidget *> cases[] = {
        {w, w->flowField}, {w, w->table}, {w, w->seriesBox}, {manual, manual->browser()}};
    for (const auto &[window, focus] : cases) {
        SCOPED_TRACE(focus->metaObject()->className());
        window->show();
        ASSERT_TRUE(window->isVisible());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    // Another key with it is no Escape.
    w->show();
    QTest::keyClick(w->flowField, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w->isVisible());
}

// A window built with layouts: the table and the nomogram share the space
// through a splitter, the table as wide as its columns, and it can be made
// smaller or larger than it opens.
TEST_F(SeriesOverview, TableAndNomogramShareAResizableWindow)
{
    EXPECT_LT(w->minimumWidth(), w->maximumWidth());
    EXPECT_LT(w->minimumHeight(), w->maximumHeight());
    ASSERT_EQ(w->splitter->count(), 2);
    EXPECT_EQ(w->splitter->widget(0), w->table);
    EXPECT_TRUE(w->splitter->widget(1)->isAncestorOf(w->chartView));
    QCoreApplication::processEvents();

    // Larger: the table keeps its width, the nomogram takes the room, the
    // buttons stay at the bottom.
    const int tableWidth = w->table->width();
    const int chartWidth = w->chartView->width();
    w->resize(w->size() + QSize(200, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->table->width(), tableWidth);
    EXPECT_EQ(w->chartView->width(), chartWidth + 200);
    const QRect csv(w->csvButton->mapTo(w, QPoint()), w->csvButton->size());
    EXPECT_EQ(w->height() - csv.bottom() - 1, overviewlayout::kMargin);
}

// A series longer than a sheet goes on over more sheets, each with the
// column headings.
TEST(OverviewPrint, LongSeriesGoesOnOverMoreSheets)
{
    std::array<Rura, kRtabSize> rtab{};
    std::vector<int> records;
    for (int n = 0; n < 90; ++n) {
        rtab[n].Dz = 20 + 5 * n;
        rtab[n].Dw = rtab[n].Dz * 0.8;
        rtab[n].k = 0.01;
        rtab[n].Nrkat = QStringLiteral("R%1").arg(n + 1);
        records.push_back(n);
    }
    OverviewInputs in;
    in.L = 100;
    in.Q = 5;
    in.hmax = 2;
    const korvena::Overview overview = MakeOverview(rtab, records, in, u'.');
    RecordingPrinterDevice device;
    PrintOverview(device, rtab, {QStringLiteral("k.dat"), QStringLiteral("S"), in, QStringLiteral("dziś")}, overview,
                  u'.');
    const auto pages = device.of(Kind::NewPage).size() + 1;
    EXPECT_GE(pages, 2U);
    int headings = 0;
    int rows = 0;
    for (const RecordedOperation &op : device.of(Kind::Text)) {
        headings += op.text == QString::fromUtf16(t::kColumns[3]);
        rows += op.text.startsWith(u'R') && op.text.mid(1).toInt() > 0;
    }
    EXPECT_EQ(headings, static_cast<int>(pages));
    EXPECT_EQ(rows, 90);
    // Nothing is drawn below the sheet's printable area.
    for (const RecordedOperation &op : device.of(Kind::Text))
        EXPECT_LT(op.y2, device.printableHeight()) << op.text.toStdString();
}

// A series name of any length is laid out cut, in the chart's title and in
// the print's header alike.
TEST(SeriesOverviewLongName, ChartAndPrintShowTheNameCut)
{
    const QString name = QStringLiteral("SDR ") + QString(1000, u'a');
    AppWindows o("\"RURTYP\",\"" + name.toLatin1() + "\"\r\n20,1.9,0.01,\"A\"\r\n\"END\"\r\n");
    o.show();
    ui(*o.Form1).E_Q->setText(QStringLiteral("1"));
    ShowSeriesOverview(*o.Form1);
    SeriesOverviewWindow *w = FindSeriesOverview(*o.Form1);
    ASSERT_NE(w, nullptr);
    const QString shown = Excerpt(QStringLiteral("PE   - ") + name);
    ASSERT_NE(w->chart(), nullptr);
    EXPECT_EQ(w->chart()->title(), t::kChartTitle.arg(shown, QStringLiteral("10")));

    // The cut name finds no records, so the table is empty and its print
    // button disabled: the print is asked for directly.
    RecordingPrinterDevice device;
    o.printers.device = [&device] { return std::make_unique<ForwardingDevice>(device); };
    w->print();
    QStringList drawn;
    for (const RecordedOperation &op : device.of(Kind::Text))
        drawn << op.text;
    EXPECT_TRUE(drawn.contains(t::kPrintSeries.arg(shown)));
}

TEST_F(SeriesOverview, NomogramFiles)
{
    for (const char *suffix : {"png", "svg", "pdf"}) {
        const QString path = o.path(QStringLiteral("nomogram.") + QLatin1String(suffix));
        o.files.answers.push_back(path);
        QPushButton *button = QLatin1String(suffix) == QLatin1String("png") ? w->pngButton
            : QLatin1String(suffix) == QLatin1String("svg")                 ? w->svgButton
                                                                            : w->chartPdfButton;
        AppWindows::click(button);
        EXPECT_TRUE(QFile::exists(path)) << suffix;
    }
    EXPECT_TRUE(o.boxes.shown.empty());
    const QImage png(o.path(QStringLiteral("nomogram.png")));
    EXPECT_EQ(png.size(), kNomogramExportSize);

    QFile svg(o.path(QStringLiteral("nomogram.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList labels;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            labels << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The pipes' labels and the axes' titles are there as text.
    for (const QString &label : {QStringLiteral("32"), QStringLiteral("40"), t::kAxisFlow, t::kAxisLoss})
        EXPECT_TRUE(labels.contains(label)) << label.toStdString();

    QFile pdf(o.path(QStringLiteral("nomogram.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The table's PDF, through the same print.
    const QString tablePdf = o.path(QStringLiteral("przeglad.pdf"));
    o.files.answers.push_back(tablePdf);
    AppWindows::click(w->pdfButton);
    QFile table(tablePdf);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.read(5) == "%PDF-");
    // To be looked at (as the print tests keep theirs).
    if (!qEnvironmentVariableIsEmpty("KORVENA_KEEP_PRINTS")) {
        QFile::remove(QStringLiteral(KORVENA_BINARY_DIR "/overview-print.pdf"));
        QFile::copy(tablePdf, QStringLiteral(KORVENA_BINARY_DIR "/overview-print.pdf"));
    }
}

}  // namespace
}  // namespace korvena::test
