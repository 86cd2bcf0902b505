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
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
QT_END_NAMESPACE

namespace korvena {

class TForm1;

/// Where the overview's controls stand in its client area (fixed size, as
/// the main window's are).
namespace overviewlayout {
inline constexpr QSize kWindow{1240, 760};
inline constexpr QRect kSeries{100, 10, 330, 24};
inline constexpr QRect kLength{540, 10, 80, 24};
inline constexpr QRect kFlow{750, 10, 80, 24};
inline constexpr QRect kLossLimit{960, 10, 80, 24};
inline constexpr QRect kTemperature{180, 44, 60, 24};
inline constexpr QRect kBandMin{430, 44, 60, 24};
inline constexpr QRect kBandMax{500, 44, 60, 24};
inline constexpr QRect kWater{580, 44, 650, 24};
inline constexpr QRect kTable{10, 80, 700, 560};
/// The table's heading and row heights; its frame is one pixel wide.
inline constexpr int kHeadingHeight = 26;
inline constexpr int kRowHeight = 22;
inline constexpr int kTableFrame = 1;
inline constexpr QRect kChart{720, 80, 510, 536};
inline constexpr QRect kSmallest{10, 646, 1220, 22};
inline constexpr QRect kNote{10, 670, 1220, 34};
inline constexpr QRect kHover{720, 618, 510, 22};
inline constexpr int kButtonsTop = 716;
inline constexpr QSize kButton{134, 30};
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

private:
    void buildWindow();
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
};

/// Opens the overview of `form` (or raises the one already open) with the
/// main window's series, L, Q and hm.
void ShowSeriesOverview(TForm1 &form);

/// The overview `form` has opened, or nullptr.
SeriesOverviewWindow *FindSeriesOverview(TForm1 &form);

/// Gives an open overview the main window's series list, inputs and
/// catalogue file again, after another catalogue was opened; nothing when
/// none is open.
void RefreshSeriesOverview(TForm1 &form);

}  // namespace korvena
