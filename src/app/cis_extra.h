// Routines the main window's handlers share: catalogue loading and lists,
// input validation and the notepad reset.
#pragma once

#include "core/notepad/notepad.h"

#include <QString>
#include <span>

#include <functional>

class QLineEdit;
class QTimer;
class QWidget;

namespace korvena {

class MessageBoxes;
class TComboBox;
struct SharedState;

/// What the routines below work on: the shared state, the boxes, and the
/// main window's lists and fields they read and write.
struct MainWindowParts {
    SharedState &shared;
    MessageBoxes &boxes;
    /// The main window: validation boxes are placed by its frame.
    const QWidget &window;
    TComboBox &Combo_Typ;
    TComboBox &Combo_Sred;
    QLineEdit &E_long;
    QLineEdit &E_Q;
    QLineEdit &E_Smax;
    QLineEdit &E_nazod;
    /// Blinks the field under validation while its box is open.
    QTimer &Timer1;
    /// The field under validation.
    QLineEdit *&ex;
};

/// Reads pipe_wod.dat (from the working directory, else from the data
/// folders) into the catalogue table and the series list, then builds the
/// diameter list. False when the program must end (there is no catalogue).
[[nodiscard]] bool DataLoad(const MainWindowParts &form);

/// Reads the catalogue file at `path` in place of the one in use, by the
/// rules and with the messages of the start, naming `path`. A file that is
/// missing, cannot be read, is empty or has a line that stops the loading is
/// refused and the catalogue in use stays; otherwise the series list, the
/// diameter list and the series label follow as after a series change
/// (`seriesChanged`). True when the file was taken.
bool OpenCatalogue(const MainWindowParts &form, const QString &path, const std::function<void()> &seriesChanged);

/// Rebuilds the diameter list, start/stop and the series' records for the
/// selected series.
void SredLoad(const MainWindowParts &form);

/// Checks and parses the input fields; reports the first failure.
bool Kontrola_Pol(const MainWindowParts &form);

/// Reports a malformed number in `edit`.
void Numeric_Error(const MainWindowParts &form, QString msg, QLineEdit *edit);

/// Reports an empty field `edit`, which blinks while the box is open.
void Puste_Pole_Error(const MainWindowParts &form, QString msg, QLineEdit *edit);

/// Colours an edit field pure red, or gives it its window background again.
void SetRed(QLineEdit *edit, bool red);
bool IsRed(const QLineEdit *edit);

/// Proposes the next entry's default name: "Odcinek nr " and twind.
void ProposeSectionName(const MainWindowParts &form);

/// Empties the notepad: header lines, twind = 1, section name "Odcinek nr 1".
void Notatnik_init(const MainWindowParts &form);

/// Makes `entries` the notepad's entries 1, 2, ... with their text, as if
/// they had been stored one by one after a reset; the section name proposes
/// the next entry.
void RestoreNotepad(const MainWindowParts &form, std::span<const Fcis> entries);

}  // namespace korvena
