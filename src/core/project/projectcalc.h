// The calculation of an installation project: the tree of sections, each
// section's sum of normative flows and design flow, its pipe, its friction
// and local losses, the head spent from the connection, the outlet that needs
// the most head (the critical path) and the balance against the pressure
// available at the connection. Every figure the window, the report, the csv
// and the command line's JSON show comes from CalculateProject.
#pragma once

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/sizing/seriesindex.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korvena::project {

/// What is worth a designer's attention about a section's result. The JSON
/// writes each as its short English name (SectionFlagName), the csv and the
/// text report as a Polish word (SectionFlagText).
enum class SectionFlag : unsigned {
    /// "over_velocity": the velocity is above the project's velocity limit
    /// (a chosen diameter, or an automatic one that found no pipe within it).
    OverVelocity = 1u << 0,
    /// "no_pipe_within_limit": automatic diameter, and even the largest pipe
    /// of the series is over the velocity limit; the largest is taken.
    NoPipeWithinLimit = 1u << 1,
    /// "not_sized": no pipe was chosen (no flow, or one of the faults
    /// below); the pipe's figures are absent and the losses are 0.
    NotSized = 1u << 2,
    /// "unknown_series": the catalogue has no series of this name.
    UnknownSeries = 1u << 3,
    /// "unknown_diameter": the chosen Dz is not a pipe of the series.
    UnknownDiameter = 1u << 4,
    /// "unknown_outlet": an outlet type of the section is neither built in nor
    /// the project's own; it is left out of the sums.
    UnknownOutlet = 1u << 5,
    /// "unknown_building": the project's building kind has no design-flow
    /// rule; the computed flow is then the plain sum of normative flows.
    UnknownBuilding = 1u << 6,
    /// "detached": the section cannot be reached from the root (its parent
    /// is unknown, it lies on a cycle or below one, or it is a second root);
    /// nothing of it is computed and its outlets do not count.
    Detached = 1u << 7,
};

/// Every flag, in the order the outputs list them.
inline constexpr SectionFlag kSectionFlags[] = {
    SectionFlag::OverVelocity,    SectionFlag::NoPipeWithinLimit, SectionFlag::NotSized,
    SectionFlag::UnknownSeries,   SectionFlag::UnknownDiameter,   SectionFlag::UnknownOutlet,
    SectionFlag::UnknownBuilding, SectionFlag::Detached,
};

/// A set of SectionFlag.
struct SectionFlags {
    unsigned bits = 0;

    bool has(SectionFlag f) const { return (bits & static_cast<unsigned>(f)) != 0; }
    void set(SectionFlag f) { bits |= static_cast<unsigned>(f); }
    bool empty() const { return bits == 0; }
    friend bool operator==(SectionFlags, SectionFlags) = default;
};

/// The flag's name in the JSON ("over_velocity", ...).
QString SectionFlagName(SectionFlag flag);

/// The flag as the csv and the report show it (Polish).
QString SectionFlagText(SectionFlag flag);

/// The sections as a tree, by index into Project::sections.
struct ProjectTree {
    /// The root: the first section without a parent; -1 when there is none.
    int root = -1;
    /// Each section's parent: the section its parent identifier names; -1
    /// for a root and for an identifier no section has.
    std::vector<int> parent;
    /// Each section's children, in the order of Project::sections. A
    /// detached section's children are listed but detached too.
    std::vector<std::vector<int>> children;
    /// The sections reachable from the root, depth first, each before its
    /// children, siblings in the order of Project::sections ("tree order").
    std::vector<int> order;
};

/// Builds the tree of `project`: parents found by identifier (the first
/// section of an identifier stands for it), never looping on a cycle.
ProjectTree BuildProjectTree(const Project &project);

/// The result of one section.
struct SectionResult {
    double sumQn = 0;        ///< sum of normative flows of the subtree [l/s]
    double largestQn = 0;    ///< largest single normative flow in the subtree [l/s]
    double extraFlow = 0;    ///< sum of the extra flows of the subtree [l/s]
    double flow = 0;         ///< design flow q [l/s]: simultaneity + extra, or the fixed flow
    bool fixedFlow = false;  ///< the flow is the section's fixed flow
    /// The pipe (an rtab index); -1 when the section is not sized, and then
    /// every figure of the pipe below is 0.
    int record = -1;
    double dz = 0;        ///< outer diameter [mm]
    double dw = 0;        ///< inner diameter [mm]
    double velocity = 0;  ///< v [m/s]
    double reynolds = 0;  ///< Re
    double lambda = 0;    ///< Darcy friction factor
    double unitLoss = 0;  ///< i [per mille]
    double hLin = 0;      ///< friction loss i L [m]
    double hLocal = 0;    ///< local losses [m]
    double dh = 0;        ///< hLin + hLocal [m]
    /// Head spent from the connection to the downstream end: the sum of
    /// rise + dh from the root through this section [m]; 0 for a detached
    /// section.
    double head = 0;
    SectionFlags flags;

    bool sized() const { return record >= 0; }
};

/// The outlet that needs the most head at the connection.
struct CriticalOutlet {
    int section = -1;       ///< its section (index into Project::sections)
    QString outlet;         ///< its outlet type
    double pMin = 0;        ///< the type's required pressure [MPa]
    std::vector<int> path;  ///< section indices from the root down to `section`
    double headM = 0;       ///< required head at the connection [m]
    double kPa = 0;         ///< the same [kPa]
    double MPa = 0;         ///< the same [MPa]
};

/// The required head against the pressure available at the connection.
struct SupplyBalance {
    double availableMPa = 0;
    double availableM = 0;    ///< availableMPa in metres of water
    double reserveM = 0;      ///< availableM - the critical outlet's head [m]
    bool sufficient = false;  ///< reserveM >= 0
};

/// The whole result; `sections` in the order of Project::sections.
struct ProjectResult {
    ProjectTree tree;
    std::vector<SectionResult> sections;
    double viscosity = 0;  ///< kinematic viscosity of the water [m2/s]
    /// None when no outlet in the tree draws the project's water.
    std::optional<CriticalOutlet> critical;
    /// None without an available pressure or without a critical outlet.
    std::optional<SupplyBalance> supply;
};

/// Head needed at the connection for an outlet whose section spends
/// `sectionHead` [m] from the connection, with required pressure `pMin`
/// [MPa], behind a water meter losing `meterLoss` [m].
double RequiredHead(double sectionHead, double pMin, double meterLoss);

/// Calculates `project` over the indexed catalogue. Meant for a project that
/// passed the project file's checks; any other is calculated too, as far as
/// it goes, its faults flagged on its sections (never a crash or a loop).
ProjectResult CalculateProject(const Project &project, const SeriesIndex &catalogue);

/// The same over a loaded catalogue (indexes it first; a caller that
/// recalculates often keeps a SeriesIndex instead).
ProjectResult CalculateProject(const Project &project, const CatalogueLoad &catalogue);

// ---------------------------------------------------------------- outputs

/// The command line's JSON (UTF-8, numbers unrounded: the shortest text
/// that reads back as the same double; keys in this order, a section a
/// few lines):
/// { "nu_m2s", "sections": [ { "id", "name", "parent", "sum_qn_ls",
/// "flow_ls", "dz_mm", "dw_mm", "catalogue_no", "v_ms", "re", "lambda",
/// "i_permille", "h_lin_m", "h_local_m", "dh_m", "head_m", "flags" } ],
/// "critical": null | { "section", "outlet", "path", "required_head_m",
/// "required_kpa", "required_mpa" }, "supply": null | { "available_mpa",
/// "reserve_m", "sufficient" } }. A section's parent is its parent's id or
/// null for the root; the pipe's figures (dz_mm .. i_permille) are null for
/// a section not sized, head_m is null for a detached one; flags are
/// SectionFlagName's. `catalogue` gives the catalogue numbers.
QByteArray ProjectResultJson(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue);

/// The csv's header: machine-readable column names with their units.
QString ProjectCsvHeader();

/// One csv line's fields of section `index`: numbers in the general format
/// (every digit kept) with `decimalSeparator`, empty for a figure that is
/// absent, flags as SectionFlagText joined by ", ".
QStringList ProjectCsvFields(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                             int index, QChar decimalSeparator);

/// The section table as the table export writes a table: Windows-1250, ';'
/// between fields (a field holding ';', a quote or a line break is quoted,
/// its quotes doubled), CR LF after every line; ProjectCsvHeader, then one
/// line a section in the order of Project::sections.
QByteArray ProjectCsvBytes(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                           QChar decimalSeparator);

/// Each section's depth below the root (0 for the root and for a detached
/// section), by index into Project::sections.
std::vector<int> SectionDepths(const ProjectTree &tree);

/// The report's header lines: the project's name, its author (when given),
/// the building, the water with its temperature, viscosity and g, and the
/// velocity limit.
QStringList ProjectHeaderLines(const Project &project, const ProjectResult &result, QChar decimalSeparator);

/// One row of the report's section table.
struct ReportRow {
    int section = -1;  ///< index into Project::sections
    int depth = 0;     ///< below the root; 0 for a detached section
    /// The texts of texts::project::kReportColumns, the name not indented;
    /// the pipe's figures empty when the section is not sized, the head
    /// empty for a detached section, the last the flags (SectionFlagText).
    QStringList cells;
};

/// The section table's rows: the sections in tree order, then the detached
/// ones in the order of Project::sections.
std::vector<ReportRow> ProjectReportRows(const Project &project, const ProjectResult &result,
                                         const CatalogueLoad &catalogue, QChar decimalSeparator);

/// The head balance: the critical outlet and its section, a line for each
/// section of its path (rise + losses and the running head), the outlet's
/// required pressure, the meter's loss (when not 0), the required head in
/// m, kPa and MPa, and the available pressure with the reserve or the
/// shortfall (or that none was given).
QStringList ProjectBalanceLines(const Project &project, const ProjectResult &result, QChar decimalSeparator);

/// The plain text report: the header (project, author, building, water,
/// temperature, viscosity), the section table in tree order, the critical
/// path with its head balance and the supply line. Lines end with '\n'.
QString ProjectTextReport(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                          QChar decimalSeparator);

}  // namespace korvena::project
