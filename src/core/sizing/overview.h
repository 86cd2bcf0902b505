// The series overview: every pipe of a series at one flow, with its loss,
// velocity and flow regime, at any water temperature; and the nomogram of
// the series (unit loss against flow) as plain data.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/limits.h"
#include "core/result.h"
#include "core/sizing/hydraulics.h"
#include "core/sizing/search.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace korvena {

/// The flow regime of a pipe by its Reynolds number (water.h's limits).
enum class Regime { Laminar, Transitional, Turbulent };

/// The velocity band a designer accepts [m/s], both ends included.
struct VelocityBand {
    double min = kVelocityBandMin;
    double max = kVelocityBandMax;
};

/// What the overview is computed for.
struct OverviewInputs {
    double L = 0;                                ///< length [m], > 0
    double Q = 0;                                ///< flow [l/s], > 0 (no upper limit here)
    std::optional<double> hmax;                  ///< loss limit [m]; none: no pipe is chosen
    double temperature = kReferenceTemperature;  ///< water [degrees C], kTemperatureMin..kTemperatureMax
    VelocityBand band;
};

/// One pipe of the series.
struct OverviewRow {
    int record = -1;  ///< rtab index
    /// The result texts of this pipe in the main window's formatting, but
    /// for the diameters (OverviewDiameters) and for h and v, which show
    /// the digits that decide their flags (FormatDeciding).
    ResultTexts texts;
    PipeEvaluation evaluation;  ///< x is 1/(2 sqrt(lambda))
    double reynolds = 0;
    QString reynoldsText;  ///< a whole number
    Regime regime = Regime::Turbulent;
    /// The pipe gave finite numbers (a positive inner diameter and results
    /// in range); an invalid row has no texts and never fits.
    bool valid = false;
    bool belowLimit = false;  ///< h < hmax (false without a limit)
    bool inBand = false;      ///< band.min <= v <= band.max
};

/// The overview of one series.
struct Overview {
    std::vector<OverviewRow> rows;  ///< in catalogue order
    double viscosity = 0;           ///< kinematic [m2/s]
    /// The row of the pipe the main window's search reports for the same
    /// length, flow and limit (SearchSeries: its own friction term, at its
    /// own water, whatever the temperature here); -1 without a limit or
    /// when it finds none.
    int chosen = -1;
    /// The main window's unit loss [per mille] of the chosen pipe.
    std::optional<double> mainWindowUnitLoss;
    /// The row of the smallest pipe (inner diameter; the first of equals)
    /// that stays below the limit with its velocity in the band; -1.
    int smallestFitting = -1;
    /// 1000 hmax / L [per mille], the unit loss the limit allows.
    std::optional<double> allowedUnitLoss;
};

/// Whether the inputs can be computed; why not, when they cannot.
Status CheckOverviewInputs(const OverviewInputs &inputs);

/// The overview's inputs as the user typed them, numbers by the input
/// grammar (ParseInput). An input not given is nothing: no loss limit means
/// no pipe is chosen; the temperature and the band then have their defaults.
struct OverviewInputTexts {
    QString L;
    QString Q;
    std::optional<QString> hmax;
    std::optional<QString> temperature;
    std::optional<std::pair<QString, QString>> band;  ///< lowest and highest velocity
};

/// An input of the overview, in the order they are read.
enum class OverviewInput { Length, Flow, LossLimit, Temperature, Band };

/// Why the overview's inputs were not taken: the first input whose text is
/// not a number (none when the numbers cannot be computed), and the message.
struct OverviewInputsRefusal {
    std::optional<OverviewInput> malformed;
    QString message;
};

/// Reads the overview's inputs from their texts, numbers only: a failure
/// names the first text that is not a number. Inputs not given keep their
/// defaults.
Result<OverviewInputs, OverviewInputsRefusal> ReadOverviewInputs(const OverviewInputTexts &texts);

/// Reads the overview's inputs from their texts and checks them
/// (CheckOverviewInputs).
Result<OverviewInputs, OverviewInputsRefusal> ParseOverviewInputs(const OverviewInputTexts &texts);

/// Unit loss, total loss and velocity of one pipe at flow Q [m3/s] over L [m]
/// in water of kinematic viscosity nu [m2/s] (the exact Colebrook-White
/// equation; laminar flow with lambda = 64/Re), and the Reynolds number. The
/// same physics at every temperature.
struct PipeFlow {
    PipeEvaluation evaluation;
    double reynolds = 0;
    double lambda = 0;  ///< the Darcy friction factor
    Regime regime = Regime::Turbulent;
};
PipeFlow EvaluateAtViscosity(const Rura &pipe, double Q, double L, double nu);

