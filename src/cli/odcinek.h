// One design section as the main window would handle it: the series and the
// diameter picked from its lists, the fields typed, Oblicz and then Zapis.
#pragma once

#include "core/catalogue.h"
#include "core/notepad.h"
#include "core/obliczenie.h"
#include "core/sizing.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvena::cli {

/// What the user picks and types for one section, as texts.
struct DaneOdcinka {
    QString seria;     ///< a series name as its series line writes it, or a list entry's text
    QString srednica;  ///< an outer diameter as listed; empty or "dowolna": search
    QString dlugosc;
    QString przeplyw;
    QString strataMax;
    QString nazwa;
};

/// What the window ends up with for the section.
struct WynikOdcinka {
    /// The texts of the input controls a store copies: the list entries'
    /// texts where an entry was picked, else the texts as given.
    TekstyWpisu zadane;
    bool zapisany = false;  ///< the window would store it
    bool dowolna = false;   ///< the diameter list stood on "dowolna"
    /// Results the window shows, also when a 300 per mille warning forbids
    /// storing them.
    std::optional<Wyniki> wyniki;
    QStringList komunikaty;  ///< the window's messages, in order

    /// The entry as Zapis stores it; for a refused section only fields 1 to 6
    /// are filled, as the store would hold them.
    Fcis wpis() const;
};

/// The series list entry `seria` stands for, or -1. Tried in this order over
/// the whole list: the entry's text (or its first 50 characters, as a stored
/// entry holds it), the series name the entry is made from, the entry's text
/// without its closing blank. The first matching entry is taken.
int ZnajdzSerie(const QStringList &entries, const QString &seria);

/// The diameter list entry `srednica` stands for: 0 for empty or "dowolna",
/// n for the first entry that has this text or, read as a typed number, this
/// value; -1 when no entry has it (as when the list's text is typed over).
int ZnajdzSrednice(const QStringList &diameters, const QString &srednica);

/// Runs the section through the window's rules over a loaded catalogue.
/// Numbers in the result texts and the diameter list use `decimalSeparator`.
WynikOdcinka ObliczOdcinekZDanych(const CatalogueLoad &katalog, const DaneOdcinka &dane, QChar decimalSeparator);

}  // namespace korvena::cli
