// Sizing one design section: one chosen pipe, or the first pipe of a series
// whose total loss stays under the limit.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/sizing/hydraulics.h"

#include <QString>
#include <array>
#include <span>

namespace korvena {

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

/// Chosen diameter: evaluates the one record.
PipeChoice EvaluateChosen(const std::array<Rura, kRtabSize> &rtab, int record, double Q, double L);

/// The six result texts.
struct ResultTexts {
    QString E_Sred, E_Nrkat, E_sjedn, E_scalk, E_v, E_k;
};

/// Formats a result: i, h, v with 5 significant digits and 2 decimals;
/// Dz " / " Dw with 4 and 0; k with 2 and 2.
ResultTexts FormatResults(const Rura &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator);

}  // namespace korvena
