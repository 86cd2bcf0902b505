// Every pipe of a series at one flow and temperature, the nomogram's lines
// and the overview's csv bytes.
#include "core/sizing/overview.h"

#include "core/io/textbytes.h"
#include "core/sizing/precisions.h"
#include "core/sizing/water.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace korvena {
namespace {

/// Digits of a Reynolds number: whole numbers up to the largest a pipe of
/// the table can reach, never the scientific form.
constexpr int kReynoldsDigits = 12;

/// Samples of a pipe's line per decade of flow.
constexpr int kSamplesPerDecade = 20;

// Thresholds from water.h's limits, lowest first; a NaN fails both comparisons and counts as
// turbulent.
Regime RegimeOf(double reynolds)
{
    if (reynolds < kLaminarLimit)
        return Regime::Laminar;
    if (reynolds < kTurbulentFrom)
        return Regime::Transitional;
    return Regime::Turbulent;
}

// The power of ten at or below `value`, e.g. 0.35 gives log10 -0.456 and so -1; callers pass only
// positive finite values.
double Decade(double value)
{
    return std::floor(std::log10(value));
}

}  // namespace

// The checks run in a fixed order, so the message names the first bad input. Each is written as a
// negated comparison so that NaN fails too. A finite max with 0 <= min <= max also bounds min.
Status CheckOverviewInputs(const OverviewInputs &inputs)
{
    namespace t = texts::overview;
    if (!(inputs.L > 0) || !std::isfinite(inputs.L))
        return Fail(t::kBadLength);
    if (!(inputs.Q > 0) || !std::isfinite(inputs.Q))
        return Fail(t::kBadFlow);
    if (inputs.hmax && (!(*inputs.hmax > 0) || !std::isfinite(*inputs.hmax)))
        return Fail(t::kBadLossLimit);
    if (!(inputs.temperature >= kTemperatureMin && inputs.temperature <= kTemperatureMax))
        return Fail(t::kBadTemperature);
    if (!(inputs.band.min >= 0) || !(inputs.band.max >= inputs.band.min) || !std::isfinite(inputs.band.max))
        return Fail(t::kBadBand);
    return {};
}

// Only whether each text is a number; ranges are left to CheckOverviewInputs.
Result<OverviewInputs, OverviewInputsRefusal> ReadOverviewInputs(const OverviewInputTexts &texts)
{
    OverviewInputs in;
    std::optional<OverviewInput> malformed;
    // Each input in turn; the first that is not a number stops the reading.
    const auto read = [&](const QString &text, OverviewInput which, double &into) {
        if (malformed)
            return;
        if (const auto value = ParseInput(text))
            into = *value;
        else
            malformed = which;
    };
    // The limit is read into a local so that `in.hmax` is set only when every text was a number.
    double hmax = 0;
    read(texts.L, OverviewInput::Length, in.L);
    read(texts.Q, OverviewInput::Flow, in.Q);
    if (texts.hmax)
        read(*texts.hmax, OverviewInput::LossLimit, hmax);
    if (texts.temperature)
        read(*texts.temperature, OverviewInput::Temperature, in.temperature);
    if (texts.band) {
        read(texts.band->first, OverviewInput::Band, in.band.min);
        read(texts.band->second, OverviewInput::Band, in.band.max);
    }
    if (malformed) {
        namespace t = texts::overview;
        // Indexed by OverviewInput's value, so this array must keep the enum's order.
        static const QString *const kMessages[] = {&t::kBadLength, &t::kBadFlow, &t::kBadLossLimit, &t::kBadTemperature,
                                                   &t::kBadBand};
        return OverviewInputsRefusal{malformed, *kMessages[static_cast<int>(*malformed)]};
    }
    if (texts.hmax)
        in.hmax = hmax;
    return in;
}

// A range failure carries no malformed input, only the message.
Result<OverviewInputs, OverviewInputsRefusal> ParseOverviewInputs(const OverviewInputTexts &texts)
{
    auto read = ReadOverviewInputs(texts);
    if (!read)
        return read;
    if (const Status accepted = CheckOverviewInputs(*read); !accepted)
        return OverviewInputsRefusal{std::nullopt, accepted.error()};
    return read;
}

