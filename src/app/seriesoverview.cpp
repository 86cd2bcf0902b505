// The series overview window: its fields, the table, the nomogram, the
// exports and the print; and how the main window opens it.
#include "app/seriesoverview.h"

#include "app/cis2001.h"
#include "app/controls.h"
#include "app/texts.h"
#include "chart/nomogramchart.h"
#include "core/io/savefile.h"
#include "core/notepad/notepad.h"
#include "core/sizing/water.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/pdffile.h"
#include "platform/printerchooser.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

namespace korvena {
namespace {

namespace t = texts::overview;
namespace lay = overviewlayout;

/// The window's object name among the main window's children.
const QString kObjectName = QStringLiteral("SeriesOverviewWindow");

const QColor kChosenBackground(200, 240, 200);
const QColor kOutOfBandBackground(225, 225, 225);
const QColor kOutOfBandText(110, 110, 110);
const QColor kErrorText(200, 0, 0);

/// The table: Ctrl+C copies the whole selected row, its cells joined by
/// tabs, as a spreadsheet takes it.
class OverviewTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy) && currentRow() >= 0) {
            QStringList cells;
            for (int c = 0; c < columnCount(); ++c)
                cells << (item(currentRow(), c) ? item(currentRow(), c)->text() : QString());
            QGuiApplication::clipboard()->setText(cells.join(u'\t'));
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

QLabel *Label(QWidget *parent, const QString &text, QPoint at)
{
    auto *label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit *Field(QWidget *parent, const QRect &where)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(where);
    return field;
}

/// A label placed left of a field, on its line.
void LabelBefore(QWidget *parent, const QString &text, const QRect &field, int width)
{
    QLabel *label = Label(parent, text, {});
    label->move(field.left() - width, field.top() + (field.height() - label->height()) / 2);
}

}  // namespace

SeriesOverviewWindow::SeriesOverviewWindow(SharedState &shared, DesktopServices &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), shared(shared), platform(platform), m_catalogueFile(shared.catalogueFile)
{
    buildWindow();
}

SeriesOverviewWindow::~SeriesOverviewWindow() = default;

void SeriesOverviewWindow::buildWindow()
{
    setObjectName(kObjectName);
    setWindowTitle(t::kTitle);
    setFixedSize(lay::kWindow);
    // The main window's navy and its classic font are not passed on.
    setPalette(QApplication::palette());
    setAutoFillBackground(true);
    setFont(QApplication::font());

    seriesBox = new QComboBox(this);
    seriesBox->setGeometry(lay::kSeries);
    LabelBefore(this, t::kSeriesLabel, lay::kSeries, 90);
    lengthField = Field(this, lay::kLength);
    LabelBefore(this, t::kLengthLabel, lay::kLength, 100);
    flowField = Field(this, lay::kFlow);
    LabelBefore(this, t::kFlowLabel, lay::kFlow, 115);
    lossLimitField = Field(this, lay::kLossLimit);
    LabelBefore(this, t::kLossLimitLabel, lay::kLossLimit, 120);
    temperatureField = Field(this, lay::kTemperature);
    LabelBefore(this, t::kTemperatureLabel, lay::kTemperature, 170);
    bandMinField = Field(this, lay::kBandMin);
    bandMaxField = Field(this, lay::kBandMax);
    LabelBefore(this, t::kBandLabel, lay::kBandMin, 170);
    waterLabel = new QLabel(this);
    waterLabel->setGeometry(lay::kWater);

    temperatureField->setText(FormatGeneral(kReferenceTemperature, DecimalSeparator()));
    const VelocityBand band;
    bandMinField->setText(FormatGeneral(band.min, DecimalSeparator()));
    bandMaxField->setText(FormatGeneral(band.max, DecimalSeparator()));

    table = new OverviewTable(this);
    table->setGeometry(lay::kTable);
    table->setColumnCount(static_cast<int>(std::size(t::kColumns)));
    QStringList headings;
    for (const char16_t *c : t::kColumns)
        headings << QString::fromUtf16(c);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFrameStyle(QFrame::Box | QFrame::Plain);
    table->setLineWidth(lay::kTableFrame);
    table->horizontalHeader()->setFixedHeight(lay::kHeadingHeight);
    table->verticalHeader()->setMinimumSectionSize(lay::kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(lay::kRowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    chartView = new QChartView(this);
    chartView->setGeometry(lay::kChart);
    chartView->setRenderHint(QPainter::Antialiasing);

    smallestLabel = new QLabel(this);
    smallestLabel->setGeometry(lay::kSmallest);
    QFont bold = smallestLabel->font();
    bold.setBold(true);
    smallestLabel->setFont(bold);
    noteLabel = new QLabel(this);
    noteLabel->setGeometry(lay::kNote);
    noteLabel->setWordWrap(true);
    hoverLabel = new QLabel(this);
    hoverLabel->setGeometry(lay::kHover);

    const auto button = [this](const QString &text, int left) {
        auto *b = new QPushButton(text, this);
        b->setGeometry(QRect(QPoint(left, lay::kButtonsTop), lay::kButton));
        return b;
    };
    csvButton = button(t::kExportCsv, 10);
    printButton = button(t::kPrint, 154);
    pdfButton = button(t::kSavePdf, 298);
    pngButton = button(t::kChartPng, 720);
    svgButton = button(t::kChartSvg, 864);
    chartPdfButton = button(t::kChartPdf, 1008);

    MessageBoxes &boxes = platform.boxes;
    const auto recalc = GuardedSlot(boxes, [this] { recalculate(); });
    for (QLineEdit *f : {lengthField, flowField, lossLimitField, temperatureField, bandMinField, bandMaxField})
        connect(f, &QLineEdit::textChanged, this, recalc);
    connect(seriesBox, &QComboBox::currentIndexChanged, this, recalc);
    connect(table, &QTableWidget::itemSelectionChanged, this, GuardedSlot(boxes, [this] { selectionChanged(); }));
    connect(csvButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { exportCsv(); }));
    connect(printButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { print(); }));
    connect(pdfButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { savePdf(); }));
    connect(pngButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { saveChart(QStringLiteral("png")); }));
    connect(svgButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { saveChart(QStringLiteral("svg")); }));
    connect(chartPdfButton, &QPushButton::clicked, this,
            GuardedSlot(boxes, [this] { saveChart(QStringLiteral("pdf")); }));
}

