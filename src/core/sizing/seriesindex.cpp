// The series of a catalogue indexed once: the three rules by which a text
// names a list entry folded into one hash, each series' lists and search
// plan built once, the pipe texts formatted once.
#include "core/sizing/seriesindex.h"

#include "core/notepad/notepad.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <algorithm>

namespace korvena {
namespace {

/// Every text s with SeriesEntryText(s) == entry: the rule adds a prefix, for
/// some names a suffix, and a closing blank, so each of its three cases has
/// at most one such text; each candidate is checked against the rule itself.
QStringList NamesGivingEntry(const QString &entry)
{
    QStringList candidates;
    if (!entry.endsWith(u' '))
        return candidates;
    for (const QString *prefix : {&texts::kPrefixPE, &texts::kPrefixPVC}) {
        if (!entry.startsWith(*prefix))
            continue;
        const QString middle = entry.mid(prefix->size(), entry.size() - prefix->size() - 1);
        candidates << middle;
        if (middle.endsWith(texts::kSuffixSPN))
            candidates << middle.chopped(texts::kSuffixSPN.size());
    }
    QStringList names;
    for (const QString &c : candidates) {
        if (SeriesEntryText(c) == entry && !names.contains(c))
            names << c;
    }
    return names;
}

}  // namespace

SeriesIndex::SeriesIndex(const CatalogueLoad &catalogue, QChar decimalSeparator)
    : m_catalogue(catalogue), m_separator(decimalSeparator)
{
    const QStringList &entries = catalogue.entries;
    // FindSeriesEntry tries its rules one after the other over the whole
    // list, the first matching entry of a rule winning: so every key of a
    // rule goes in only where no earlier rule or entry put it.
    const auto add = [this](const QString &key, int entry) {
        if (!m_entryOf.contains(key))
            m_entryOf.insert(key, entry);
    };
    for (int i = 0; i < entries.size(); ++i)
        add(entries[i].left(decltype(Fcis::typ_rury)::kCapacity), i);
    for (int i = 0; i < entries.size(); ++i) {
        for (const QString &name : NamesGivingEntry(entries[i]))
            add(name, i);
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].endsWith(u' '))
            add(entries[i].chopped(1), i);
    }

    // The records of each record type, in table order (FindSeries' rule).
    const int last = std::min<int>(catalogue.rtab_max, kRtabSize - 1);
    QHash<QString, std::vector<int>> recordsOfType;
    for (int n = 0; n <= last; ++n)
        recordsOfType[catalogue.rtab[n].Typ.str()].push_back(n);

    // One series per distinct name; entries of the same name share it.
    QHash<QString, int> seriesOfName;
    m_entrySeries.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString &entry : entries) {
        const QString name = SeriesNameFromEntry(entry);
        auto it = seriesOfName.constFind(name);
        if (it == seriesOfName.constEnd()) {
            IndexedSeries s;
            s.records.diameters.append(texts::kAnyDiameter);
            s.records.records = recordsOfType.value(name);
            for (const int n : s.records.records)
                s.records.diameters.append(FormatGeneral(catalogue.rtab[n].Dz, decimalSeparator));
            for (qsizetype d = 1; d < s.records.diameters.size(); ++d) {
                const QString &text = s.records.diameters[d];
                if (!s.diameterEntries.contains(text))
                    s.diameterEntries.insert(text, static_cast<int>(d));
                s.diameterValues.push_back(ParseInput(text));
            }
            s.plan = PlanSeries(catalogue.rtab, s.records.records);
            it = seriesOfName.insert(name, static_cast<int>(m_series.size()));
            m_series.push_back(std::move(s));
        }
        m_entrySeries.push_back(it.value());
    }

    m_pipeTexts.reserve(static_cast<std::size_t>(std::max(last, -1)) + 1);
    for (int n = 0; n <= last; ++n)
        m_pipeTexts.push_back(FormatPipeTexts(catalogue.rtab[n], decimalSeparator));
}

int SeriesIndex::findEntry(const QString &series) const
{
    return m_entryOf.value(series, -1);
}

int SeriesIndex::findDiameter(int entry, const QString &diameter) const
{
    if (diameter.isEmpty() || diameter == texts::kAnyDiameter)
        return 0;
    const IndexedSeries &s = series(entry);
    if (const auto it = s.diameterEntries.constFind(diameter); it != s.diameterEntries.constEnd())
        return it.value();
    // "12.5" picks the entry listed as "12,5" and the other way round.
    const std::optional<double> value = ParseInput(diameter);
    if (!value)
        return -1;
    for (std::size_t n = 0; n < s.diameterValues.size(); ++n) {
        if (s.diameterValues[n] == value)
            return static_cast<int>(n + 1);
    }
    return -1;
}

}  // namespace korvena
