// The notepad as one model: the stored entries (tc, twind) and the notepad
// text made from them. Both files come from here: the .txt from the text,
// the .csv from the entries; a window only shows the text.
#pragma once

#include "core/io/textbytes.h"
#include "core/notepad/notepad.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace korvena {

class NotepadModel {
public:
    /// Works on the entry table `tc` and the counter `twind`, which outlive it.
    NotepadModel(std::array<Fcis, kTcSize> &tc, int32_t &twind) : m_tc(tc), m_twind(twind) {}
    NotepadModel(const NotepadModel &) = delete;
    NotepadModel &operator=(const NotepadModel &) = delete;

    /// Told of every change of the text: `cleared` when it starts anew, then
    /// the lines appended.
    struct View {
        std::function<void()> cleared;
        std::function<void(const QStringList &)> appended;
    };
    void setView(View view) { m_view = std::move(view); }

    /// Empties the notepad: the two header lines, twind 1. The entries in
    /// tc stay as they are until they are stored over.
    void reset();
    /// Stores `entry` as entry twind and appends its block to the text (see
    /// EntryBlock). The caller has checked that the notepad is not full.
    void store(const Fcis &entry, bool anyDiameter, bool withLossLimit);
    /// Makes `entries` (at most the table's capacity) the entries 1, 2, ...
    /// with their text, as if they had been stored one by one after a reset.
    void restore(std::span<const Fcis> entries);

    /// The notepad text, line by line.
    const QStringList &lines() const { return m_lines; }
    /// The stored entries, 1 to twind - 1.
    std::span<const Fcis> entries() const;

    /// The bytes of the saved notepad (.txt).
    QByteArray textBytes() const { return TextBytes(m_lines); }
    /// The bytes of the table export (.csv).
    QByteArray tableBytes() const { return TableBytes(entries()); }

private:
    void append(const QStringList &lines);
    void clear();

    std::array<Fcis, kTcSize> &m_tc;
    int32_t &m_twind;
    QStringList m_lines;
    View m_view;
};

}  // namespace korvena
