// Fuzz target: the catalogue loader over arbitrary bytes, and the list rules
// over whatever it loaded. Checks the promises of catalogue.h.
#include "core/catalogue/catalogue.h"
#include "core/catalogue/check.h"
#include "core/catalogue/location.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace korvena;

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

bool NoControlCharacters(const QString &s)
{
    for (QChar c : s) {
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CatalogueLoad c =
        ParseCatalogue(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));

    Require(c.rtab_max >= -1 && c.rtab_max < kRtabSize);
    Require(c.droppedRecords >= 0);
    Require(c.droppedRecords == 0 || c.rtab_max == kRtabSize - 1);
    Require(c.lastLine >= 0 && (size == 0) == (c.lastLine == 0));
    Require(c.skipped.size() <= 100);
    for (int n = 0; n <= c.rtab_max; ++n) {
        const Rura &r = c.rtab[static_cast<size_t>(n)];
        Require(r.Typ.str().size() <= 50 && r.Nrkat.str().size() <= 50);
        Require(NoControlCharacters(r.Typ.str()) && NoControlCharacters(r.Nrkat.str()));
        Require(r.Dw == r.Dz - 2 * r.Grub || std::isnan(r.Dw));
    }
    for (int n = c.rtab_max + 1; n < kRtabSize; ++n)
        Require(c.rtab[static_cast<size_t>(n)].Typ.isEmpty() && c.rtab[static_cast<size_t>(n)].Dz == 0);

    const QString message = c.userMessage(kCatalogueFileName);
    if (c.error) {
        Require(!c.endLineSeen);
        Require(c.error->line >= 1 && c.error->line == c.lastLine);
        Require(c.error->text.size() <= 81 && !c.error->reason.isEmpty());
        Require(message.contains(QString::number(c.error->line)));
    }
    Require(message.isEmpty() == (!c.error && c.endLineSeen && c.droppedRecords == 0));
    Require(message.size() < 1000);

    // The list rules over every entry: indices inside the loaded records,
    // one diameter per record after "dowolna".
    for (const QString &entry : c.entries) {
        const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(entry), u',');
        Require(s.diameters.size() == static_cast<qsizetype>(s.records.size()) + 1);
        for (int n : s.records)
            Require(n >= 0 && n <= c.rtab_max);
    }

    // The whole-file check agrees with the loader: where the loader stopped
    // or noted something, the check has a problem at that line; a file the
    // loader read cleanly to its end line may still have problems after it.
    const CatalogueCheck check = CheckCatalogue(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), kCatalogueFileName);
    const qint64 omitted = check.omittedProblems + check.omittedWarnings;
    Require(check.problems() + check.warnings() == static_cast<qint64>(check.findings.size()) + omitted);
    Require(check.findings.size() <= static_cast<std::size_t>(kCheckFindingsMax));
    Require(check.lines == c.lastLine || c.error || c.endLineSeen);
    // Past the bound the findings are only counted.
    auto problemAt = [&](qint64 line) {
        return omitted > 0 || std::any_of(check.findings.begin(), check.findings.end(), [&](const CatalogueFinding &f) {
                   return !f.warning && f.line == line;
               });
    };
    if (c.error)
        Require(problemAt(c.error->line));
    for (const CatalogueNote &n : c.skipped)
        Require(problemAt(n.line));
    for (std::size_t i = 1; i < check.findings.size(); ++i)
        Require(check.findings[i - 1].line <= check.findings[i].line);
    return 0;
}
