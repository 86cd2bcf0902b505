// One press of Oblicz once the fields have passed their checks, and the entry
// a following press of Zapis stores: the rules the main window and the
// command-line tool share.
#pragma once

#include "core/notepad/notepad.h"
#include "core/sizing/search.h"
#include "core/sizing/validation.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace korvena {

/// The kind of box a message is shown in.
enum class MessageKind {
    Error,       ///< error box
    Information  ///< information box
};

/// One message of the calculation, in the order the user must see them.
struct Message {
    MessageKind kind = MessageKind::Error;
    QString text;

    bool operator==(const Message &) const = default;
};

/// What one calculation leaves behind.
struct Calculation {
    double Q = 0;  ///< the flow the calculation used [m3/s]
    PipeChoice choice;
    /// The six result texts, or nothing: the result fields are then emptied.
    std::optional<ResultTexts> results;
    /// The result may be stored: a pipe was found and no 300 per mille
    /// warning withdrew it.
    bool obliczone = false;
    /// Messages to show, in order; none while a scroll bar steps (`petla`).
    std::vector<Message> messages;
};

/// Work done once per catalogue or series that a calculation may use in
/// place of its own; the results are the same, bit for bit.
struct CalculationAids {
    /// The series of `diameterRecords`, planned (PlanSeries over the same records).
    const SeriesPlan *plan = nullptr;
    /// FormatPipeTexts of every record of the table, with the same separator.
    std::span<const PipeTexts> pipeTexts;
};

/// The calculation after a passed validation. `diameterRecords` are the records behind
/// the diameter list's entries 1..n; `itemIndex` is the list's selection (0
/// "dowolna", -1 when its text was typed over). The search runs when the
/// inputs have a loss limit; otherwise the selected entry's pipe is evaluated,
/// and a selection that stands for no pipe computes nothing and says so.
/// Q is converted from l/s to m3/s here. A result that is not a finite
/// number is never shown. A unit loss above 300 per mille withdraws the
/// result with a warning, except while `petla` is set, which also holds back
/// every message.
Calculation CalculateSection(const std::array<Rura, kRtabSize> &rtab, std::span<const int> diameterRecords,
                             int itemIndex, const CalculationInputs &inputs, bool petla, QChar decimalSeparator,
                             const CalculationAids &aids = {});

/// The same calculation's decisions without its texts: `results` stays
/// empty, everything else is as CalculateSection gives it (`plan`, when
/// given, is the series of `diameterRecords` planned).
Calculation DecideSection(const std::array<Rura, kRtabSize> &rtab, std::span<const int> diameterRecords, int itemIndex,
                          const CalculationInputs &inputs, bool petla, const SeriesPlan *plan = nullptr);

/// The texts of the input controls that a store copies, as they stand.
struct EntryInputs {
    QString odcinek;     ///< E_nazod
    QString typ_rury;    ///< selected entry of Combo_Typ
    QString srednica;    ///< selected entry of Combo_Sred
    QString dlugosc;     ///< E_long
    QString przeplyw;    ///< E_Q
    QString strata_max;  ///< E_Smax
};

/// The inputs of a row that was not sized, as its table line repeats them:
/// a number too long for its field is left empty instead of cut into
/// another number that a later run would size.
EntryInputs RefusedRowInputs(EntryInputs inputs);

/// A notepad entry from the input texts and the texts of the six result
/// fields, each cut to its field's capacity; the four number fields of six
/// characters are fitted by FitResultText, so a scientific text keeps its
/// exponent (7.2644E22 -> 7.3E22).
Fcis NewEntry(const EntryInputs &inputs, const ResultTexts &results);

}  // namespace korvena
