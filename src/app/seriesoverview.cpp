// The series overview window: its fields, the table, the nomogram, the
// exports and the print; and how the main window opens it.
#include "app/seriesoverview.h"

#include "app/cis2001.h"
#include "app/controls.h"
#include "app/controls/accessiblecombobox.h"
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
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvena {
namespace {

namespace t = texts::overview;
namespace lay = overviewlayout;

/// The window's object name among the main window's children.
const QString kObjectName = QStringLiteral("SeriesOverviewWindow");

// Row colours used by fillTable: the chosen row gets this background and a bold font, and a row
// that is valid but outside the band gets the two greys. kErrorText colours noteLabel while the
// fields cannot be read.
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
    // Only the copy shortcut with a current row is handled here; every other key, and Ctrl+C with
    // no current row, goes to the standard table handling.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy) && currentRow() >= 0) {
            QStringList cells;
            for (int c = 0; c < columnCount(); ++c)
                cells << (item(currentRow(), c) ? item(currentRow(), c)->text() : QString());
            // A missing item still takes its place as an empty cell, so columns stay aligned; for
            // example "a", none, "c" gives "a\t\tc", with no trailing newline.
            QGuiApplication::clipboard()->setText(cells.join(u'\t'));
            // The event is accepted and the method returns, so the base class does not also handle
            // the copy.
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

/// A field as wide as `characters` digits, named after its label for screen
/// readers; the label's mnemonic moves the focus into it.
QLineEdit *Field(QWidget *parent, int characters)
{
    auto *field = new QLineEdit(parent);
    const QFontMetrics metrics(field->font());
    // The width of `characters` zeros plus two average characters of padding; for example, 7 gives
    // room for "0000000" and a little more.
    field->setMinimumWidth(metrics.horizontalAdvance(QString(characters, u'0')) + 2 * metrics.averageCharWidth());
    // Minimum and maximum are equal, so the layout never stretches or squeezes the field.
    field->setMaximumWidth(field->minimumWidth());
    return field;
}

/// The label of `field` in `row`, followed by the field.
void AddLabelled(QHBoxLayout *row, const QString &caption, QWidget *field, const QString &name)
{
    // The label gets the field's parent, so it is owned and deleted along with the field's window.
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    // The accessible name is passed in separately from the caption, so it can differ from what the
    // label shows, as it does for the band fields.
    field->setAccessibleName(name);
    row->addWidget(label);
    row->addWidget(field);
}

/// The label's caption as a screen reader says it: without its mnemonic mark.
QString Spoken(const QString &caption)
{
    // Works on a copy and removes every '&'; for example "&Length" becomes "Length".
    return QString(caption).remove(u'&');
}

}  // namespace

// The catalogue file is copied once here; later changes come through setCatalogueFile.
SeriesOverviewWindow::SeriesOverviewWindow(SharedState &shared, DesktopServices &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), shared(shared), platform(platform), m_catalogueFile(shared.catalogueFile)
{
    buildWindow();
}

SeriesOverviewWindow::~SeriesOverviewWindow() = default;

void SeriesOverviewWindow::buildWindow()
{
    // FindSeriesOverview looks the window up by this name, so it must stay kObjectName.
    setObjectName(kObjectName);
    setWindowTitle(t::kTitle);
    // The main window's navy and its classic font are not passed on.
    setPalette(QApplication::palette());
    // Without auto-fill the application palette's background would not be painted behind the
    // children.
    setAutoFillBackground(true);
    setFont(QApplication::font());

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(lay::kMargin, lay::kMargin, lay::kMargin, lay::kMargin);
    outer->addLayout(buildFields());

    table = new OverviewTable(this);
    table->setAccessibleName(t::kTableName);
    // The column count comes from the heading list, so the headings and the columns stay the same
    // length.
    table->setColumnCount(static_cast<int>(std::size(t::kColumns)));
    QStringList headings;
    for (const char16_t *c : t::kColumns)
        headings << QString::fromUtf16(c);
    table->setHorizontalHeaderLabels(headings);
    // The table is read-only with whole-row, single selection, so selectedRow's first selected row
    // is the only one.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFrameStyle(QFrame::Box | QFrame::Plain);
    table->setLineWidth(1);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Columns fit their contents; tableFullWidth and keepColumnsInSight read the header length
    // this produces.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *chartSide = new QWidget(this);
    auto *chartColumn = new QVBoxLayout(chartSide);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartView = new QChartView(chartSide);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setAccessibleName(t::kChartName);
    // This minimum width is the nomogram's least share in keepColumnsInSight and fitToScreen.
    chartView->setMinimumSize(320, 240);
    // Filled by the chart's hover callback set in rebuildChart.
    hoverLabel = new QLabel(chartSide);
    chartColumn->addWidget(chartView, 1);
    chartColumn->addWidget(hoverLabel);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(table);
    splitter->addWidget(chartSide);
    // With these stretch factors the table keeps its width when the window grows and the nomogram
    // takes the extra; neither pane can be collapsed away.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter, 1);

    smallestLabel = new QLabel(this);
    QFont bold = smallestLabel->font();
    bold.setBold(true);
    smallestLabel->setFont(bold);
    noteLabel = new QLabel(this);
    noteLabel->setWordWrap(true);
    outer->addWidget(smallestLabel);
    outer->addWidget(noteLabel);
    outer->addLayout(buildButtons());

    SetTabChain({seriesBox, lengthField, flowField, lossLimitField, temperatureField, bandMinField, bandMaxField, table,
                 chartView, csvButton, printButton, pdfButton, pngButton, svgButton, chartPdfButton});

    // The defaults are written before any signal is connected, so they trigger no recalculation.
    temperatureField->setText(FormatGeneral(kReferenceTemperature, DecimalSeparator()));
    const VelocityBand band;
    bandMinField->setText(FormatGeneral(band.min, DecimalSeparator()));
    bandMaxField->setText(FormatGeneral(band.max, DecimalSeparator()));
    // Both overview and inputs are still empty at this point, so every button starts disabled.
    updateButtons();

    MessageBoxes &boxes = platform.boxes;
    // One wrapped slot serves all six fields and the series box: any edit recomputes everything.
    const auto recalc = GuardedSlot(boxes, [this] { recalculate(); });
    for (QLineEdit *f : {lengthField, flowField, lossLimitField, temperatureField, bandMinField, bandMaxField})
        connect(f, &QLineEdit::textChanged, this, recalc);
    connect(seriesBox, &QComboBox::currentIndexChanged, this, recalc);
    // A change of selection only moves the operating point and the bold line; it does not
    // recompute the table.
    connect(table, &QTableWidget::itemSelectionChanged, this, GuardedSlot(boxes, [this] { selectionChanged(); }));
    connect(csvButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { exportCsv(); }));
    connect(printButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { print(); }));
    connect(pdfButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { savePdf(); }));
    connect(pngButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { saveChart(QStringLiteral("png")); }));
    connect(svgButton, &QPushButton::clicked, this, GuardedSlot(boxes, [this] { saveChart(QStringLiteral("svg")); }));
    connect(chartPdfButton, &QPushButton::clicked, this,
            GuardedSlot(boxes, [this] { saveChart(QStringLiteral("pdf")); }));
}

