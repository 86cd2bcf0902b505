// The project file (.kvproj): a project as UTF-8 JSON, read with every value
// checked, written so that reading it gives the same project back, and
// checked against the pipe catalogue it is sized with.
//
// The file:
//   { "format": "korvena-project", "version": 1,
//     "name", "author", "notes", "catalogue": texts,
//     "building": a DesignFlowRule kind ("residential", "office"),
//     "water": "cold" | "hot", "temperature_c", "velocity_max_ms",
//     "supply_pressure_mpa": number | null, "meter_loss_m",
//     "outlet_types": [ { "name", "q_cold_ls", "q_hot_ls", "p_min_mpa" } ],
//     "sections": [ { "id", "parent": id | null, "name", "series",
//                     "diameter": "auto" | Dz, "length_m", "rise_m",
//                     "zeta" | "local_percent",
//                     "outlets": [ { "type", "count" } ],
//                     "extra_flow_ls", "flow_ls": number | null } ] }
// Only "format", "version" and each section's "id" must be there; a missing
// key takes the default of project.h (an outlet type needs its "name", an
// outlet its "type" and "count"). Keys the program does not know are passed
// over, so that a file of a later version that only adds keys still opens.
#pragma once

#include "core/project/project.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace korvena {
class SeriesIndex;
struct CatalogueLoad;
}  // namespace korvena

namespace korvena::project {

/// The format's name in the file's "format" key, and the version this
/// program writes and the newest it reads.
inline const QString kProjectFormat = QStringLiteral("korvena-project");
inline constexpr int kProjectFormatVersion = 1;

/// The project in `bytes`, or why it is refused: a Polish reason naming the
/// section (by its id, or its place in "sections" when it has none) and the
/// key at fault, meant to follow a file name (ReadProjectFile adds it).
/// Refused: bytes that are not a JSON object (with the line and column of
/// the fault), another format or a newer version, more than kProjectFileMax
/// bytes or kProjectSectionsMax sections, a value of the wrong type or out of
/// its range (negative or non-finite lengths, flows, counts, coefficients and
/// pressures, counts that are not whole, a temperature outside
/// kTemperatureMin..kTemperatureMax, a velocity limit not above 0), both
/// "zeta" and "local_percent", an empty or repeated id or outlet type name,
/// an unknown parent, building kind, water or outlet type (the project's own
/// types included), no root or more than one, a cycle of parents.
Result<Project> ParseProject(QByteArrayView bytes);

/// The file's bytes: indented UTF-8 JSON with the keys in the order above,
/// numbers written so that they read back as the same doubles, "diameter"
/// "auto" or the Dz, "flow_ls" null when not fixed, and one of "zeta" and
/// "local_percent". ParseProject(ProjectFileBytes(p)) == p for every project
/// ParseProject accepts.
QByteArray ProjectFileBytes(const Project &project);

/// Reads and parses the project file at `path`: only a regular file of at
/// most kProjectFileMax bytes is read. Every failure names the file.
Result<Project> ReadProjectFile(const QString &path);

/// Saves the project to `path`; on a failure the reason in Polish, naming
/// the file, and the file that was there is left whole.
Status SaveProjectFile(const QString &path, const Project &project);

/// The catalogue file the project asks for, for a project read from (or to
/// be saved to) `projectFilePath`: an absolute path as it is, a relative one
/// taken from the project file's folder (from the working directory while
/// the project has no file yet); empty when the project names none, meaning
/// the usual lookup of the catalogue.
QString ProjectCataloguePath(const Project &project, const QString &projectFilePath);

/// Whether every section can be sized with the catalogue: its series is a
/// series of the catalogue (named as the catalogue file writes it, or as the
/// series list shows it, resolved as SeriesIndex::findEntry does) and a
/// chosen Dz is the outer diameter of a pipe of that series. The reason
/// names the section and the value.
Status CheckProjectAgainstCatalogue(const Project &project, const SeriesIndex &index);
/// The same over a loaded catalogue, indexed for this check only.
Status CheckProjectAgainstCatalogue(const Project &project, const CatalogueLoad &catalogue);

}  // namespace korvena::project
