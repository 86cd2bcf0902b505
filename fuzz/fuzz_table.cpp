// Fuzz target: a results table read back over arbitrary bytes. Checks the
// promises of tablefile.h: a refusal names a line and reads nothing; what is
// read fits the notepad, and exporting it and reading that again gives the
// same entries and the same bytes.
#include "core/notepad/tablefile.h"

#include <cstdint>
#include <cstdlib>

using namespace korvena;

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const TableRead read = ParseTable(bytes);
    if (!read) {
        Require(read.failure().line >= 1 && read.failure().line <= bytes.count('\n') + 1);
        Require(read.error().size() < 200);
        return 0;
    }
    const std::vector<Fcis> &entries = *read;
    Require(entries.size() <= static_cast<std::size_t>(kTcSize));

    const QByteArray exported = TableBytes(entries);
    // A table as the export writes it (CR LF after every line, nothing
    // after the last) comes back byte for byte.
    const bool asExported = bytes.endsWith("\r\n") && !bytes.endsWith("\r\n\r\n") &&
        bytes.count('\n') == bytes.count(QByteArrayView("\r\n"));
    Require(!asExported || exported == bytes);
    const TableRead again = ParseTable(exported);
    Require(again && again->size() == entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n)
        Require(EntryFields((*again)[n]) == EntryFields(entries[n]));
    Require(TableBytes(*again) == exported);
    Require(NotepadText(entries).size() >= 2 + 16 * static_cast<qsizetype>(entries.size()));
    return 0;
}