QLayout *SeriesOverviewWindow::buildFields()
{
    InstallAccessibleComboBoxes();
    seriesBox = new QComboBox(this);
    seriesBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    seriesBox->setMinimumContentsLength(24);
    // Seven digits for the length, flow and loss-limit fields; four for the temperature and the
    // band fields.
    lengthField = Field(this, 7);
    flowField = Field(this, 7);
    lossLimitField = Field(this, 7);
    temperatureField = Field(this, 4);
    bandMinField = Field(this, 4);
    bandMaxField = Field(this, 4);
    waterLabel = new QLabel(this);

    auto *first = new QHBoxLayout;
    AddLabelled(first, t::kSeriesLabel, seriesBox, Spoken(t::kSeriesLabel));
    // Index 1 is the series box, after its label at 0, so the box takes the row's spare width.
    first->setStretch(1, 1);
    first->addSpacing(lay::kMargin);
    AddLabelled(first, t::kLengthLabel, lengthField, Spoken(t::kLengthLabel));
    AddLabelled(first, t::kFlowLabel, flowField, Spoken(t::kFlowLabel));
    AddLabelled(first, t::kLossLimitLabel, lossLimitField, Spoken(t::kLossLimitLabel));
    auto *second = new QHBoxLayout;
    AddLabelled(second, t::kTemperatureLabel, temperatureField, Spoken(t::kTemperatureLabel));
    second->addSpacing(lay::kMargin);
    // The band's single label names the minimum field; the maximum field follows without a label
    // and gets its own accessible name.
    AddLabelled(second, t::kBandLabel, bandMinField, t::kBandMinName);
    bandMaxField->setAccessibleName(t::kBandMaxName);
    second->addWidget(bandMaxField);
    second->addSpacing(lay::kMargin);
    second->addWidget(waterLabel, 1);
    auto *fields = new QVBoxLayout;
    fields->addLayout(first);
    fields->addLayout(second);
    return fields;
}

