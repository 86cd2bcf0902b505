// The results table: the stored sections as a ruled table on one landscape
// sheet.
#pragma once

#include "core/notepad/notepad.h"
#include "core/print/prndrv.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace korvena {

/// One printed column of the results table.
struct Colfile {
    int32_t Number = 0;  ///< the column's number in the print object
    float Left = 0;      ///< inches from the sheet's left edge
    float Width = 0;     ///< inches
    QString Heading1;
    QString Heading2;
};

/// Draws the table through a print object that has been started landscape,
/// with Arial 8 regular in force: titles, the two group boxes, the grid of
/// twelve columns and twenty row slots, the column headings and one row per
/// entry (at most twenty; the grid has no room for more).
void DrawTable(TPrintObject &Prn, std::span<const Fcis> entries);

/// The whole table print on one device: start landscape, margins 0.8 inch,
/// Arial 8, the table, end of the document. When anything fails the open
/// document is abandoned, never sent half-drawn, and the error passes on.
void PrintTable(PrinterDevice &device, std::span<const Fcis> entries);

/// Runs a print job that starts its document on `Prn`, then ends the
/// document. When anything fails the open document is abandoned, never sent
/// half-drawn, and the error passes on.
void RunPrintJob(TPrintObject &Prn, const std::function<void()> &job);

/// The same sequence around a drawing step of the caller's, on a print
/// object the caller owns.
void PrintTable(TPrintObject &Prn, const std::function<void()> &Do_Table);

}  // namespace korvena
