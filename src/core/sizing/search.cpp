// The calculation's search or chosen pipe over the catalogue table, and the result
// texts of step 6. Results that are not numbers never leave this file as
// a result: they are flagged `invalid` instead.
#include "core/sizing/search.h"

#include "core/limits.h"
#include "core/sizing/precisions.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvena {

bool HasValidBore(const Rura &pipe)
{
    return pipe.Dw > 0 && std::isfinite(pipe.Dw);
}

bool IsFinite(const PipeEvaluation &e)
{
    return std::isfinite(e.x) && std::isfinite(e.i) && std::isfinite(e.h) && std::isfinite(e.v);
}

namespace {

/// A pipe whose inner diameter makes the formulas meaningless (zero,
/// negative, not finite), or whose results are not all finite numbers.
bool IsInvalid(const Rura &pipe, const PipeEvaluation &o)
{
    return !HasValidBore(pipe) || !IsFinite(o);
}

bool InTable(int n)
{
    return n >= 0 && n < kRtabSize;
}

/// The flows [m3/s] and lengths [m] of the sections a planned search is sure about.
constexpr double kSureFlowMin = 1e-3;
constexpr double kSureFlowMax = 2;
constexpr double kSureLengthMin = 1e-200;
constexpr double kSureLengthMax = 1e250;

/// Whether the friction term of a tame pipe may end at the stepped loop's
/// floor (and so be the exact root) at some flow the plan is sure about: d
/// at x = 3.0 rises with the flow, so the smallest flow decides.
bool MeetsTheFloor(const PipeTerms &pipe)
{
    return !(detail::LambdaStepD(kSureFlowMin, pipe.r, pipe.D, 3.0) > 3.01 + 1e-9);
}

/// The friction equation has a positive root at every flow, with a margin.
bool HasPositiveRoot(const PipeTerms &pipe)
{
    return std::log10(pipe.c) < detail::kColebrookTerm - 1e-9;
}

/// What a search has seen so far, pipe by pipe.
struct SearchSteps {
    PipeChoice out;
    bool anyInvalid = false;
    bool lastInvalid = false;

    /// One pipe as the search meets it; `evaluate` gives its numbers. A pipe
    /// with a non-positive inner diameter is not evaluated at all: with a
    /// negative one the formulas give a negative, "passing" loss. True when
    /// the pipe passes, and `out` is then the answer.
    template <class Evaluate> bool take(const Rura &pipe, int n, double hmax, const Evaluate &evaluate)
    {
        PipeEvaluation o;
        bool invalid = !HasValidBore(pipe);
        if (!invalid) {
            o = evaluate();
            invalid = IsInvalid(pipe, o);
        } else {
            o.x = o.i = o.h = o.v = std::numeric_limits<double>::quiet_NaN();
        }
        out.evaluation = o;
        lastInvalid = invalid;
        anyInvalid = anyInvalid || invalid;
        if (invalid || !(o.h < hmax))
            return false;
        pass(n, o);
        return true;
    }

    /// Pipe `n` with numbers `o` is the answer.
    void pass(int n, const PipeEvaluation &o)
    {
        out.evaluation = o;
        out.obliczone = true;
        out.record = n;
        out.over300 = o.i > kUnitLossMax;
    }

    /// No pipe passed. The 300 rule looks at the last pipe evaluated, but
    /// only when that pipe gave numbers; `invalid` tells the window that
    /// some pipe was passed over for want of numbers, so "no pipe" may be
    /// due to the inputs or the catalogue rather than to the series.
    PipeChoice noPipe()
    {
        out.over300 = !lastInvalid && out.evaluation.i > kUnitLossMax;
        out.invalid = anyInvalid;
        return out;
    }
};

}  // namespace

PipeChoice SearchSeries(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records, double Q, double L,
                        double hmax)
{
    SearchSteps steps;
    // The series runs through similar pipes at one flow, so each friction
    // term starts its search where the previous one stopped: fewer steps,
    // the same results.
    int stopHint = kNoStopHint;
    for (const int n : records) {
        if (InTable(n) && steps.take(rtab[n], n, hmax, [&] { return EvaluatePipe(rtab[n], Q, L, stopHint); }))
            return steps.out;
    }
    return steps.noPipe();
}

SeriesPlan PlanSeries(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records)
{
    SeriesPlan plan;
    plan.records.assign(records.begin(), records.end());
    for (const int n : records) {
        plan.terms.push_back(InTable(n) ? MakePipeTerms(rtab[n]) : PipeTerms{});
        plan.source.emplace_back(InTable(n) ? rtab[n].Dw : 0.0, InTable(n) ? rtab[n].k : 0.0);
    }
    const std::size_t count = records.size();
    // Whether position p + 1 continues the run of position p (see SeriesPlan).
    const auto continues = [&](std::size_t p) {
        const PipeTerms &a = plan.terms[p];
        const PipeTerms &b = plan.terms[p + 1];
        if (!InTable(records[p]) || !InTable(records[p + 1]) || !a.tame || !b.tame || !(b.D > a.D) || !(b.r <= a.r))
            return false;
        const double t = std::log(b.D / a.D);
        const double steps = std::floor((t / std::numbers::ln10 + 1e-9) / 0.01) + 1;
        if (!MeetsTheFloor(b))
            return 5 * t - 2 * std::log1p(0.01 * steps / 3.0) > 1e-9;
        // Where n + 1 may take the exact root at the loop's floor (see
        // SeriesPlan), both pipes must have a positive root at all.
        if (!HasPositiveRoot(a) || !HasPositiveRoot(b))
            return false;
        const double shift = 0.01 * steps;
        const double lowest = std::min(3.0, FloorRoot(kSureFlowMin, b.D, b.c, 0.0));
        if (!(lowest > 0) || !(shift < 3.0))
            return false;
        const double growth = std::max(shift / lowest, (0.03 + shift) / (3.0 - shift));
        return 5 * t - 2 * std::log1p(growth) > 1e-9;
    };
    plan.runEnd.assign(count, 0);
    for (std::size_t p = count; p-- > 0;)
        plan.runEnd[p] = p + 1 < count && continues(p) ? plan.runEnd[p + 1] : static_cast<int>(p + 1);
    return plan;
}

