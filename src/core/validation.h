// The checks made before every calculation, in their fixed order.
#pragma once

#include <QString>
#include <optional>

namespace korvena {

/// The input fields, in the order they are checked.
enum class Pole { E_long, E_Q, E_Smax, E_nazod };

/// How a field failed.
enum class Blad {
    Brak,         ///< passed
    Pusty,        ///< empty field: message box, field blinks
    Nieprawidlowy,///< malformed number: message box, field red, no blinking
    PozaZakresem  ///< flow outside 1..2000: message box, field blinks
};

/// The texts of the fields as they stand.
struct Wejscie {
    QString dlugosc;   ///< E_long
    QString przeplyw;  ///< E_Q
    QString strataMax; ///< E_Smax
    QString nazwa;     ///< E_nazod
    bool dowolna = false;  ///< Combo_Sred stands on item 0
};

/// Outcome of the checks. On failure `ex` is the field at fault and
/// `komunikat` the full text of the box; the values parsed before the
/// failing field are set, the others are not.
struct Kontrola {
    bool ok = false;
    Pole ex = Pole::E_long;
    Blad blad = Blad::Brak;
    QString nazwa;      ///< the field's name text (empty and malformed reports)
    QString komunikat;  ///< the whole text of the box
    std::optional<double> L, Q, hmax;  ///< Q in l/s
    bool iter = false;                 ///< search mode: set once E_Smax parsed
};

/// Checks the fields in the order length, flow, loss limit (search mode
/// only), section name, and stops at the first failure.
Kontrola SprawdzPola(const Wejscie &in);

}  // namespace korvena
