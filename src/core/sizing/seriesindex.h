// What every section over a loaded catalogue needs of its series, found once
// per catalogue: the series list entry a text stands for, each series'
// records, diameter list and search plan, and the texts of each pipe.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/sizing/search.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace korvena {

/// One series as the diameter list and the search see it.
struct IndexedSeries {
    SeriesRecords records;  ///< FindSeries' records and diameter texts
    SeriesPlan plan;        ///< the records prepared for searches
    /// Diameter text -> the first list entry (1-based) with that text.
    QHash<QString, int> diameterEntries;
    /// ParseInput of each listed diameter (index n-1 for entry n).
    std::vector<std::optional<double>> diameterValues;
};

/// A loaded catalogue indexed for sizing many sections, with numbers in the
/// lists and texts written with `decimalSeparator`. Keeps a reference to the
/// catalogue, which must outlive it.
class SeriesIndex {
public:
    SeriesIndex(const CatalogueLoad &catalogue, QChar decimalSeparator);

    const CatalogueLoad &catalogue() const { return m_catalogue; }
    QChar decimalSeparator() const { return m_separator; }

    /// FindSeriesEntry(catalogue.entries, series), with one hash look-up.
    int findEntry(const QString &series) const;
    /// Every text findEntry resolves, with its list entry.
    const QHash<QString, int> &entryTexts() const { return m_entryOf; }
    /// The series behind list entry `entry` (0 <= entry < entries.size()).
    const IndexedSeries &series(int entry) const { return m_series[static_cast<std::size_t>(m_entrySeries[entry])]; }
    /// FindDiameterEntry(series(entry).records.diameters, diameter).
    int findDiameter(int entry, const QString &diameter) const;
    /// FormatResults' pipe texts of record `record`.
    std::span<const PipeTexts> pipeTexts() const { return m_pipeTexts; }

private:
    const CatalogueLoad &m_catalogue;
    QChar m_separator;
    QHash<QString, int> m_entryOf;  ///< any text FindSeriesEntry resolves -> its entry
    std::vector<IndexedSeries> m_series;
    std::vector<int> m_entrySeries;  ///< list entry -> m_series index
    std::vector<PipeTexts> m_pipeTexts;
};

}  // namespace korvena
