// The series overview on paper: a header naming the catalogue, the series,
// the inputs, the water and the date, then the table, as many landscape
// sheets as the series needs.
#pragma once

#include "core/print/printerdevice.h"
#include "core/sizing/overview.h"

#include <QString>
#include <QStringList>

namespace korvena {

/// What the header of a printed or written overview names.
struct OverviewReport {
    QString catalogueFile;  ///< the catalogue's path as the user gave it
    QString series;         ///< the series list entry
    OverviewInputs inputs;
    QString date;  ///< as the header shows it
};

/// The header's lines: catalogue, series, inputs, water and date. A long
/// series name is cut, as in the chart's title.
QStringList OverviewHeaderLines(const OverviewReport &report, const Overview &overview, QChar decimalSeparator);

/// The nomogram's title: the series (a long name cut) and the water's
/// temperature.
QString ChartTitle(const OverviewReport &report, QChar decimalSeparator);

/// The line under the table: the smallest pipe meeting hm and the band.
QString SmallestFittingLine(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, bool withLimit);

/// The lines under the table: SmallestFittingLine and, where the main
/// window's unit loss of the chosen pipe differs from the exact one, the
/// note saying so (ChosenPipeNote at `temperature`).
QStringList LinesUnderTable(const std::array<Rura, kRtabSize> &rtab, const Overview &overview, bool withLimit,
                            double temperature, QChar decimalSeparator);

/// Prints the overview: landscape, margins 0.8 inch, Arial; the title and
/// header lines, the column headings (again on each further sheet), one
/// line a pipe (the pipe the main window chooses in bold, rows out of the
/// velocity band in italics), the lines under the table and the legend. When anything fails the open document is
/// abandoned and the error passes on.
void PrintOverview(PrinterDevice &device, const std::array<Rura, kRtabSize> &rtab, const OverviewReport &report,
                   const Overview &overview, QChar decimalSeparator);

}  // namespace korvena
