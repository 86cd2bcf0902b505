// One design section as the main window would handle it: the series and the
// diameter picked from its lists, the fields typed, Oblicz and then Zapis.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/notepad/notepad.h"
#include "core/sizing/calculation.h"
#include "core/sizing/search.h"
#include "core/sizing/seriesindex.h"
#include "core/sizing/validation.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvena {

/// What the user picks and types for one section, as texts.
struct SectionInputs {
    QString series;    ///< a series name as its series line writes it, or a list entry's text
    QString diameter;  ///< an outer diameter as listed; empty or "dowolna": search
    QString length;
    QString flow;
    QString lossLimit;
    QString name;
};

/// What the window ends up with for the section.
struct SectionOutcome {
    /// The texts of the input controls a store copies: the list entries'
    /// texts where an entry was picked, else the texts as given.
    EntryInputs entryInputs;
    bool stored = false;       ///< the window would store it
    bool anyDiameter = false;  ///< the diameter list stood on "dowolna"
    /// Results the window shows, also when a 300 per mille warning forbids
    /// storing them.
    std::optional<ResultTexts> results;
    QStringList messages;  ///< the window's messages, in order
    /// When the input check refused the section: the field at fault and how
    /// it failed (FieldFault::None otherwise).
    Field field = Field::E_long;
    FieldFault fault = FieldFault::None;

    /// The entry as Zapis stores it; for a refused section only fields 1 to 6
    /// are filled, as the store would hold them, and a number too long for
    /// its field is left empty (RefusedRowInputs).
    Fcis entry() const;
};

/// The series list entry `series` stands for, or -1. Tried in this order over
/// the whole list: the entry's text (or its first 50 characters, as a stored
/// entry holds it), the series name the entry is made from, the entry's text
/// without its closing blank. The first matching entry is taken.
int FindSeriesEntry(const QStringList &entries, const QString &series);

/// The diameter list entry `diameter` stands for: 0 for empty or "dowolna",
/// n for the first entry that has this text or, read as a typed number, this
/// value; -1 when no entry has it (as when the list's text is typed over).
int FindDiameterEntry(const QStringList &diameters, const QString &diameter);

/// Runs the section through the window's rules over a loaded catalogue.
/// Numbers in the result texts and the diameter list use `decimalSeparator`.
SectionOutcome SizeSection(const CatalogueLoad &catalogue, const SectionInputs &inputs, QChar decimalSeparator);

/// The same over an indexed catalogue, with its decimal separator: the
/// series' lists, plan and pipe texts are the index's, found once per
/// catalogue instead of once per section.
SectionOutcome SizeSection(const SeriesIndex &index, const SectionInputs &inputs);

}  // namespace korvena