QLayout *SeriesOverviewWindow::buildButtons()
{
    const auto button = [this](const QString &text) { return new QPushButton(text, this); };
    csvButton = button(t::kExportCsv);
    printButton = button(t::kPrint);
    pdfButton = button(t::kSavePdf);
    pngButton = button(t::kChartPng);
    svgButton = button(t::kChartSvg);
    chartPdfButton = button(t::kChartPdf);
    auto *row = new QHBoxLayout;
    for (QPushButton *b : {csvButton, printButton, pdfButton})
        row->addWidget(b);
    row->addStretch(1);
    for (QPushButton *b : {pngButton, svgButton, chartPdfButton})
        row->addWidget(b);
    // Without a window manager's frame the corner still resizes the window.
    row->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    return row;
}

void SeriesOverviewWindow::updateButtons()
{
    // Nothing to export or print without a row; no chart to save without inputs.
    const bool rows = !m_overview.rows.empty();
    for (QPushButton *b : {csvButton, printButton, pdfButton})
        b->setEnabled(rows);
    for (QPushButton *b : {pngButton, svgButton, chartPdfButton})
        b->setEnabled(m_inputs.has_value());
}

void SeriesOverviewWindow::describeChart()
{
    // Without inputs the chart is empty, so it has no description.
    if (!m_inputs) {
        chartView->setAccessibleDescription(QString());
        return;
    }
    const int selected = selectedRow();
    // The selection is bounds-checked against the rows, because the table can briefly disagree
    // with m_overview; out of range falls back to the no-pipe text.
    const QString pipe = selected >= 0 && selected < static_cast<int>(m_overview.rows.size())
        ? t::kChartPipe.arg(m_overview.rows[static_cast<size_t>(selected)].texts.E_Sred,
                            m_overview.rows[static_cast<size_t>(selected)].texts.E_Nrkat)
        : t::kChartNoPipe;
    chartView->setAccessibleDescription(
        t::kChartDescription.arg(seriesTitle(), FormatGeneral(m_inputs->Q, DecimalSeparator()), pipe));
}

int SeriesOverviewWindow::tableFullWidth() const
{
    // A hidden vertical header takes no width.
    const int rowNumbers = table->verticalHeader()->isHidden() ? 0 : table->verticalHeader()->sizeHint().width();
    // Room for the vertical scroll bar is kept: a longer series must not
    // push the last column out of sight.
    return 2 * table->frameWidth() + rowNumbers + table->horizontalHeader()->length() +
        table->verticalScrollBar()->sizeHint().width();
}

void SeriesOverviewWindow::keepColumnsInSight()
{
    // The sections are resized first, so the header length reflects the numbers just filled in.
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    const QList<int> sizes = splitter->sizes();
    // The splitter holds exactly the table and the chart side; with any other count nothing is
    // changed.
    if (sizes.size() != 2)
        return;
    // Wider numbers than before: the nomogram gives way, down to its least.
    const int total = sizes[0] + sizes[1];
    // For example, panes of 500 and 700 with a minimum chart width of 320 and a full table width
    // of 620 give min(620, 880) = 620, and then sizes {620, 580}. The table only ever grows here;
    // it is never narrowed.
    const int tableWidth = std::min(tableFullWidth(), total - chartView->minimumWidth());
    if (tableWidth > sizes[0])
        splitter->setSizes({tableWidth, total - tableWidth});
}

