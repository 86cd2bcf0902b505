// The calculation's search or chosen pipe over the catalogue table, and the result
// texts of step 6. Results that are not numbers never leave this file as
// a result: they are flagged `invalid` instead.
#include "core/sizing/search.h"

#include "core/catalogue/numbers.h"
#include "core/limits.h"

#include <cmath>
#include <limits>

namespace korvena {
namespace {

/// A pipe whose inner diameter makes the formulas meaningless (zero,
/// negative, not finite), or whose results are not all finite numbers.
bool IsInvalid(const Rura &pipe, const PipeEvaluation &o)
{
    return !(pipe.Dw > 0) || !std::isfinite(pipe.Dw) || !std::isfinite(o.x) || !std::isfinite(o.i) ||
        !std::isfinite(o.h) || !std::isfinite(o.v);
}

bool InTable(int n)
{
    return n >= 0 && n < kRtabSize;
}

}  // namespace

PipeChoice SearchSeries(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records, double Q, double L,
                        double hmax)
{
    PipeChoice out;
    bool anyInvalid = false;
    bool lastInvalid = false;
    // The series runs through similar pipes at one flow, so each friction
    // term starts its search where the previous one stopped: fewer steps,
    // the same results.
    int stopHint = kNoStopHint;
    for (const int n : records) {
        if (!InTable(n))
            continue;
        const Rura &pipe = rtab[n];
        // A pipe with a non-positive inner diameter is not evaluated at all:
        // with a negative one the formulas give a negative, "passing" loss.
        PipeEvaluation o;
        bool invalid = !(pipe.Dw > 0) || !std::isfinite(pipe.Dw);
        if (!invalid) {
            o = EvaluatePipe(pipe, Q, L, stopHint);
            invalid = IsInvalid(pipe, o);
        } else {
            o.x = o.i = o.h = o.v = std::numeric_limits<double>::quiet_NaN();
        }
        out.evaluation = o;
        lastInvalid = invalid;
        anyInvalid = anyInvalid || invalid;
        if (!invalid && o.h < hmax) {
            out.obliczone = true;
            out.record = n;
            out.over300 = o.i > kUnitLossMax;
            return out;
        }
    }
    // No pipe passed. The 300 rule looks at the last pipe evaluated, but only
    // when that pipe gave numbers; `invalid` tells the window that some
    // pipe was passed over for want of numbers, so "no pipe" may be due to
    // the inputs or the catalogue rather than to the series.
    out.over300 = !lastInvalid && out.evaluation.i > kUnitLossMax;
    out.invalid = anyInvalid;
    return out;
}

PipeChoice EvaluateChosen(const std::array<Rura, kRtabSize> &rtab, int record, double Q, double L)
{
    PipeChoice out;
    if (!InTable(record)) {
        out.invalid = true;
        return out;
    }
    const Rura &pipe = rtab[record];
    if (!(pipe.Dw > 0) || !std::isfinite(pipe.Dw)) {
        out.evaluation.x = out.evaluation.i = out.evaluation.h = out.evaluation.v =
            std::numeric_limits<double>::quiet_NaN();
        out.invalid = true;
        return out;
    }
    out.evaluation = EvaluatePipe(pipe, Q, L);
    if (IsInvalid(pipe, out.evaluation)) {
        out.invalid = true;  // nothing to show, nothing to warn about
        return out;
    }
    out.obliczone = true;
    out.record = record;
    out.over300 = out.evaluation.i > kUnitLossMax;
    return out;
}

ResultTexts FormatResults(const Rura &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator)
{
    ResultTexts w;
    w.E_Sred = FormatFixed(pipe.Dz, 4, 0, decimalSeparator) + QStringLiteral(" / ") +
        FormatFixed(pipe.Dw, 4, 0, decimalSeparator);
    w.E_Nrkat = pipe.Nrkat.str();
    w.E_sjedn = FormatFixed(evaluation.i, 5, 2, decimalSeparator);
    w.E_scalk = FormatFixed(evaluation.h, 5, 2, decimalSeparator);
    w.E_v = FormatFixed(evaluation.v, 5, 2, decimalSeparator);
    w.E_k = FormatFixed(pipe.k, 2, 2, decimalSeparator);
    return w;
}

}  // namespace korvena
