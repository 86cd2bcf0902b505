// Routines the main window's handlers share: catalogue loading and lists,
// input validation and the notepad reset.
#pragma once

#include <QString>

class QLineEdit;

namespace korvena {

class TForm1;

/// Reads pipe_wod.dat (from the working directory, else from the data
/// folders) into the catalogue table and the series list, then builds the
/// diameter list.
void DataLoad(TForm1 &form);

/// Rebuilds the diameter list, start/stop and the series' records for the
/// selected series.
void SredLoad(TForm1 &form);

/// Checks and parses the input fields; reports the first failure.
bool Kontrola_Pol(TForm1 &form);

/// Reports a malformed number in `edit`.
void Numeric_Error(TForm1 &form, QString msg, QLineEdit *edit);

/// Reports an empty field `edit`, which blinks while the box is open.
void Puste_Pole_Error(TForm1 &form, QString msg, QLineEdit *edit);

/// Colours an edit field pure red, or gives it its window background again.
void SetRed(QLineEdit *edit, bool red);
bool IsRed(const QLineEdit *edit);

/// Empties the notepad: header lines, twind = 1, section name "Odcinek nr 1".
void Notatnik_init(TForm1 &form);

}  // namespace korvena
