// The checks of the input fields as a pure function of their texts.
#include "core/sizing/validation.h"

#include "core/limits.h"
#include "core/text/numbers.h"
#include "core/texts.h"

namespace korvena {
namespace {

FieldFailure Fails(const FieldValues &k, Field ex, FieldFault error, const QString &message)
{
    return FieldFailure{ex, error, {}, message, k};
}

/// An empty, malformed or too long field: the box names the field.
FieldFailure Fails(const FieldValues &k, Field ex, FieldFault error, const QString &name, const QString &suffix)
{
    return FieldFailure{ex, error, name, name + suffix, k};
}

/// A number whose text the notepad would cut: the calculation must not use
/// a value the entry cannot hold as typed, so its parsed value is dropped.
bool tooLong(const QString &text, std::optional<double> &value)
{
    if (text.size() <= kInputTextCapacity)
        return false;
    value.reset();
    return true;
}

}  // namespace

FieldCheck CheckFields(const FieldTexts &in)
{
    FieldValues k;

    // 1. Length: no range check, zero and negative pass.
    if (in.length.isEmpty())
        return Fails(k, Field::E_long, FieldFault::Empty, texts::kLengthField, texts::kSuffixEmpty);
    k.L = ParseInput(in.length);
    if (!k.L)
        return Fails(k, Field::E_long, FieldFault::Malformed, texts::kLengthField, texts::kSuffixMalformed);
    if (tooLong(in.length, k.L))
        return Fails(k, Field::E_long, FieldFault::TooLong, texts::kLengthField, texts::kSuffixTooLong);

    // 2. Flow, l/s, kFlowMin..kFlowMax inclusive.
    if (in.flow.isEmpty())
        return Fails(k, Field::E_Q, FieldFault::Empty, texts::kFlowField, texts::kSuffixEmpty);
    k.Q = ParseInput(in.flow);
    if (!k.Q)
        return Fails(k, Field::E_Q, FieldFault::Malformed, texts::kFlowField, texts::kSuffixMalformed);
    if (tooLong(in.flow, k.Q))
        return Fails(k, Field::E_Q, FieldFault::TooLong, texts::kFlowField, texts::kSuffixTooLong);
    if (*k.Q > kFlowMax)
        return Fails(k, Field::E_Q, FieldFault::OutOfRange, texts::kFlowTooHigh);
    if (*k.Q < kFlowMin)
        return Fails(k, Field::E_Q, FieldFault::OutOfRange, texts::kFlowTooLow);

    // 3. Loss limit, read only in search mode ("dowolna"); no range check.
    if (in.anyDiameter) {
        if (in.lossLimit.isEmpty())
            return Fails(k, Field::E_Smax, FieldFault::Empty, texts::kLossFieldEmpty, texts::kSuffixEmpty);
        k.hmax = ParseInput(in.lossLimit);
        if (!k.hmax)
            return Fails(k, Field::E_Smax, FieldFault::Malformed, texts::kLossField, texts::kSuffixMalformed);
        if (tooLong(in.lossLimit, k.hmax))
            return Fails(k, Field::E_Smax, FieldFault::TooLong, texts::kLossField, texts::kSuffixTooLong);
        k.iter = true;
    }

    // 4. Section name: only emptiness counts; blanks pass.
    if (in.name.isEmpty())
        return Fails(k, Field::E_nazod, FieldFault::Empty, texts::kNameField, texts::kSuffixEmpty);

    return CalculationInputs{*k.L, *k.Q, k.hmax};
}

}  // namespace korvena