void SeriesOverviewWindow::takeInputs(const QStringList &seriesEntries, int selectedSeries, const QString &length,
                                      const QString &flow, const QString &lossLimit)
{
    m_filling = true;
    seriesBox->clear();
    seriesBox->addItems(seriesEntries);
    seriesBox->setCurrentIndex(selectedSeries);
    lengthField->setText(length);
    flowField->setText(flow);
    lossLimitField->setText(lossLimit);
    m_filling = false;
    recalculate();
}

std::optional<OverviewInputs> SeriesOverviewWindow::readFields(QString &error) const
{
    // A blank loss limit is none: no pipe is chosen.
    const QString lossLimit = lossLimitField->text();
    const auto read =
        ParseOverviewInputs({lengthField->text(), flowField->text(),
                             lossLimit.trimmed().isEmpty() ? std::nullopt : std::optional(lossLimit),
                             temperatureField->text(), std::pair(bandMinField->text(), bandMaxField->text())});
    if (!read) {
        error = read.error();
        return std::nullopt;
    }
    return *read;
}

std::vector<int> SeriesOverviewWindow::seriesRecords() const
{
    const QString name = SeriesNameFromEntry(seriesBox->currentText());
    return FindSeries(shared.rtab, shared.rtab_max, name, DecimalSeparator()).records;
}

QString SeriesOverviewWindow::seriesTitle() const
{
    const QString entry = seriesBox->currentText();
    return entry.endsWith(u' ') ? entry.chopped(1) : entry;
}

void SeriesOverviewWindow::recalculate()
{
    if (m_filling)
        return;
    QString error;
    m_inputs = readFields(error);
    if (seriesBox->count() == 0)
        error = t::kNoSeries;
    if (!error.isEmpty()) {
        m_inputs.reset();
        m_overview = {};
        m_nomogram = {};
        fillTable();
        rebuildChart();
        smallestLabel->clear();
        waterLabel->clear();
        QPalette p = noteLabel->palette();
        p.setColor(QPalette::WindowText, kErrorText);
        noteLabel->setPalette(p);
        noteLabel->setText(error);
        return;
    }
    const QChar separator = DecimalSeparator();
    m_overview = MakeOverview(shared.rtab, seriesRecords(), *m_inputs, separator);
    fillTable();
    m_nomogram = MakeNomogram(shared.rtab, m_overview, *m_inputs, selectedRow(), separator);
    rebuildChart();
    smallestLabel->setText(
        LinesUnderTable(shared.rtab, m_overview, m_inputs->hmax.has_value(), m_inputs->temperature, separator)
            .join(u'\n'));
    const bool reference = m_inputs->temperature == kReferenceTemperature;
    waterLabel->setText(t::kWater.arg(FormatGeneral(m_inputs->temperature, separator),
                                      FormatFixed(m_overview.viscosity * 1e6, 4, 3, separator),
                                      reference ? t::kWaterReference : QString()));
    noteLabel->setPalette(palette());
    noteLabel->setText(t::kLegend);
}

void SeriesOverviewWindow::fillTable()
{
    m_filling = true;
    table->clearContents();
    table->setRowCount(static_cast<int>(m_overview.rows.size()));
    const bool withLimit = m_inputs && m_inputs->hmax.has_value();
    for (size_t n = 0; n < m_overview.rows.size(); ++n) {
        const OverviewRow &row = m_overview.rows[n];
        const QStringList cells =
            OverviewCells(shared.rtab[static_cast<size_t>(row.record)], row, withLimit, DecimalSeparator());
        const bool chosen = static_cast<int>(n) == m_overview.chosen;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (chosen) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setBackground(kChosenBackground);
            } else if (row.valid && !row.inBand) {
                item->setBackground(kOutOfBandBackground);
                item->setForeground(kOutOfBandText);
            }
            table->setItem(static_cast<int>(n), static_cast<int>(c), item);
        }
    }
    if (m_overview.chosen >= 0)
        table->setCurrentCell(m_overview.chosen, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_filling = false;
}

