/*
 * Keeps the notepad text in m_lines and the entries in the caller's tc array, and uses twind as
 * one more than the number of stored entries. reset, store and restore change both together. All
 * text changes go through clear and append, which also tell the view when its callbacks are set.
 */
#include "core/notepad/notepadmodel.h"

#include <algorithm>

namespace korvena {

void NotepadModel::reset()
{
    clear();
    append(NotepadHeader());
    // twind 1 means no entries are stored.
    m_twind = 1;
}

void NotepadModel::store(const Fcis &entry, bool anyDiameter, bool withLossLimit)
{
    // at() throws std::out_of_range when twind - 1 is past the table. The block is built from the
    // stored copy.
    Fcis &w = m_tc.at(static_cast<size_t>(m_twind - 1));
    w = entry;
    append(EntryBlock(w, anyDiameter, withLossLimit));
    ++m_twind;
}

void NotepadModel::restore(std::span<const Fcis> entries)
{
    // Entries beyond the table's capacity are dropped before copying.
    entries = entries.first(std::min(entries.size(), m_tc.size()));
    std::copy(entries.begin(), entries.end(), m_tc.begin());
    m_twind = static_cast<int32_t>(entries.size()) + 1;
    clear();
    append(NotepadText(entries));
}

std::span<const Fcis> NotepadModel::entries() const
{
    // The clamp keeps the span within 0 to kTcSize even when twind is out of range.
    return std::span(m_tc).first(static_cast<size_t>(std::clamp(m_twind - 1, 0, kTcSize)));
}

void NotepadModel::append(const QStringList &lines)
{
    m_lines += lines;
    if (m_view.appended)
        m_view.appended(lines);
}

void NotepadModel::clear()
{
    m_lines.clear();
    if (m_view.cleared)
        m_view.cleared();
}

}  // namespace korvena