void SeriesOverviewWindow::fitToScreen()
{
    // Before the first showing the window may have no screen; the primary one is used instead, and
    // with none at all the area is the preferred size.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), lay::kPreferred);
    // A window manager's frame is not known before the first showing: room
    // is left for a title bar and borders.
    const QSize frame(16, 40);
    // The room never falls below the minimum size hint, even on a screen smaller than the window's
    // least size.
    const QSize room = (area.size() - frame).expandedTo(minimumSizeHint());
    // For example, with an available area of 1366×728 the room is 1350×688, so the preferred
    // 1240×760 becomes 1240×688.
    resize(lay::kPreferred.expandedTo(minimumSizeHint()).boundedTo(room));
    // The table as wide as its columns, the nomogram the rest.
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // Inside the layout's margins; the handle width is taken off both panes' total below.
    const int total = width() - 2 * lay::kMargin;
    // The table gets its full width unless that would push the nomogram below its minimum width.
    const int tableWidth = std::min(tableFullWidth(), total - splitter->handleWidth() - chartView->minimumWidth());
    splitter->setSizes({tableWidth, total - splitter->handleWidth() - tableWidth});
    CentreOnScreen(*this);
    // Never above or left of the available area, where the title bar would be lost.
    move(std::max(x(), area.left()), std::max(y(), area.top()));
}

void SeriesOverviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys that CloseOnEscape does not handle go on to the standard handling.
    if (!CloseOnEscape(*this, event))
        QWidget::keyPressEvent(event);
}

void SeriesOverviewWindow::takeInputs(const QStringList &seriesEntries, int selectedSeries, const QString &length,
                                      const QString &flow, const QString &lossLimit)
{
    // While m_filling is set, each clear, addItems and setText below returns early from
    // recalculate. This leaves exactly one recalculation, at the end, with every field already in
    // place.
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
    // A loss limit that is blank or only whitespace is passed as none; every other text, good or
    // bad, goes to ParseOverviewInputs.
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
    // The records are looked up again by the entry's series name on each recalculation, so they
    // follow the current catalogue.
    const QString name = SeriesNameFromEntry(seriesBox->currentText());
    return FindSeries(shared.rtab, shared.rtab_max, name, DecimalSeparator()).records;
}

QString SeriesOverviewWindow::seriesTitle() const
{
    const QString entry = seriesBox->currentText();
    // Only one trailing space is dropped; for example "PE 100 " becomes "PE 100".
    return entry.endsWith(u' ') ? entry.chopped(1) : entry;
}

void SeriesOverviewWindow::recalculate()
{
    if (m_filling)
        return;
    QString error;
    m_inputs = readFields(error);
    // An empty series list replaces any parse error, even when the fields themselves parsed.
    if (seriesBox->count() == 0)
        error = t::kNoSeries;
    if (!error.isEmpty()) {
        // On error, everything is cleared together: the table ends with zero rows, the chart
        // becomes empty, and the buttons are disabled.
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
        updateButtons();
        describeChart();
        return;
    }
    const QChar separator = DecimalSeparator();
    // The order matters. The table is filled first, because fillTable selects the chosen row, and
    // MakeNomogram then reads that selection through selectedRow.
    m_overview = MakeOverview(shared.rtab, seriesRecords(), *m_inputs, separator);
    fillTable();
    // Runs after fillTable, so the column widths reflect the new numbers.
    keepColumnsInSight();
    m_nomogram = MakeNomogram(shared.rtab, m_overview, *m_inputs, selectedRow(), separator);
    rebuildChart();
    smallestLabel->setText(
        LinesUnderTable(shared.rtab, m_overview, m_inputs->hmax.has_value(), m_inputs->temperature, separator)
            .join(u'\n'));
    // The reference note is shown only when the parsed temperature equals kReferenceTemperature
    // exactly, as in the default text.
    const bool reference = m_inputs->temperature == kReferenceTemperature;
    // The viscosity is shown scaled by 1e6.
    waterLabel->setText(t::kWater.arg(FormatGeneral(m_inputs->temperature, separator),
                                      FormatFixed(m_overview.viscosity * 1e6, 4, 3, separator),
                                      reference ? t::kWaterReference : QString()));
    // Puts back the window's palette, undoing the red from an earlier error.
    noteLabel->setPalette(palette());
    noteLabel->setText(t::kLegend);
    updateButtons();
    describeChart();
}

