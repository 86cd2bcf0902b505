// The calculation's search or chosen pipe over the catalogue table, and the result
// texts of step 6. Results that are not numbers never leave this file as
// a result: they are flagged `niepoprawny` instead.
#include "sizing.h"

#include "numbers.h"

#include <cmath>
#include <limits>

namespace korvena {
namespace {

/// A pipe whose inner diameter makes the formulas meaningless (zero,
/// negative, not finite), or whose results are not all finite numbers.
bool Niepoprawna(const Rura &pipe, const Ocena &o)
{
    return !(pipe.Dw > 0) || !std::isfinite(pipe.Dw) || !std::isfinite(o.x) ||
           !std::isfinite(o.i) || !std::isfinite(o.h) || !std::isfinite(o.v);
}

bool InTable(int n)
{
    return n >= 0 && n < RTAB_SIZE;
}

}  // namespace

Dobor Szukaj(const std::array<Rura, RTAB_SIZE> &rtab, std::span<const int> records, double Q,
             double L, double hmax)
{
    Dobor out;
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
        Ocena o;
        bool invalid = !(pipe.Dw > 0) || !std::isfinite(pipe.Dw);
        if (!invalid) {
            o = EvaluatePipe(pipe, Q, L, stopHint);
            invalid = Niepoprawna(pipe, o);
        } else {
            o.x = o.i = o.h = o.v = std::numeric_limits<double>::quiet_NaN();
        }
        out.ocena = o;
        lastInvalid = invalid;
        anyInvalid = anyInvalid || invalid;
        if (!invalid && o.h < hmax) {
            out.obliczone = true;
            out.rekord = n;
            out.ponad300 = o.i > 300;
            return out;
        }
    }
    // No pipe passed. The 300 rule looks at the last pipe evaluated, but only
    // when that pipe gave numbers; `niepoprawny` tells the window that some
    // pipe was passed over for want of numbers, so "no pipe" may be due to
    // the inputs or the catalogue rather than to the series.
    out.ponad300 = !lastInvalid && out.ocena.i > 300;
    out.niepoprawny = anyInvalid;
    return out;
}

Dobor Oblicz(const std::array<Rura, RTAB_SIZE> &rtab, int record, double Q, double L)
{
    Dobor out;
    if (!InTable(record)) {
        out.niepoprawny = true;
        return out;
    }
    const Rura &pipe = rtab[record];
    if (!(pipe.Dw > 0) || !std::isfinite(pipe.Dw)) {
        out.ocena.x = out.ocena.i = out.ocena.h = out.ocena.v =
            std::numeric_limits<double>::quiet_NaN();
        out.niepoprawny = true;
        return out;
    }
    out.ocena = EvaluatePipe(pipe, Q, L);
    if (Niepoprawna(pipe, out.ocena)) {
        out.niepoprawny = true;  // nothing to show, nothing to warn about
        return out;
    }
    out.obliczone = true;
    out.rekord = record;
    out.ponad300 = out.ocena.i > 300;
    return out;
}

Wyniki FormatujWyniki(const Rura &pipe, const Ocena &ocena, QChar decimalSeparator)
{
    Wyniki w;
    w.E_Sred = FormatFixed(pipe.Dz, 4, 0, decimalSeparator) + QStringLiteral(" / ") +
               FormatFixed(pipe.Dw, 4, 0, decimalSeparator);
    w.E_Nrkat = pipe.Nrkat.str();
    w.E_sjedn = FormatFixed(ocena.i, 5, 2, decimalSeparator);
    w.E_scalk = FormatFixed(ocena.h, 5, 2, decimalSeparator);
    w.E_v = FormatFixed(ocena.v, 5, 2, decimalSeparator);
    w.E_k = FormatFixed(pipe.k, 2, 2, decimalSeparator);
    return w;
}

}  // namespace korvena
