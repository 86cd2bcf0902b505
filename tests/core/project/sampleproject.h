// Projects for the schematic's and the report's tests: the sample building
// shipped in data/ with its catalogue, and generated trees of any shape over
// the same catalogue.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/texts.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvena::project::test {

/// The sample catalogue, data/pipe_wod.dat.
inline const CatalogueLoad &SampleCatalogue()
{
    static const CatalogueLoad load = [] {
        QFile file(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ParseCatalogue(file.readAll());
    }();
    return load;
}

/// The sample building, data/sample-project.kvproj.
inline Project SampleProject()
{
    const Result<Project> read = ReadProjectFile(QStringLiteral(KORVENA_SOURCE_DIR "/data/sample-project.kvproj"));
    EXPECT_TRUE(read) << read.failure().message.toStdString();
    return read ? *read : Project{};
}

/// A tree given as each section's parent (an index before it, or -1 for the
/// root), in the sample's series; each leaf has a basin mixer.
inline Project TreeOf(const std::vector<int> &parents)
{
    Project p;
    p.name = QStringLiteral("Drzewo");
    for (std::size_t i = 0; i < parents.size(); ++i) {
        Section s;
        s.id = QString::number(i);
        if (parents[i] >= 0)
            s.parent = QString::number(parents[i]);
        s.name = QStringLiteral("Odcinek %1").arg(i);
        s.series = QStringLiteral("PE 100 SDR 11 PN 16");
        s.length = 2;
        s.rise = 0.5;
        p.sections.push_back(s);
    }
    for (std::size_t i = 0; i < parents.size(); ++i) {
        if (std::find(parents.begin(), parents.end(), static_cast<int>(i)) == parents.end())
            p.sections[i].outlets = {{texts::project::kOutletBasinMixerDN15, 1}};
    }
    return p;
}

/// A building's parents for TreeOf: a riser of `floors` pieces, on each
/// floor a corridor with `flats` flats, each flat a kitchen and a bathroom.
inline std::vector<int> Building(int floors, int flats)
{
    std::vector<int> parents{-1};
    int riser = 0;
    for (int f = 0; f < floors; ++f) {
        parents.push_back(riser);
        riser = static_cast<int>(parents.size()) - 1;
        parents.push_back(riser);
        const int corridor = static_cast<int>(parents.size()) - 1;
        for (int n = 0; n < flats; ++n) {
            parents.push_back(corridor);
            const int flat = static_cast<int>(parents.size()) - 1;
            parents.push_back(flat);
            parents.push_back(flat);
        }
    }
    return parents;
}

}  // namespace korvena::project::test
