// Fuzz target: the project file read over arbitrary bytes. Checks the
// promises of projectfile.h: a refusal is a short text; what is read is a
// tree with one root whose values lie in their ranges, and writing it and
// reading that again gives the same project and the same bytes.
#include "core/limits.h"
#include "core/project/projectfile.h"

#include <QSet>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace korvena;
using namespace korvena::project;

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

bool NonNegative(double d)
{
    return std::isfinite(d) && d >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<Project> read = ParseProject(bytes);
    if (!read) {
        Require(!read.error().isEmpty() && read.error().size() < 600);
        return 0;
    }
    const Project &p = *read;
    Require(p.temperature >= kTemperatureMin && p.temperature <= kTemperatureMax);
    Require(std::isfinite(p.velocityMax) && p.velocityMax > 0);
    Require(NonNegative(p.meterLoss) && (!p.supplyPressure || NonNegative(*p.supplyPressure)));
    int roots = 0;
    QSet<QString> ids;
    for (const Section &s : p.sections) {
        roots += s.parent ? 0 : 1;
        Require(!s.id.isEmpty() && !ids.contains(s.id));
        ids.insert(s.id);
        Require(NonNegative(s.length) && std::isfinite(s.rise) && NonNegative(s.local.value));
        Require(NonNegative(s.extraFlow) && (!s.fixedFlow || NonNegative(*s.fixedFlow)));
        Require(!s.diameter || (std::isfinite(*s.diameter) && *s.diameter > 0));
        for (const OutletCount &o : s.outlets)
            Require(o.count >= 0);
    }
    Require(roots == 1);

    const QByteArray written = ProjectFileBytes(p);
    const Result<Project> again = ParseProject(written);
    Require(again && *again == p);
    Require(ProjectFileBytes(*again) == written);
    return 0;
}
