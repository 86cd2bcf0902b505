// Routines the main window's handlers share: catalogue loading and lists,
// input validation and the notepad reset.
#pragma once

#include "core/notepad/notepad.h"

#include <QString>
#include <span>

class QLineEdit;

namespace korvena {

class TForm1;

/// Reads pipe_wod.dat (from the working directory, else from the data
/// folders) into the catalogue table and the series list, then builds the
/// diameter list.
void DataLoad(TForm1 &form);

/// Reads the catalogue file at `path` in place of the one in use, by the
/// rules and with the messages of the start, naming `path`. A file that is
/// missing, cannot be read, is empty or has a line that stops the loading is
/// refused and the catalogue in use stays; otherwise the series list, the
/// diameter list and the series label follow as after a series change.
/// True when the file was taken.
bool OpenCatalogue(TForm1 &form, const QString &path);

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

/// Makes `entries` the notepad's entries 1, 2, ... with their text, as if
/// they had been stored one by one after a reset; the section name proposes
/// the next entry.
void RestoreNotepad(TForm1 &form, std::span<const Fcis> entries);

}  // namespace korvena
