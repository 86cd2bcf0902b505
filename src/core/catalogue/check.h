// A catalogue file checked whole: every line the loader would stop at or pass
// over, and what loads but is probably a mistake.
#pragma once

#include "core/limits.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace korvena {

struct CatalogueFinding {
    qint64 line = 0;       ///< 1-based; 0 for the file as a whole
    bool warning = false;  ///< loads, but is probably a mistake
    QString text;          ///< what is wrong, Polish
    QString lineText;      ///< the line as read, for display; empty when not shown
};

struct CatalogueCheck {
    std::vector<CatalogueFinding> findings;  ///< in line order; the first kCheckFindingsMax found
    qint64 omittedProblems = 0;              ///< found beyond those, only counted
    qint64 omittedWarnings = 0;
    qint64 lines = 0;  ///< lines read
    int series = 0;    ///< series lines
    int pipes = 0;     ///< data lines that read as pipes
    qint64 problems() const;
    qint64 warnings() const;
    /// Keeps `finding` while there are fewer than kCheckFindingsMax, else
    /// only counts it.
    void add(CatalogueFinding finding);
};

/// Checks every line of the catalogue, going on past the lines the loader
/// stops at. Problems: lines that cannot be read, blank lines and other
/// lines the loader passes over, lines after the end line, a missing end
/// line, pipes before the first series, series without pipes, series names
/// too long for the table, pipes beyond the table's capacity, a series name
/// or catalogue number that loads otherwise than written (no opening quote
/// after its comma, a byte the code page leaves undefined), a negative
/// diameter, wall or roughness. Warnings: a wall of half the outer diameter
/// or more, a roughness beyond any pipe's (another unit?), a series name
/// given twice, a diameter given twice in a series, a file in UTF-8 with
/// letters beyond ASCII (the file should be Windows-1250). `fileName` is the file as the
/// user knows it, for the messages that name it.
CatalogueCheck CheckCatalogue(QByteArrayView bytes, const QString &fileName);

}  // namespace korvena
