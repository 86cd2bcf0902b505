// The installation project: one whole recalculation (as after an edit in the
// project window) of generated buildings of 100, 1 000 and 10 000 sections,
// over a catalogue indexed once, as the window keeps it, and with the
// catalogue indexed on every call, as the command line does once; and the
// outputs of the largest; one edit with its undo step, and what the step
// keeps. Every figure is CPU time.
#include "measure.h"

#include "core/catalogue/catalogue.h"
#include "core/project/edits.h"
#include "core/project/projectcalc.h"
#include "core/sizing/seriesindex.h"
#include "core/texts.h"
#include "support/batchtable.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvena::bench {
namespace {

using project::Project;
using project::Section;

const CatalogueLoad &ProjectCatalogue()
{
    static const CatalogueLoad load = ParseCatalogue(test::BatchCatalogue());
    return load;
}

/// A block of flats of exactly `count` sections: the connection, then a
/// main in the basement with a riser off each of its sections; each riser
/// has a section a floor (8 floors); each floor feeds four flats, each flat
/// a branch to a bathroom (basin, bath, cistern, washing machine) and a
/// kitchen (sink, dishwasher). The risers and mains are sized
/// automatically, the flats' branches have a chosen Dz 25 and local losses
/// as a percentage, the rest sums of zeta.
Project Building(int count)
{
    namespace t = texts::project;
    constexpr int kFloors = 8;
    constexpr int kFlatsPerFloor = 4;
    Project p;
    p.name = QStringLiteral("Osiedle");
    p.supplyPressure = 0.4;
    p.meterLoss = 1.5;
    p.sections.reserve(static_cast<std::size_t>(count));
    int next = 0;
    const auto add = [&](const QString &parent, double length, double rise) -> QString {
        if (static_cast<int>(p.sections.size()) >= count)
            return {};
        Section s;
        s.id = QString::number(++next);
        if (!parent.isEmpty())
            s.parent = parent;
        s.name = QStringLiteral("Odcinek ") + s.id;
        s.series = QStringLiteral("PE 100 SDR 11");
        s.length = length;
        s.rise = rise;
        s.local = {project::LocalLossKind::Zeta, 1.5};
        p.sections.push_back(s);
        return s.id;
    };
    QString main = add({}, 15, 1.2);
    while (static_cast<int>(p.sections.size()) < count) {
        main = add(main, 6, 0);
        QString riser = main;
        for (int floor = 0; floor < kFloors && !riser.isEmpty(); ++floor) {
            riser = add(riser, 3, 3);
            for (int flat = 0; flat < kFlatsPerFloor; ++flat) {
                const QString branch = add(riser, 5, 0);
                if (branch.isEmpty())
                    break;
                Section &b = p.sections.back();
                b.diameter = 25;
                b.local = {project::LocalLossKind::Percent, 30};
                if (!add(branch, 4, 0).isEmpty())
                    p.sections.back().outlets = {{t::kOutletBasinMixerDN15, 1},
                                                 {t::kOutletBathMixerDN15, 1},
                                                 {t::kOutletCisternDN15, 1},
                                                 {t::kOutletWashingMachineDN15, 1}};
                if (!add(branch, 6, 0).isEmpty())
                    p.sections.back().outlets = {{t::kOutletSinkMixerDN15, 1}, {t::kOutletDishwasherDN15, 1}};
            }
        }
    }
    return p;
}

const Project &Cached(int count)
{
    static std::map<int, Project> projects;
    auto it = projects.find(count);
    if (it == projects.end())
        it = projects.emplace(count, Building(count)).first;
    return it->second;
}

/// One edit (a length) and the whole recalculation after it.
void RecalculateIndexed(benchmark::State &state)
{
    Project p = Cached(static_cast<int>(state.range(0)));
    const SeriesIndex index(ProjectCatalogue(), u'.');
    int edit = 0;
    for (auto _ : state) {
        p.sections[static_cast<std::size_t>(edit++ % p.sections.size())].length += 0.5;
        const project::ProjectResult result = project::CalculateProject(p, index);
        benchmark::DoNotOptimize(result.critical);
    }
    state.counters["sections"] = static_cast<double>(p.sections.size());
}

/// The same with the catalogue indexed on every call.
void RecalculateFromLoad(benchmark::State &state)
{
    const Project &p = Cached(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(project::CalculateProject(p, ProjectCatalogue()).critical);
}

/// The heap in use now [bytes].
double HeapInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

/// One edit of a section's length as the project window makes it: the
/// project copied, the field set, and the undo step's change taken. The
/// counters give what an undo step keeps on the heap, as the window keeps it
/// (the change) and as two whole copies of the project would.
void EditStep(benchmark::State &state)
{
    const Project &p = Cached(static_cast<int>(state.range(0)));
    std::size_t edit = 0;
    for (auto _ : state) {
        Project after = p;
        project::Section fields = after.sections[edit++ % after.sections.size()];
        fields.length += 0.5;
        benchmark::DoNotOptimize(project::SetSectionFields(after, fields.id, fields));
        benchmark::DoNotOptimize(project::ChangeBetween(p, after).added.size());
    }
    constexpr int kSteps = 100;
    const auto perStep = [&](const auto &keep) {
        const double before = HeapInUse();
        const auto kept = keep();
        const double used = HeapInUse() - before;
        benchmark::DoNotOptimize(kept.size());
        return used / kSteps;
    };
    state.counters["step_bytes"] = perStep([&] {
        std::vector<project::ProjectChange> steps;
        steps.reserve(kSteps);
        for (int i = 0; i < kSteps; ++i) {
            Project after = p;
            after.sections[static_cast<std::size_t>(i) % after.sections.size()].length += 0.5;
            steps.push_back(project::ChangeBetween(p, after));
        }
        return steps;
    });
    state.counters["two_copies_bytes"] = perStep([&] {
        std::vector<std::pair<Project, Project>> steps;
        steps.reserve(kSteps);
        for (int i = 0; i < kSteps; ++i) {
            Project after = p;
            after.sections[static_cast<std::size_t>(i) % after.sections.size()].length += 0.5;
            steps.emplace_back(p, std::move(after));
        }
        return steps;
    });
}

/// The outputs of a calculated project.
enum class Output { Json, Csv, Report };

void WriteOutput(benchmark::State &state, Output which)
{
    const Project &p = Cached(static_cast<int>(state.range(0)));
    const CatalogueLoad &catalogue = ProjectCatalogue();
    const project::ProjectResult result = project::CalculateProject(p, catalogue);
    for (auto _ : state) {
        switch (which) {
        case Output::Json:
            benchmark::DoNotOptimize(project::ProjectResultJson(p, result, catalogue).size());
            break;
        case Output::Csv:
            benchmark::DoNotOptimize(project::ProjectCsvBytes(p, result, catalogue, u',').size());
            break;
        case Output::Report:
            benchmark::DoNotOptimize(project::ProjectTextReport(p, result, catalogue, u',').size());
            break;
        }
    }
}

}  // namespace

void RegisterProject()
{
    for (const int count : {100, 1000, 10000}) {
        Median(benchmark::RegisterBenchmark("Project/Recalculate", RecalculateIndexed)
                   ->Arg(count)
                   ->MeasureProcessCPUTime(),
               benchmark::kMillisecond);
        Median(benchmark::RegisterBenchmark("Project/EditStep", EditStep)->Arg(count)->MeasureProcessCPUTime(),
               benchmark::kMillisecond);
        Median(benchmark::RegisterBenchmark("Project/RecalculateFromLoad", RecalculateFromLoad)
                   ->Arg(count)
                   ->MeasureProcessCPUTime(),
               benchmark::kMillisecond);
    }
    for (const auto &[name, which] : {std::pair{"Project/Json", Output::Json}, std::pair{"Project/Csv", Output::Csv},
                                      std::pair{"Project/Report", Output::Report}})
        Median(benchmark::RegisterBenchmark(name, WriteOutput, which)->Arg(10000)->MeasureProcessCPUTime(),
               benchmark::kMillisecond);
}

}  // namespace korvena::bench