int SeriesOverviewWindow::selectedRow() const
{
    const auto rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

QChart *SeriesOverviewWindow::chart() const
{
    return chartView->chart();
}

void SeriesOverviewWindow::rebuildChart()
{
    QChart *old = chartView->chart();
    if (!m_inputs) {
        chartView->setChart(new QChart);
        delete old;
        return;
    }
    NomogramCallbacks callbacks;
    callbacks.hovered = [this](int row) {
        if (row < 0 || row >= static_cast<int>(m_overview.rows.size())) {
            hoverLabel->clear();
            return;
        }
        const OverviewRow &r = m_overview.rows[static_cast<size_t>(row)];
        hoverLabel->setText(t::kPipeHover.arg(r.texts.E_Sred, r.texts.E_Nrkat));
    };
    callbacks.clicked = [this](int row) {
        if (row >= 0 && row < table->rowCount())
            table->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // The view owns the chart it shows; the one it showed is the window's to delete.
    chartView->setChart(MakeNomogramChart(m_nomogram, ChartTitle(report(), DecimalSeparator()), callbacks).release());
    delete old;
    selectionChanged();
}

void SeriesOverviewWindow::selectionChanged()
{
    if (m_filling || !m_inputs)
        return;
    const int selected = selectedRow();
    // The operating point follows the selected pipe; its line is drawn bold.
    m_nomogram.operatingPoint = OperatingPoint(m_overview, *m_inputs, selected);
    QChart *c = chart();
    for (QAbstractSeries *s : c->series()) {
        if (auto *point = qobject_cast<QScatterSeries *>(s)) {
            point->clear();
            if (m_nomogram.operatingPoint)
                point->append(*m_nomogram.operatingPoint);
        }
    }
    for (const NomogramLine &line : m_nomogram.pipes) {
        if (QLineSeries *s = PipeSeries(*c, line.row)) {
            QPen pen = s->pen();
            pen.setWidthF(line.row == selected ? 3.5 : 1.6);
            s->setPen(pen);
        }
    }
}

OverviewReport SeriesOverviewWindow::report() const
{
    return {m_catalogueFile, seriesTitle(), m_inputs.value_or(OverviewInputs{}),
            QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm"))};
}

void SeriesOverviewWindow::exportCsv()
{
    if (!m_inputs)
        return;
    const auto path = AskForSavePath(platform.files, m_lastPath, t::kSaveCsvTitle, QStringLiteral("csv"), this);
    if (!path)
        return;
    if (const Status saved = WriteUserFile(*path, OverviewCsvBytes(shared.rtab, m_overview, DecimalSeparator()));
        !saved)
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
}

void SeriesOverviewWindow::print()
{
    if (!m_inputs)
        return;
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    PrintOverview(*device, shared.rtab, report(), m_overview, DecimalSeparator());
}

void SeriesOverviewWindow::savePdf()
{
    if (!m_inputs)
        return;
    const auto path = AskForSavePath(platform.files, m_lastPath, t::kSavePdfTitle, QStringLiteral("pdf"), this);
    if (!path)
        return;
    const OverviewReport r = report();
    const Status saved = SavePrintAsPdf(
        *path, [&](PrinterDevice &device) { PrintOverview(device, shared.rtab, r, m_overview, DecimalSeparator()); });
    if (!saved)
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
}

void SeriesOverviewWindow::saveChart(const QString &suffix)
{
    if (!m_inputs)
        return;
    const auto path = AskForSavePath(platform.files, m_lastPath, t::kSaveChartTitle.arg(suffix), suffix, this);
    if (!path)
        return;
    if (const Status saved = SaveNomogram(m_nomogram, ChartTitle(report(), DecimalSeparator()), *path); !saved)
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
}

namespace {

void takeMainWindowInputs(TForm1 &form, SeriesOverviewWindow &window)
{
    const TForm1::Inputs in = form.inputs();
    window.setCatalogueFile(form.catalogueFile());
    window.takeInputs(in.series, in.selectedSeries, in.length, in.flow, in.lossLimit);
}

}  // namespace

void RefreshSeriesOverview(TForm1 &form)
{
    if (SeriesOverviewWindow *window = FindSeriesOverview(form))
        takeMainWindowInputs(form, *window);
}

void ShowSeriesOverview(TForm1 &form)
{
    SeriesOverviewWindow *window = FindSeriesOverview(form);
    const bool first = window == nullptr;
    if (first)
        window = new SeriesOverviewWindow(form.shared, form.platform, &form);
    takeMainWindowInputs(form, *window);
    if (first) {
        // Centred on the screen, as the main window is.
        CentreOnScreen(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

SeriesOverviewWindow *FindSeriesOverview(TForm1 &form)
{
    // The class has no meta-object of its own: found by name, told by type.
    return dynamic_cast<SeriesOverviewWindow *>(form.findChild<QWidget *>(kObjectName, Qt::FindDirectChildrenOnly));
}

}  // namespace korvena