// Dw and k are in mm, hence the division by 1000. With D = 0.1 m and Q = 0.01 m3/s the area is
// 0.007854 m2 and v = 1.273 m/s. A zero Dw gives non-finite results here; MakeOverview filters
// them with HasValidBore and IsFinite.
PipeFlow EvaluateAtViscosity(const Rura &pipe, double Q, double L, double nu)
{
    PipeFlow out;
    const double D = pipe.Dw / 1000;
    const double r = pipe.k / 1000;
    const double v = Q / (std::numbers::pi * D * D / 4);
    out.reynolds = v * D / nu;
    out.regime = RegimeOf(out.reynolds);
    const double lambda = out.regime == Regime::Laminar ? 64 / out.reynolds : ColebrookWhite(out.reynolds, r, D);
    out.lambda = lambda;
    // x is derived from lambda so that PipeEvaluation keeps the same meaning as in EvaluatePipe.
    out.evaluation.x = 1 / (2 * std::sqrt(lambda));
    out.evaluation.v = v;
    // Darcy-Weisbach per metre, times 1000 for per mille; h then takes L back out of the per
    // mille.
    out.evaluation.i = 1000 * lambda / D * v * v / (2 * kGravity);
    out.evaluation.h = out.evaluation.i * L / 1000;
    return out;
}

QString OverviewDiameters(const Rura &pipe, QChar decimalSeparator)
{
    return FormatGeneral(pipe.Dz, decimalSeparator) + QStringLiteral(" / ") + FormatGeneral(pipe.Dw, decimalSeparator);
}

// Starts from the result format and re-parses the text, as a user would read it. While the shown
// number falls on the other side of the flag than the value, it reformats with one decimal more,
// up to kDecidingDecimalsMax. For a value 4.9996 under a limit of 5 that rounds to 5.000, the text
// grows until it reads 4.9996. The text made at the last step is returned without a further check.
QString FormatDeciding(double value, const std::function<bool(double)> &holds, QChar decimalSeparator)
{
    const bool truth = holds(value);
    QString text = FormatFixed(value, kResultPrecision, decimalSeparator);
    for (int decimals = kResultPrecision.decimals + 1; decimals <= kDecidingDecimalsMax; ++decimals) {
        const std::optional<double> shown = ParseInput(text);
        if (shown && holds(*shown) == truth)
            break;
        text = FormatFixed(value, kDecidingSignificantMax, decimals, decimalSeparator);
    }
    return text;
}

Overview MakeOverview(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records,
                      const OverviewInputs &inputs, QChar decimalSeparator)
{
    Overview out;
    out.viscosity = WaterViscosity(inputs.temperature);
    // The search and the nomogram take m3/s, while the inputs and the nomogram's axis stay in l/s.
    const double Q = inputs.Q * 0.001;  // l/s -> m3/s, as the main window converts it
    // The pipe the main window's search reports for these inputs, by its own
    // routine, so that the two stay comparable.
    PipeChoice mainWindow;
    // Without a loss limit there is no allowed unit loss and no chosen pipe, and mainWindow stays
    // not computed.
    if (inputs.hmax) {
        out.allowedUnitLoss = 1000 * *inputs.hmax / inputs.L;
        mainWindow = SearchSeries(rtab, records, Q, inputs.L, *inputs.hmax);
    }
    for (const int n : records) {
        // Indices outside the table are dropped without a row, so row indices need not match
        // positions in `records`.
        if (n < 0 || n >= kRtabSize)
            continue;
        const Rura &pipe = rtab[static_cast<size_t>(n)];
        OverviewRow row;
        row.record = n;
        if (HasValidBore(pipe)) {
            const PipeFlow flow = EvaluateAtViscosity(pipe, Q, inputs.L, out.viscosity);
            row.evaluation = flow.evaluation;
            row.reynolds = flow.reynolds;
            row.regime = flow.regime;
            // A bore can be valid and still give infinite or NaN numbers, e.g. at extreme flows;
            // such rows count as invalid.
            row.valid = IsFinite(flow.evaluation) && std::isfinite(flow.reynolds);
        }
        if (row.valid) {
            // Without a limit this is always false, which is why RowFits is told whether a limit
            // exists.
            const auto belowLimit = [&](double h) { return inputs.hmax && h < *inputs.hmax; };
            const auto inBand = [&](double v) { return v >= inputs.band.min && v <= inputs.band.max; };
            row.texts = FormatResults(pipe, row.evaluation, decimalSeparator);
            row.texts.E_Sred = OverviewDiameters(pipe, decimalSeparator);
            if (inputs.hmax)
                row.texts.E_scalk = FormatDeciding(row.evaluation.h, belowLimit, decimalSeparator);
            row.texts.E_v = FormatDeciding(row.evaluation.v, inBand, decimalSeparator);
            row.reynoldsText = FormatFixed(row.reynolds, kReynoldsDigits, 0, decimalSeparator);
            row.belowLimit = belowLimit(row.evaluation.h);
            row.inBand = inBand(row.evaluation.v);
        } else {
            // An invalid row keeps only its catalogue number; its other texts stay empty.
            row.texts.E_Nrkat = pipe.Nrkat.str();
        }
        const int index = static_cast<int>(out.rows.size());
        // Only the first row with the search's record becomes the chosen one, should a record
        // appear twice.
        if (mainWindow.obliczone && n == mainWindow.record && out.chosen < 0) {
            out.chosen = index;
            out.mainWindowUnitLoss = mainWindow.evaluation.i;
        }
        // Only a strictly smaller Dw replaces the current best, so the first of equal diameters
        // stays.
        if (RowFits(row, inputs.hmax.has_value()) &&
            (out.smallestFitting < 0 ||
             pipe.Dw < rtab[static_cast<size_t>(out.rows[static_cast<size_t>(out.smallestFitting)].record)].Dw))
            out.smallestFitting = index;
        out.rows.push_back(row);
    }
    return out;
}

