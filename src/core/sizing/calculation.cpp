// The decision flow of one calculation and the copy a store makes of it.
#include "core/sizing/calculation.h"

#include "core/text/numbers.h"
#include "core/texts.h"

namespace korvena {

Calculation CalculateSection(const std::array<Rura, kRtabSize> &rtab, std::span<const int> diameterRecords,
                             int itemIndex, const CalculationInputs &inputs, bool petla, QChar decimalSeparator,
                             const CalculationAids &aids)
{
    Calculation out = DecideSection(rtab, diameterRecords, itemIndex, inputs, petla, aids.plan);
    if (out.choice.obliczone) {
        const auto record = static_cast<size_t>(out.choice.record);
        out.results = record < aids.pipeTexts.size()
            ? FormatResults(aids.pipeTexts[record], out.choice.evaluation, decimalSeparator)
            : FormatResults(rtab[record], out.choice.evaluation, decimalSeparator);
    }
    return out;
}

Calculation DecideSection(const std::array<Rura, kRtabSize> &rtab, std::span<const int> diameterRecords, int itemIndex,
                          const CalculationInputs &inputs, bool petla, const SeriesPlan *plan)
{
    Calculation out;
    const auto message = [&](MessageKind kind, const QString &text) {
        if (!petla)
            out.messages.push_back({kind, text});
    };

    out.Q = inputs.Q * 0.001;  // l/s -> m3/s
    const double L = inputs.L;

    if (inputs.hmax) {
        out.choice = plan ? SearchSeries(rtab, *plan, out.Q, L, *inputs.hmax)
                          : SearchSeries(rtab, diameterRecords, out.Q, L, *inputs.hmax);
    } else {
        // The diameter's text part may have been typed over: then no entry
        // stands for a pipe and nothing may be computed.
        if (itemIndex < 1 || itemIndex > static_cast<int>(diameterRecords.size())) {
            message(MessageKind::Error, texts::kNoDiameterChosen);
            return out;
        }
        out.choice = EvaluateChosen(rtab, diameterRecords[static_cast<size_t>(itemIndex - 1)], out.Q, L);
    }

    // Numbers that are not finite are never shown; there is no 300 per mille
    // warning about them either.
    if (out.choice.invalid) {
        message(MessageKind::Error, texts::kResultOutOfRange);
        return out;
    }
    if (out.choice.obliczone)
        out.obliczone = true;
    else
        message(MessageKind::Error, texts::kNoPipeFits);
    // The unit loss of the last pipe evaluated, also after a search without a
    // fit. While a scroll bar steps the rule is skipped, so such a result
    // stays storable.
    if (out.choice.over300 && !petla) {
        message(MessageKind::Information, texts::kSlopeOver300);
        out.obliczone = false;
    }
    return out;
}

EntryInputs RefusedRowInputs(EntryInputs inputs)
{
    for (QString *number : {&inputs.dlugosc, &inputs.przeplyw, &inputs.strata_max}) {
        if (number->size() > kInputTextCapacity)
            number->clear();
    }
    return inputs;
}

Fcis NewEntry(const EntryInputs &inputs, const ResultTexts &results)
{
    Fcis w;
    w.odcinek = inputs.odcinek;
    w.typ_rury = inputs.typ_rury;
    w.srednica = inputs.srednica;
    w.dlugosc = inputs.dlugosc;
    w.przeplyw = inputs.przeplyw;
    w.strata_max = inputs.strata_max;
    w.nr_kat = results.E_Nrkat;
    w.srednice = results.E_Sred;
    // A number too long for its field keeps its exponent.
    const auto storeResult = [](auto &field, const QString &text) { field = FitResultText(text, field.kCapacity); };
    storeResult(w.strata_jedn, results.E_sjedn);
    storeResult(w.strata_calk, results.E_scalk);
    storeResult(w.predkosc, results.E_v);
    storeResult(w.chropowatosc, results.E_k);
    return w;
}

}  // namespace korvena
