// The checks made before every calculation, in their fixed order.
#pragma once

#include "core/result.h"

#include <QString>
#include <optional>

namespace korvena {

/// The input fields, in the order they are checked.
enum class Field { E_long, E_Q, E_Smax, E_nazod };

/// How a field failed.
enum class FieldFault {
    None,       ///< passed
    Empty,      ///< empty field: message box, field blinks
    Malformed,  ///< malformed number: message box, field red, no blinking
    TooLong,    ///< a number typed longer than the notepad keeps: message box, field blinks
    OutOfRange  ///< flow outside 1..2000: message box, field blinks
};

/// The texts of the fields as they stand.
struct FieldTexts {
    QString length;            ///< E_long
    QString flow;              ///< E_Q
    QString lossLimit;         ///< E_Smax
    QString name;              ///< E_nazod
    bool anyDiameter = false;  ///< Combo_Sred stands on item 0
};

/// The inputs a passed validation parsed.
struct CalculationInputs {
    double L = 0;                ///< length [m]
    double Q = 0;                ///< flow [l/s]
    std::optional<double> hmax;  ///< loss limit [m]; set exactly in search mode
};

/// The values read before a check failed.
struct FieldValues {
    std::optional<double> L, Q, hmax;  ///< Q in l/s
    bool iter = false;                 ///< search mode: set once E_Smax parsed
};

/// A failed check: `ex` is the field at fault and `message` the full text
/// of the box; the values parsed before the failing field are set, the
/// others are not.
struct FieldFailure {
    Field ex = Field::E_long;
    FieldFault error = FieldFault::Empty;
    QString name;     ///< the field's name text (empty, malformed and too long reports)
    QString message;  ///< the whole text of the box
    FieldValues parsed;
};

/// The inputs of a calculation, or the failed check.
using FieldCheck = Result<CalculationInputs, FieldFailure>;

/// Checks the fields in the order length, flow, loss limit (search mode
/// only), section name, and stops at the first failure. A number is refused
/// when its text is longer than the notepad keeps (kInputTextCapacity).
/// Passed, the loss limit is set in search mode only.
FieldCheck CheckFields(const FieldTexts &in);

}  // namespace korvena
