// The series overview window: every pipe of a series at the main window's
// inputs (or its own), with the nomogram beside the table.
#pragma once

#include "app/desktopservices.h"
#include "app/sharedstate.h"
#include "core/print/overviewprint.h"
#include "core/sizing/overview.h"

#include <QRect>
#include <QWidget>
#include <optional>

QT_BEGIN_NAMESPACE
class QChart;
class QKeyEvent;
class QLayout;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
QT_END_NAMESPACE

namespace korvena {

class TForm1;

/// The overview's frame: the margin its layout keeps inside the window's
/// edges, in which nothing but the window's background lies.
namespace overviewlayout {
inline constexpr int kMargin = 8;
/// The size it asks for where the screen has room for it; a smaller screen's
/// available area bounds it.
inline constexpr QSize kPreferred{1240, 760};
}  // namespace overviewlayout

class SeriesOverviewWindow : public QWidget {
public:
    /// `shared` (the catalogue) and `platform` outlive the window.
    SeriesOverviewWindow(SharedState &shared, DesktopServices &platform, QWidget *parent = nullptr);
    ~SeriesOverviewWindow() override;

    /// Takes the series list, the selected series and the L, Q and hm texts.
    void takeInputs(const QStringList &seriesEntries, int selectedSeries, const QString &length, const QString &flow,
                    const QString &lossLimit);
    /// The catalogue file the print's header names.
    void setCatalogueFile(const QString &path) { m_catalogueFile = path; }

    /// Recomputes from the fields: table, nomogram and the lines below.
    void recalculate();

    // What the window shows, for its tests.
    const Overview &overview() const { return m_overview; }
    const Nomogram &nomogram() const { return m_nomogram; }
    std::optional<OverviewInputs> inputs() const { return m_inputs; }
    int selectedRow() const;
    QChart *chart() const;

    // What the buttons do
    void exportCsv();
    void print();
    void savePdf();
    void saveChart(const QString &suffix);

    // Controls
    QComboBox *seriesBox = nullptr;
    QLineEdit *lengthField = nullptr;
    QLineEdit *flowField = nullptr;
    QLineEdit *lossLimitField = nullptr;
    QLineEdit *temperatureField = nullptr;
    QLineEdit *bandMinField = nullptr;
    QLineEdit *bandMaxField = nullptr;
    QLabel *waterLabel = nullptr;
    /// The table and the nomogram side by side, sharing the width.
    QSplitter *splitter = nullptr;
    QTableWidget *table = nullptr;
    QChartView *chartView = nullptr;
    QLabel *smallestLabel = nullptr;
    QLabel *noteLabel = nullptr;
    QLabel *hoverLabel = nullptr;
    QPushButton *csvButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *pngButton = nullptr;
    QPushButton *svgButton = nullptr;
    QPushButton *chartPdfButton = nullptr;

    /// Takes the main window's inputs again once the events now queued are
    /// handled: a run of changes there (a scroll bar stepping) costs one
    /// recalculation here.
    void followMainWindow(TForm1 &form);

    /// The width the table needs to show every column without scrolling.
    int tableFullWidth() const;
    /// Sizes the window within the available area of its screen, gives the
    /// table the width of its columns and centres the window.
    void fitToScreen();
    /// Widens the table, at the nomogram's cost, when its numbers have grown
    /// wider than its share of the window.
    void keepColumnsInSight();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWindow();
    QLayout *buildFields();
    QLayout *buildButtons();
    void updateButtons();
    void describeChart();
    std::optional<OverviewInputs> readFields(QString &error) const;
    void fillTable();
    void rebuildChart();
    void selectionChanged();
    OverviewReport report() const;
    std::vector<int> seriesRecords() const;
    QString seriesTitle() const;

    SharedState &shared;
    DesktopServices &platform;
    QString m_catalogueFile;
    QString m_lastPath;
    std::optional<OverviewInputs> m_inputs;
    Overview m_overview;
    Nomogram m_nomogram;
    bool m_filling = false;
    bool m_followPending = false;
};

/// Opens the overview of `form` (or raises the one already open) with the
/// main window's series, L, Q and hm.
void ShowSeriesOverview(TForm1 &form);

/// Opens the overview of `form` (or raises the one already open) at the
/// series `series` (a name as a project gives it), with the flow [l/s], the
/// length [m] and the water temperature [deg C] given; the loss limit stays
/// the main window's.
void ShowSeriesOverviewFor(TForm1 &form, const QString &series, double flow, double length, double temperature);

/// The overview `form` has opened, or nullptr.
SeriesOverviewWindow *FindSeriesOverview(TForm1 &form);

/// Gives an open overview the main window's series list, inputs and
/// catalogue file again, after another catalogue was opened; nothing when
/// none is open.
void RefreshSeriesOverview(TForm1 &form);

/// The main window's series, L, Q or hm changed: an open overview takes
/// them (keeping its own temperature and band); nothing when none is open.
void FollowMainWindow(TForm1 &form);

}  // namespace korvena