// Empty without a chosen pipe or without the main window's figure.
QString ChosenPipeNote(const Overview &overview, double temperature, QChar decimalSeparator)
{
    if (overview.chosen < 0 || !overview.mainWindowUnitLoss)
        return {};
    const OverviewRow &row = overview.rows[static_cast<size_t>(overview.chosen)];
    const double exact = row.evaluation.i;
    const double window = *overview.mainWindowUnitLoss;
    // Relative to the exact loss: with exact 10 and window 10.3 the difference 0.3 exceeds 0.2, so
    // the note appears. A NaN difference fails the comparison and gives no note.
    if (!row.valid || !(std::abs(window - exact) > kMainWindowLossTolerance * exact))
        return {};
    return texts::overview::kMainWindowLossDiffers.arg(
        row.texts.E_Sred, FormatFixed(window, kResultPrecision, decimalSeparator),
        FormatGeneral(temperature, decimalSeparator), FormatFixed(exact, kResultPrecision, decimalSeparator));
}

bool RowFits(const OverviewRow &row, bool withLimit)
{
    return row.valid && row.inBand && (!withLimit || row.belowLimit);
}

// Turbulent breaks out of the switch so that any value reaches a return.
QString RegimeText(Regime regime)
{
    switch (regime) {
    case Regime::Laminar:
        return texts::overview::kLaminar;
    case Regime::Transitional:
        return texts::overview::kTransitional;
    case Regime::Turbulent:
        break;
    }
    return texts::overview::kTurbulent;
}

// An out-of-range selection falls back to the chosen row; the result is -1 unless that row is
// valid.
int OperatingRow(const Overview &overview, int selectedRow)
{
    const int selected =
        selectedRow >= 0 && selectedRow < static_cast<int>(overview.rows.size()) ? selectedRow : overview.chosen;
    return selected >= 0 && overview.rows[static_cast<size_t>(selected)].valid ? selected : -1;
}

std::optional<QPointF> OperatingPoint(const Overview &overview, const OverviewInputs &inputs, int selectedRow)
{
    // The flow stays in l/s and the unit loss in per mille, the nomogram's units.
    if (const int row = OperatingRow(overview, selectedRow); row >= 0)
        return QPointF(inputs.Q, overview.rows[static_cast<size_t>(row)].evaluation.i);
    if (overview.allowedUnitLoss)
        return QPointF(inputs.Q, *overview.allowedUnitLoss);
    return std::nullopt;
}