bool PlanFits(const SeriesPlan &plan, const std::array<Rura, kRtabSize> &rtab, std::span<const int> records)
{
    if (!std::equal(records.begin(), records.end(), plan.records.begin(), plan.records.end()))
        return false;
    for (std::size_t p = 0; p < records.size(); ++p) {
        const int n = records[p];
        // NaN never equals itself: such a pipe makes the plan unfit, which
        // only costs the plain search.
        if (InTable(n) && !(rtab[n].Dw == plan.source[p].first && rtab[n].k == plan.source[p].second))
            return false;
    }
    return true;
}

PipeChoice SearchSeries(const std::array<Rura, kRtabSize> &rtab, const SeriesPlan &plan, double Q, double L,
                        double hmax)
{
    // Only sections whose every result is a finite number for tame pipes.
    const bool sure = Q >= kSureFlowMin && Q <= kSureFlowMax && L >= kSureLengthMin && L <= kSureLengthMax;
    if (!sure)
        return SearchSeries(rtab, plan.records, Q, L, hmax);

    SearchSteps steps;
    int stopHint = kNoStopHint;
    const auto count = static_cast<int>(plan.records.size());
    for (int p = 0; p < count;) {
        const int end = plan.runEnd[static_cast<std::size_t>(p)];
        if (end - p == 1) {
            // A pipe on its own: as the search pipe by pipe.
            const int n = plan.records[static_cast<std::size_t>(p)];
            ++p;
            if (!InTable(n))
                continue;
            if (steps.take(rtab[n], n, hmax,
                           [&] { return EvaluatePipe(plan.terms[static_cast<std::size_t>(p - 1)], Q, L, stopHint); }))
                return steps.out;
            continue;
        }
        // A run: its pipes are tame, so none of them is invalid here.
        const auto evaluate = [&](int q) {
            const PipeEvaluation o = EvaluatePipe(plan.terms[static_cast<std::size_t>(q)], Q, L, stopHint);
            return o;
        };
        const PipeEvaluation last = evaluate(end - 1);
        if (IsInvalid(rtab[plan.records[static_cast<std::size_t>(end - 1)]], last))
            return SearchSeries(rtab, plan.records, Q, L, hmax);  // never for tame pipes; kept exact anyway
        if (!(last.h < hmax)) {
            steps.out.evaluation = last;
            steps.lastInvalid = false;
            p = end;
            continue;
        }
        // The first that passes lies in (lo, hi]; every pipe up to lo fails.
        int lo = p - 1;
        int hi = end - 1;
        PipeEvaluation atHi = last;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            const PipeEvaluation o = evaluate(mid);
            if (IsInvalid(rtab[plan.records[static_cast<std::size_t>(mid)]], o))
                return SearchSeries(rtab, plan.records, Q, L, hmax);
            if (o.h < hmax) {
                hi = mid;
                atHi = o;
            } else {
                lo = mid;
            }
        }
        steps.pass(plan.records[static_cast<std::size_t>(hi)], atHi);
        return steps.out;
    }
    return steps.noPipe();
}

PipeChoice EvaluateChosen(const std::array<Rura, kRtabSize> &rtab, int record, double Q, double L)
{
    PipeChoice out;
    if (!InTable(record)) {
        out.invalid = true;
        return out;
    }
    const Rura &pipe = rtab[record];
    if (!HasValidBore(pipe)) {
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

PipeTexts FormatPipeTexts(const Rura &pipe, QChar decimalSeparator)
{
    return {FormatFixed(pipe.Dz, kDiameterPrecision, decimalSeparator) + QStringLiteral(" / ") +
                FormatFixed(pipe.Dw, kDiameterPrecision, decimalSeparator),
            pipe.Nrkat.str(), FormatFixed(pipe.k, kRoughnessPrecision, decimalSeparator)};
}

ResultTexts FormatResults(const PipeTexts &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator)
{
    ResultTexts w;
    w.E_Sred = pipe.E_Sred;
    w.E_Nrkat = pipe.E_Nrkat;
    w.E_sjedn = FormatFixed(evaluation.i, kResultPrecision, decimalSeparator);
    w.E_scalk = FormatFixed(evaluation.h, kResultPrecision, decimalSeparator);
    w.E_v = FormatFixed(evaluation.v, kResultPrecision, decimalSeparator);
    w.E_k = pipe.E_k;
    return w;
}

ResultTexts FormatResults(const Rura &pipe, const PipeEvaluation &evaluation, QChar decimalSeparator)
{
    return FormatResults(FormatPipeTexts(pipe, decimalSeparator), evaluation, decimalSeparator);
}

}  // namespace korvena
