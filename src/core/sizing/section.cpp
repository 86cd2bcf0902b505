// The series and diameter picks, the checks and the calculation of one
// section, through the same core functions the main window calls.
#include "core/sizing/section.h"

#include "core/sizing/calculation.h"
#include "core/sizing/validation.h"
#include "core/text/codepage.h"
#include "core/text/excerpt.h"
#include "core/text/numbers.h"
#include "core/texts.h"

namespace korvena {

// Tries three rules in turn, each over the whole list before the next: the entry's text cut to 50
// characters, then the series name an entry is made from, then the entry without its closing
// blank. A match under an earlier rule wins even at a later index; SeriesIndex builds its hash in
// the same order.
int FindSeriesEntry(const QStringList &entries, const QString &series)
{
    // Index of the first entry that `matches` accepts; -1 for an empty list or no match.
    const auto firstWhere = [&](auto matches) -> int {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (matches(entries[i]))
                return static_cast<int>(i);
        }
        return -1;
    };
    // A stored entry holds the list text cut to its 50 characters.
    const auto storedText = [&](const QString &e) { return e.left(decltype(Fcis::typ_rury)::kCapacity) == series; };
    if (const int i = firstWhere(storedText); i >= 0)
        return i;
    if (const int i = firstWhere([&](const QString &e) { return e == SeriesEntryText(series); }); i >= 0)
        return i;
    return firstWhere([&](const QString &e) { return e.endsWith(u' ') && e.chopped(1) == series; });
}

// Entry 0 is always "dowolna", so both scans start at 1, and an exact text match anywhere beats a
// match by value.
int FindDiameterEntry(const QStringList &diameters, const QString &diameter)
{
    if (diameter.isEmpty() || diameter == texts::kAnyDiameter)
        return 0;
    for (qsizetype n = 1; n < diameters.size(); ++n) {
        if (diameters[n] == diameter)
            return static_cast<int>(n);
    }
    // "12.5" picks the entry listed as "12,5" and the other way round.
    const std::optional<double> value = ParseInput(diameter);
    if (!value)
        return -1;
    for (qsizetype n = 1; n < diameters.size(); ++n) {
        // An entry that does not parse gives no value, and an empty optional never equals `value`,
        // which is present here.
        if (ParseInput(diameters[n]) == value)
            return static_cast<int>(n);
    }
    return -1;
}

// A stored section keeps its inputs and results. A refused one keeps only what RefusedRowInputs
// leaves of the inputs, and no results.
Fcis SectionOutcome::entry() const
{
    return stored ? NewEntry(entryInputs, *results) : NewEntry(RefusedRowInputs(entryInputs), {});
}

namespace {

/// The series of a section found by `findSeries` (the entry, or -1) and its
/// lists and calculation by `calculate(series, itemIndex, check)`, between the
/// window's own steps, which both ways share.
template <class FindSeries, class ListsOf, class Calculate>
SectionOutcome SizeWith(const CatalogueLoad &catalogue, const SectionInputs &inputs, FindSeries findSeries,
                        ListsOf listsOf, Calculate calculate)
{
    SectionOutcome out;
    // These start as the texts given; the series and diameter are then replaced by the list
    // entries found for them.
    out.entryInputs = {inputs.name, inputs.series, inputs.diameter, inputs.length, inputs.flow, inputs.lossLimit};
    // The diameter list always begins with "dowolna", whatever the series.
    if (inputs.diameter.isEmpty())
        out.entryInputs.srednica = texts::kAnyDiameter;
    // Adds the message and returns the outcome as filled so far, so a later refusal still carries
    // the series entry and diameter already found.
    const auto refuse = [&out](const QString &message) {
        out.messages << message;
        return out;
    };

    // The window's fields and lists hold only what the code page can store.
    for (const QString *text :
         {&inputs.series, &inputs.diameter, &inputs.length, &inputs.flow, &inputs.lossLimit, &inputs.name}) {
        // The first text the code page cannot encode refuses the section, before any list lookup.
        if (!cp1250::canEncode(*text))
            return refuse(texts::kOutsideCodePage.arg(*text));
    }

    const int series = findSeries(inputs.series);
    if (series < 0)
        return refuse(texts::kUnknownSeries.arg(Excerpt(inputs.series)));
    out.entryInputs.typ_rury = catalogue.entries[series];
    // With itemIndex -1 (the diameter is not on the list) srednica keeps the typed text; 0 is the
    // "dowolna" entry, which sets anyDiameter.
    const auto [diameters, itemIndex] = listsOf(series, out.entryInputs.typ_rury, inputs.diameter);
    if (itemIndex >= 0)
        out.entryInputs.srednica = (*diameters)[itemIndex];
    out.anyDiameter = itemIndex == 0;

    const FieldCheck check = CheckFields({inputs.length, inputs.flow, inputs.lossLimit, inputs.name, out.anyDiameter});
    // Refused by the field check: the field at fault and the kind of failure go to the outcome
    // along with the message.
    if (!check) {
        out.field = check.failure().ex;
        out.fault = check.failure().error;
        return refuse(check.error());
    }

    const Calculation result = calculate(series, itemIndex, *check);
    for (const Message &k : result.messages)
        out.messages << k.text;
    out.results = result.results;
    // Storing follows the calculation's flag; results may still be set for display when it is
    // false.
    out.stored = result.obliczone;
    return out;
}

}  // namespace

// Series lookup is a hash lookup, and lists, plan and pipe texts come prebuilt from the index, so
// no series is rebuilt per section.
SectionOutcome SizeSection(const SeriesIndex &index, const SectionInputs &inputs)
{
    const CatalogueLoad &catalogue = index.catalogue();
    return SizeWith(
        catalogue, inputs, [&](const QString &series) { return index.findEntry(series); },
        [&](int series, const QString &, const QString &diameter) {
            return std::pair{&index.series(series).records.diameters, index.findDiameter(series, diameter)};
        },
        [&](int series, int itemIndex, const CalculationInputs &check) {
            const IndexedSeries &s = index.series(series);
            return CalculateSection(catalogue.rtab, s.records.records, itemIndex, check, false,
                                    index.decimalSeparator(), CalculationAids{&s.plan, index.pipeTexts()});
        });
}

SectionOutcome SizeSection(const CatalogueLoad &catalogue, const SectionInputs &inputs, QChar decimalSeparator)
{
    // Filled by the lists step and read by the calculation step; SizeWith always runs them in that
    // order.
    SeriesRecords records;
    return SizeWith(
        catalogue, inputs, [&](const QString &series) { return FindSeriesEntry(catalogue.entries, series); },
        [&](int, const QString &entry, const QString &diameter) {
            // The series is rebuilt from the table for every section, and the diameter texts use
            // this call's separator.
            records = FindSeries(catalogue.rtab, catalogue.rtab_max, SeriesNameFromEntry(entry), decimalSeparator);
            return std::pair{&records.diameters, FindDiameterEntry(records.diameters, diameter)};
        },
        [&](int, int itemIndex, const CalculationInputs &check) {
            return CalculateSection(catalogue.rtab, records.records, itemIndex, check, false, decimalSeparator);
        });
}

}  // namespace korvena
