// Sizing one design section: one chosen pipe, or the first pipe of a series
// whose total loss stays under the limit.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/sizing/hydraulics.h"

#include <QString>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace korvena {

/// Whether the formulas apply to a pipe at all: its inner diameter is a
/// positive finite number. With a negative one they give a negative,
/// "passing" loss; such a pipe is not evaluated.
bool HasValidBore(const Rura &pipe);

/// Whether all of x, i, h, v are finite numbers.
bool IsFinite(const PipeEvaluation &e);

/// What the calculation found.
///
/// A pipe is "invalid" when its Dw is not a positive finite number or any of
/// x, i, h, v comes out not finite (e.g. L = 1e300 overflows h). An invalid
/// pipe is never a result: obliczone stays false and record -1.
/// - EvaluateChosen: invalid is true for an invalid pipe (and for a record index
///   outside the table); over300 is then false, so the window shows only
///   texts::kResultOutOfRange.
/// - SearchSeries: invalid pipes are passed over. When a pipe passes, invalid
///   is false whatever was passed over. When none passes, invalid is true
///   if any pipe was passed over as invalid (so "no pipe" may be due to the
///   inputs or the catalogue, which kResultOutOfRange tells the user), and
///   over300 is the 300 rule on the last pipe evaluated, false when that
///   pipe was invalid.
struct PipeChoice {
    bool obliczone = false;     ///< a result was produced (before the 300 rule)
    int record = -1;            ///< rtab index of the pipe shown, -1 when none
    PipeEvaluation evaluation;  ///< of the last pipe evaluated (NaN if it was not)
    bool over300 = false;       ///< unit loss of the last pipe evaluated > 300
    bool invalid = false;       ///< see above
};

/// Search: evaluates `records` in order and stops at the first whose total
/// loss is strictly below hmax [m]. Q in m3/s, L in m.
PipeChoice SearchSeries(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records, double Q, double L,
                        double hmax);

/// A series prepared for searches: each record's terms, and the runs of
/// records along which the loss provably falls for every section a search is
/// sure about (flow 1e-3 to 2 m3/s, length 1e-200 to 1e250 m).
///
/// Two neighbours n, n+1 of the list are in one run when both are tame, D
/// grows by a factor e^t and r does not grow. Then for any such flow the
/// loop's friction term of n+1 is at least that of n less 0.01 m, with m
/// the steps of 0.01 in log10(e^t) (the equation's right side falls at the
/// most by that much, and falls with x, while the loop's x rises by 0.01 a
/// step), and x >= 3; so h(n+1) / h(n) <= e^(-5t) (1 + 0.01 m / 3)^2, and the
/// run requires that to be below 1 - 1e-9, far beyond the rounding of h. In
/// a run every pipe before one that fails (h >= hmax) fails as well.
///
/// Where n + 1 may end at the loop's floor at such a flow, its term there is
/// the exact root x*, which falls by at most 0.01 m from that of n; x* lies
/// at least 0.01 and less than 0.03 below the stepped term. So: with both at
/// the floor, x(n) / x(n+1) <= 1 + 0.01 m / x0, x0 the smaller of 3 and the
/// root of n + 1 at the smallest flow (the root rises with the flow); with
/// n stepped (so x*(n) > 3) and n + 1 at the floor, x(n) / x(n+1) <= 1 +
/// (0.03 + 0.01 m) / (3 - 0.01 m); with n at the floor and n + 1 stepped,
/// x(n) <= 3.01 < x(n+1). The run then needs both roots positive and
/// e^(-5t) times the larger bound squared below 1 - 1e-9.
struct SeriesPlan {
    std::vector<int> records;                       ///< rtab indices, the list's order
    std::vector<PipeTerms> terms;                   ///< the terms of records[p]
    std::vector<int> runEnd;                        ///< one past the last position of the run holding position p
    std::vector<std::pair<double, double>> source;  ///< Dw and k of records[p] when planned
};

SeriesPlan PlanSeries(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records);

/// The plan was made for these records with their present Dw and k.
bool PlanFits(const SeriesPlan &plan, const std::array<Rura, kRtabSize> &rtab, std::span<const int> records);

/// SearchSeries over a planned series: the same PipeChoice, bit for bit. In
/// a run it evaluates the last pipe first: when that fails the run is passed
/// over, else the first pipe that passes is found by bisection. Sections the
/// plan is not sure about are searched pipe by pipe.
PipeChoice SearchSeries(const std::array<Rura, kRtabSize> &rtab, const SeriesPlan &plan, double Q, double L,
                        double hmax);

/// Chosen diameter: evaluates the one record.
PipeChoice EvaluateChosen(const std::array<Rura, kRtabSize> &rtab, int record, double Q, double L);

/// The six result texts.
struct ResultTexts {
    QString E_Sred, E_Nrkat, E_sjedn, E_scalk, E_v, E_k;
};

/// The result texts that depend on the pipe alone: E_Sred, E_Nrkat, E_k.
struct PipeTexts {
    QString E_Sred, E_Nrkat, E_k;
};

PipeTexts FormatPipeTexts(const Rura &pipe, QChar decimalSeparator);

/// FormatResults with the pipe's texts formatted beforehand.
ResultTexts FormatResults(const PipeTexts &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator);

/// Formats a result: i, h, v with 5 significant digits and 2 decimals;
/// Dz " / " Dw with 4 and 0; k with 2 and 2.
ResultTexts FormatResults(const Rura &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator);

}  // namespace korvena