Nomogram MakeNomogram(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, const OverviewInputs &inputs,
                      int selectedRow, QChar decimalSeparator)
{
    namespace t = texts::overview;
    Nomogram out;
    // Three decades of flow, from the one below Q's: Q = 3.5 l/s gives 0.1 .. 100 l/s.
    const double qDecade = Decade(inputs.Q);
    out.qMin = std::pow(10.0, qDecade - 1);
    out.qMax = std::pow(10.0, qDecade + 2);

    out.operatingPoint = OperatingPoint(overview, inputs, selectedRow);
    out.operatingRow = OperatingRow(overview, selectedRow);

    // The unit-loss axis is centred on the allowed loss, otherwise on the operating point,
    // otherwise on 10 per mille. It spans four decades.
    double reference = 10;
    if (overview.allowedUnitLoss)
        reference = *overview.allowedUnitLoss;
    else if (out.operatingPoint)
        reference = out.operatingPoint->y();
    if (!(reference > 0) || !std::isfinite(reference))
        reference = 10;
    const double iDecade = Decade(reference);
    out.iMin = std::pow(10.0, iDecade - 2);
    out.iMax = std::pow(10.0, iDecade + 2);
    // Points far outside the axes only make the lines longer.
    const double keepBelow = out.iMin * 1e-3;
    const double keepAbove = out.iMax * 1e3;
    const auto keep = [&](double i) { return std::isfinite(i) && i > keepBelow && i < keepAbove; };

    // Geometric samples from qMin to qMin times 1000, which is qMax at the last sample.
    const int samples = 3 * kSamplesPerDecade;
    for (size_t n = 0; n < overview.rows.size(); ++n) {
        const OverviewRow &row = overview.rows[n];
        if (!row.valid)
            continue;
        const Rura &pipe = rtab[static_cast<size_t>(row.record)];
        NomogramLine line;
        line.label = FormatFixed(pipe.Dz, kDiameterPrecision, decimalSeparator);
        line.row = static_cast<int>(n);
        for (int s = 0; s <= samples; ++s) {
            const double q = out.qMin * std::pow(10.0, 3.0 * s / samples);
            // The sample is in l/s and is converted to m3/s for the evaluation, at the overview's
            // viscosity.
            const double i = EvaluateAtViscosity(pipe, q * 0.001, inputs.L, overview.viscosity).evaluation.i;
            if (keep(i))
                line.points.emplace_back(q, i);
        }
        out.pipes.push_back(std::move(line));
    }

    // One point per valid pipe: the flow at which that pipe carries velocity v.
    for (const double v : kNomogramVelocities) {
        NomogramLine line;
        line.label = t::kVelocityLine.arg(FormatFixed(v, 2, 1, decimalSeparator));
        for (const OverviewRow &row : overview.rows) {
            if (!row.valid)
                continue;
            const Rura &pipe = rtab[static_cast<size_t>(row.record)];
            const double D = pipe.Dw / 1000;
            // Flow in l/s for velocity v: area in m2 times v, times 1000.
            const double q = v * std::numbers::pi * D * D / 4 * 1000;  // l/s
            const double i = EvaluateAtViscosity(pipe, q * 0.001, inputs.L, overview.viscosity).evaluation.i;
            if (keep(i) && q > 0)
                line.points.emplace_back(q, i);
        }
        // Rows follow catalogue order, not diameter, so the points are sorted by flow to form a
        // line.
        std::sort(line.points.begin(), line.points.end(),
                  [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        out.velocities.push_back(std::move(line));
    }

    if (overview.allowedUnitLoss) {
        NomogramLine line;
        line.label = t::kAllowedLine.arg(FormatFixed(*overview.allowedUnitLoss, kResultPrecision, decimalSeparator));
        line.points = {QPointF(out.qMin, *overview.allowedUnitLoss), QPointF(out.qMax, *overview.allowedUnitLoss)};
        out.allowed = std::move(line);
    }
    return out;
}

QStringList OverviewCells(const Rura &pipe, const OverviewRow &row, bool withLimit, QChar decimalSeparator)
{
    namespace t = texts::overview;
    // Invalid rows show blank flags rather than a no.
    const auto yesNo = [&](bool value) { return row.valid ? (value ? t::kYes : t::kNo) : QString(); };
    return {OverviewDiameters(pipe, decimalSeparator),
            pipe.Nrkat.str(),
            FormatFixed(pipe.k, kRoughnessPrecision, decimalSeparator),
            row.texts.E_sjedn,
            row.texts.E_scalk,
            row.texts.E_v,
            row.reynoldsText,
            row.valid ? RegimeText(row.regime) : QString(),
            withLimit ? yesNo(row.belowLimit) : t::kNoLimit,
            yesNo(row.inBand)};
}

// Cells 1 to 7 run from the catalogue number through the regime; with Dz, Dw and fits they make
// the header's ten fields.
QStringList OverviewFields(const Rura &pipe, const OverviewRow &row, bool withLimit, QChar decimalSeparator)
{
    // The cells from the catalogue number to the regime, with Dz and Dw apart.
    return QStringList{FormatGeneral(pipe.Dz, decimalSeparator), FormatGeneral(pipe.Dw, decimalSeparator)} +
        OverviewCells(pipe, row, withLimit, decimalSeparator).mid(1, 7) +
        QStringList{RowFits(row, withLimit) ? texts::overview::kYes : texts::overview::kNo};
}

QByteArray OverviewCsvBytes(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, QChar decimalSeparator)
{
    QStringList lines{texts::overview::kCsvHeader};
    // allowedUnitLoss is set exactly when a limit was given, so it stands for the limit here.
    const bool withLimit = overview.allowedUnitLoss.has_value();
    for (const OverviewRow &row : overview.rows) {
        // Fields are joined with ';' as they are, without quoting.
        lines << OverviewFields(rtab[static_cast<size_t>(row.record)], row, withLimit, decimalSeparator).join(u';');
    }
    return TextBytes(lines);
}

}  // namespace korvena
