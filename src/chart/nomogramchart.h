// The nomogram drawn with Qt Charts: unit loss against flow on log-log axes
// labelled at 1, 2 and 5 of every decade, one line a pipe labelled with its
// Dz, the lines of equal velocity, the allowed unit loss and the operating
// point; and its export as a picture.
#pragma once

#include "core/result.h"
#include "core/sizing/overview.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
QT_END_NAMESPACE

namespace korvena {

/// The size of an exported nomogram [px; SVG user units; the PDF page keeps
/// its proportions].
inline constexpr QSize kNomogramExportSize{1200, 800};

/// What the chart reports back to its window.
struct NomogramCallbacks {
    /// The pointer is over the line of an overview row (-1: left it).
    std::function<void(int row)> hovered;
    /// A pipe's line was clicked.
    std::function<void(int row)> clicked;
};

/// A chart of the model. The pipes' lines carry their overview row. The
/// lines end at the plot's edges; every line inside the plot keeps its label,
/// set beside it clear of the other labels, and the labels follow the plot
/// area when it moves.
std::unique_ptr<QChart> MakeNomogramChart(const Nomogram &model, const QString &title,
                                          const NomogramCallbacks &callbacks = {});

/// The line series of a pipe's row in a chart made above, or nullptr.
QLineSeries *PipeSeries(QChart &chart, int row);

/// Shows the model's operating point in a chart made above, with its pipe's
/// Dz in the legend; without a point (or with one off the axes) neither the
/// point nor its legend entry.
void ShowOperatingPoint(QChart &chart, const Nomogram &model);

/// Writes the nomogram at kNomogramExportSize as .png, .svg or .pdf (by the
/// file's suffix, in any case); the file is replaced only once the whole
/// picture is made. Needs a QApplication. Returns the reason in Polish when
/// it failed.
Status SaveNomogram(const Nomogram &model, const QString &title, const QString &path);

}  // namespace korvena