/// Where the main window's unit loss of the chosen pipe differs from the
/// exact one by more than this share of it, the overview says so.
inline constexpr double kMainWindowLossTolerance = 0.02;

/// The decimals and significant digits FormatDeciding goes up to.
inline constexpr int kDecidingDecimalsMax = 15;
inline constexpr int kDecidingSignificantMax = 18;

/// Dz and Dw with all their decimals (the general format), " / " between.
QString OverviewDiameters(const Rura &pipe, QChar decimalSeparator);

/// `value` rounded as a result (kResultPrecision), or, where the number
/// shown would fall on the other side of a flag's limit than the value
/// itself (`holds` tells), with as many more decimals as it takes.
QString FormatDeciding(double value, const std::function<bool(double)> &holds, QChar decimalSeparator);

/// The overview of the records `records` (a series in catalogue order).
/// Numbers in the texts use `decimalSeparator`. The inputs must have passed
/// CheckOverviewInputs.
Overview MakeOverview(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records,
                      const OverviewInputs &inputs, QChar decimalSeparator);

/// The line under the table when the main window's unit loss of the chosen
/// pipe differs from the exact one at `temperature` by more than
/// kMainWindowLossTolerance, with both values; empty otherwise.
QString ChosenPipeNote(const Overview &overview, double temperature, QChar decimalSeparator);

/// The regime's name as the overview shows it.
QString RegimeText(Regime regime);

// ---------------------------------------------------------------- nomogram

/// One line of the nomogram: points (Q [l/s], i [per mille]) in order of Q.
struct NomogramLine {
    QString label;
    std::vector<QPointF> points;
    int row = -1;  ///< the overview row of a pipe's line; -1 for other lines
};

/// The nomogram of a series: unit loss against flow on log-log axes.
struct Nomogram {
    std::vector<NomogramLine> pipes;        ///< one a valid pipe, labelled with Dz
    std::vector<NomogramLine> velocities;   ///< lines of equal velocity
    std::optional<NomogramLine> allowed;    ///< the allowed unit loss, horizontal
    std::optional<QPointF> operatingPoint;  ///< the flow on the selected pipe
    int operatingRow = -1;                  ///< the overview row of the point's pipe; -1: none
    double qMin = 0, qMax = 0;              ///< the flow axis [l/s], whole decades
    double iMin = 0, iMax = 0;              ///< the unit-loss axis [per mille], whole decades
};

/// The velocities [m/s] of the nomogram's lines of equal velocity.
inline constexpr std::array kNomogramVelocities{0.5, 1.0, 1.5, 2.0, 3.0};

/// The operating point: the flow on the pipe of `selectedRow` (an overview
/// row, or -1 for the chosen one); without such a pipe, the flow at the
/// allowed unit loss; nothing without either.
std::optional<QPointF> OperatingPoint(const Overview &overview, const OverviewInputs &inputs, int selectedRow);

/// The overview row of the pipe that carries the operating point (the rule
/// above), or -1 when no pipe does.
int OperatingRow(const Overview &overview, int selectedRow);

/// The nomogram of the overview's series at its temperature. `selectedRow`
/// (an overview row, or -1 for the chosen one) carries the operating point.
Nomogram MakeNomogram(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, const OverviewInputs &inputs,
                      int selectedRow, QChar decimalSeparator);

// ---------------------------------------------------------------- files

/// The overview as the table export writes a table: Windows-1250, ';'
/// between fields, CR LF after every line; the header
/// Dz;Dw;nr_kat;k_mm;i_permille;h_m;v_ms;Re;regime;fits and one line a pipe.
/// Numbers are the row's texts; `fits` is tak/nie for a pipe below the limit
/// (when one is given) with its velocity in the band.
QByteArray OverviewCsvBytes(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, QChar decimalSeparator);

/// The row meets the limit (when there is one) with its velocity in the band.
bool RowFits(const OverviewRow &row, bool withLimit);

/// The ten cells of a row as the overview shows and prints it, in the
/// order of texts::overview::kColumns; "h < hm" is kNoLimit without a limit.
QStringList OverviewCells(const Rura &pipe, const OverviewRow &row, bool withLimit, QChar decimalSeparator);

/// The csv's ten fields of one row.
QStringList OverviewFields(const Rura &pipe, const OverviewRow &row, bool withLimit, QChar decimalSeparator);

}  // namespace korvena