void SeriesOverviewWindow::fillTable()
{
    // While m_filling is set, the selection changes caused by clearContents and setCurrentCell
    // return early from selectionChanged, which would otherwise use the nomogram from before.
    m_filling = true;
    table->clearContents();
    table->setRowCount(static_cast<int>(m_overview.rows.size()));
    // The cells include the loss-limit figures only when a limit was given.
    const bool withLimit = m_inputs && m_inputs->hmax.has_value();
    for (size_t n = 0; n < m_overview.rows.size(); ++n) {
        const OverviewRow &row = m_overview.rows[n];
        const QStringList cells =
            OverviewCells(shared.rtab[static_cast<size_t>(row.record)], row, withLimit, DecimalSeparator());
        const bool chosen = static_cast<int>(n) == m_overview.chosen;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Column 1 is left-aligned; all the others are right-aligned.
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
    // With no chosen row nothing is selected, and selectedRow then gives -1.
    if (m_overview.chosen >= 0)
        table->setCurrentCell(m_overview.chosen, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_filling = false;
}

int SeriesOverviewWindow::selectedRow() const
{
    // Without a selection model this counts as no selection, and gives -1.
    const auto rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

QChart *SeriesOverviewWindow::chart() const
{
    return chartView->chart();
}

void SeriesOverviewWindow::rebuildChart()
{
    // The old chart is kept until the view shows a new one, then deleted.
    QChart *old = chartView->chart();
    if (!m_inputs) {
        // With no inputs an empty chart is shown; selectionChanged would return early anyway.
        chartView->setChart(new QChart);
        delete old;
        return;
    }
    NomogramCallbacks callbacks;
    // A hover outside the rows, or -1, clears the label.
    callbacks.hovered = [this](int row) {
        if (row < 0 || row >= static_cast<int>(m_overview.rows.size())) {
            hoverLabel->clear();
            return;
        }
        const OverviewRow &r = m_overview.rows[static_cast<size_t>(row)];
        hoverLabel->setText(t::kPipeHover.arg(r.texts.E_Sred, r.texts.E_Nrkat));
    };
    // A click only selects the table row. The selection signal then runs selectionChanged, which
    // moves the operating point and bolds the line.
    callbacks.clicked = [this](int row) {
        if (row >= 0 && row < table->rowCount())
            table->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // The view owns the chart it shows; the one it showed is the window's to delete.
    chartView->setChart(MakeNomogramChart(m_nomogram, ChartTitle(report(), DecimalSeparator()), callbacks).release());
    delete old;
    // Puts the current selection's operating point and line widths on the new chart.
    selectionChanged();
}

void SeriesOverviewWindow::selectionChanged()
{
    // Skipped during fillTable and when there are no inputs, because the nomogram is not current
    // then.
    if (m_filling || !m_inputs)
        return;
    const int selected = selectedRow();
    // The operating point follows the selected pipe; its line is drawn bold.
    m_nomogram.operatingPoint = OperatingPoint(m_overview, *m_inputs, selected);
    m_nomogram.operatingRow = OperatingRow(m_overview, selected);
    QChart *c = chart();
    ShowOperatingPoint(*c, m_nomogram);
    for (const NomogramLine &line : m_nomogram.pipes) {
        if (QLineSeries *s = PipeSeries(*c, line.row)) {
            QPen pen = s->pen();
            pen.setWidthF(line.row == selected ? 3.5 : 1.6);
            s->setPen(pen);
        }
    }
    describeChart();
}

OverviewReport SeriesOverviewWindow::report() const
{
    // Each call stamps the current local time; with no inputs, default OverviewInputs are used.
    return {m_catalogueFile, seriesTitle(), m_inputs.value_or(OverviewInputs{}),
            QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm"))};
}

void SeriesOverviewWindow::exportCsv()
{
    if (!m_inputs)
        return;
    // Every save dialog shares m_lastPath.
    const auto path = AskForSavePath(platform.files, m_lastPath, t::kSaveCsvTitle, QStringLiteral("csv"), this);
    if (!path)
        return;
    // Only a failed write shows a box; cancelling the dialog returns quietly.
    if (const Status saved = WriteUserFile(*path, OverviewCsvBytes(shared.rtab, m_overview, DecimalSeparator()));
        !saved)
        platform.boxes.show({BoxKind::Error, saved.error(), {}});
}

void SeriesOverviewWindow::print()
{
    if (!m_inputs)
        return;
    // No device means the printer choice was cancelled.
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
    // The report is taken once, so the PDF's header carries one time stamp.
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
    // The suffix is both the dialog title's argument and the file extension: png, svg or pdf.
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
    // The catalogue file is set before takeInputs recalculates, so later reports name it.
    window.setCatalogueFile(form.catalogueFile());
    window.takeInputs(in.series, in.selectedSeries, in.length, in.flow, in.lossLimit);
}

}  // namespace

void SeriesOverviewWindow::followMainWindow(TForm1 &form)
{
    // At most one follow is queued at a time; further calls before it runs add nothing.
    if (m_followPending)
        return;
    m_followPending = true;
    // The queued call runs once the events now pending are handled and reads the form's inputs as
    // they stand then. It holds `form` by reference, and the window is the form's child.
    QMetaObject::invokeMethod(this,
                              GuardedSlot(platform.boxes,
                                          [this, &form] {
                                              m_followPending = false;
                                              takeMainWindowInputs(form, *this);
                                          }),
                              Qt::QueuedConnection);
}

void RefreshSeriesOverview(TForm1 &form)
{
    // Does nothing when no overview has been opened.
    if (SeriesOverviewWindow *window = FindSeriesOverview(form))
        takeMainWindowInputs(form, *window);
}

void FollowMainWindow(TForm1 &form)
{
    // A closed overview takes the inputs when it is opened again.
    if (SeriesOverviewWindow *window = FindSeriesOverview(form); window && window->isVisible())
        window->followMainWindow(form);
}

void ShowSeriesOverview(TForm1 &form)
{
    SeriesOverviewWindow *window = FindSeriesOverview(form);
    const bool first = window == nullptr;
    // Created once as a direct child of the form; later calls find it and reuse it.
    if (first)
        window = new SeriesOverviewWindow(form.shared, form.platform, &form);
    takeMainWindowInputs(form, *window);
    // Only a new window is sized and centred, so a size the user has set is kept on later opens.
    if (first)
        window->fitToScreen();
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowSeriesOverviewFor(TForm1 &form, const QString &series, double flow, double length, double temperature)
{
    ShowSeriesOverview(form);
    // It cannot be null here, because ShowSeriesOverview has just created or found it.
    SeriesOverviewWindow *window = FindSeriesOverview(form);
    const TForm1::Inputs in = form.inputs();
    int entry = in.selectedSeries;
    // The last entry matching by series name or by whole text wins; with no match the main
    // window's selected series stays.
    for (qsizetype i = 0; i < in.series.size(); ++i)
        if (SeriesNameFromEntry(in.series[i]) == series || in.series[i] == series)
            entry = static_cast<int>(i);
    const QChar separator = DecimalSeparator();
    // The temperature is set first, so the final recalculation in takeInputs uses it; the band
    // fields are left as they are.
    window->temperatureField->setText(FormatGeneral(temperature, separator));
    window->takeInputs(in.series, entry, FormatGeneral(length, separator), FormatGeneral(flow, separator),
                       in.lossLimit);
}

SeriesOverviewWindow *FindSeriesOverview(TForm1 &form)
{
    // The class has no meta-object of its own: found by name, told by type.
    return dynamic_cast<SeriesOverviewWindow *>(form.findChild<QWidget *>(kObjectName, Qt::FindDirectChildrenOnly));
}

}  // namespace korvena
