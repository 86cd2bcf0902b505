// The notepad: stored design sections, their text blocks, and the bytes of
// the .txt and .csv files made from them.
#pragma once

#include "core/limits.h"
#include "core/text/shortstring.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

namespace korvena {

/// One stored design section: the texts the main window showed when it was
/// stored, each cut to its capacity in Windows-1250 characters (a result
/// number in scientific form keeps its exponent: NewEntry).
struct Fcis {
    ShortString<15> odcinek;
    ShortString<50> typ_rury;
    ShortString<10> srednica;
    ShortString<kInputTextCapacity> dlugosc;
    ShortString<kInputTextCapacity> przeplyw;
    ShortString<kInputTextCapacity> strata_max;
    ShortString<50> nr_kat;
    ShortString<15> srednice;
    ShortString<6> strata_jedn;
    ShortString<6> strata_calk;
    ShortString<6> predkosc;
    ShortString<6> chropowatosc;
};

/// Whether ending the program would lose sections: the ones stored since the
/// notepad was last saved (.txt), exported (.csv) or printed. Emptying the
/// notepad or replacing it by a table read back leaves nothing to lose.
class UnsavedSections {
public:
    /// A section was stored.
    void added() { ++m_count; }
    /// The whole notepad went into a file or onto paper.
    void kept() { m_count = 0; }
    /// The notepad was emptied, or now holds a table read from a file.
    void replaced() { m_count = 0; }

    /// The sections that have gone nowhere yet.
    int count() const { return m_count; }
    bool any() const { return m_count > 0; }

private:
    int m_count = 0;
};

/// The number of an entry's fields: the columns of the table export and of
/// the results table.
inline constexpr int kFcisFields = 12;

/// Calls `visit` with each of the entry's fields, in the order of the
/// tables' columns.
template <typename Entry, typename Visit> void ForEachField(Entry &w, Visit &&visit)
{
    visit(w.odcinek);
    visit(w.typ_rury);
    visit(w.srednica);
    visit(w.dlugosc);
    visit(w.przeplyw);
    visit(w.strata_max);
    visit(w.nr_kat);
    visit(w.srednice);
    visit(w.strata_jedn);
    visit(w.strata_calk);
    visit(w.predkosc);
    visit(w.chropowatosc);
}

/// The entry's fields in the order of the tables' columns.
QStringList EntryFields(const Fcis &entry);

/// The entry of these fields, in the order of the tables' columns, each cut
/// to its capacity; fields missing at the end are empty.
Fcis EntryFromFields(const QStringList &fields);

/// The two header lines of an empty notepad.
QStringList NotepadHeader();

/// The 16 lines of an entry's block, or 17 with the loss-limit line.
/// `anyDiameter`: the diameter list stood on its first entry (no unit after the
/// diameter). `withLossLimit`: E_Smax was not empty.
QStringList EntryBlock(const Fcis &entry, bool anyDiameter, bool withLossLimit);

/// The whole notepad text of these entries: the header, then each entry's
/// block as storing it wrote it. The diameter stood on "dowolna" exactly when
/// the entry holds that word, and the loss limit was given exactly when the
/// entry holds one, so the blocks come out as they were.
QStringList NotepadText(std::span<const Fcis> entries);

/// The header line of the table export.
QString TableHeader();

/// One line of the table export: the twelve fields joined by ';'.
QString TableLine(const Fcis &entry);

/// The bytes of the table export for the given entries.
QByteArray TableBytes(std::span<const Fcis> entries);

/// Appends the bytes of one line of the table export, CR LF included: the
/// same bytes TableBytes writes for the entry.
void AppendTableLineBytes(QByteArray &out, const Fcis &entry);

/// Adds ".<suffix>" to a file name that has no extension.
QString WithDefaultSuffix(const QString &path, const QString &suffix);

/// The path the shared save dialog offers: the folder and base name kept
/// from its last confirmed use, with this command's extension, so that
/// accepting the offer never writes the notepad over the table or the other
/// way round ("/w/odcinki.txt" offered to the export is "/w/odcinki.csv").
/// Empty when nothing is kept.
QString OfferedSavePath(const QString &keptPath, const QString &suffix);

}  // namespace korvena
