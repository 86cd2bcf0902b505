// The fixed texts of the nomogram: its axes, legend and the formats it is
// written in.
#pragma once

#include <QString>

namespace korvena::texts::overview {

// The message for a nomogram that could not be written; %1 takes the file's path.
inline const QString kCannotRenderChart = QStringLiteral("Nie można zapisać nomogramu do pliku „%1”.");
// Names the three suffixes that are accepted; %1 takes the path as given.
inline const QString kUnknownChartFormat =
    QStringLiteral("Nieznany format nomogramu „%1”: nazwa pliku musi kończyć się na .svg, .png albo .pdf.");
inline const QString kAxisFlow = QStringLiteral("Przepływ Q [l/s]");
inline const QString kAxisLoss = QStringLiteral("Strata jednostkowa i [‰]");
// The operating point's legend entry without a pipe, and below it the one with the pipe's Dz in
// %1.
inline const QString kOperatingPoint = QStringLiteral("Punkt pracy");
inline const QString kOperatingPointOnPipe = QStringLiteral("Punkt pracy: Dz %1");

}  // namespace korvena::texts::overview

namespace korvena::texts::schematic {

// Both schematic messages take the file's path in %1; the second is returned when the layout has
// no boxes.
inline const QString kCannotRenderSchematic = QStringLiteral("Nie można zapisać schematu instalacji do pliku „%1”.");
inline const QString kNoSections = QStringLiteral(
    "Nie zapisano schematu do pliku „%1”: projekt nie ma odcinka początkowego (przyłącza), więc nie ma czego "
    "narysować.");

}  // namespace korvena::texts::schematic
