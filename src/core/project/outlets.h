// The standard's data for water installations in buildings: the normative
// flows and pressures of the outlet types, and the design flow of a section
// from the sum of the normative flows of the outlets it feeds. Kept as
// tables: another outlet type or another kind of building is a row.
#pragma once

#include "core/project/project.h"

#include <QString>
#include <limits>
#include <span>
#include <vector>

namespace korvena::project {

/// The built-in outlet types (the standard's table of normative flows),
/// in the table's order.
std::span<const OutletType> BuiltInOutletTypes();

/// The outlet types a project may use: the built-in table, with the
/// project's own types replacing a built-in one of the same name in its place
/// and the others added after it, in the project's order.
std::vector<OutletType> EffectiveOutletTypes(const Project &project);

/// The normative flow of an outlet type in the project's water [l/s].
double NormativeFlow(const OutletType &type, Water water);

/// One branch of a design-flow formula: q = a sum^b + c, for a sum of
/// normative flows sum [l/s] up to `sumMax` inclusive, taken only when every
/// outlet fed has a normative flow below `singleBelow` (strictly).
struct DesignFlowBranch {
    double sumMax = std::numeric_limits<double>::infinity();
    double singleBelow = std::numeric_limits<double>::infinity();
    double a = 0;
    double b = 0;
    double c = 0;
};

/// The design-flow formulas of one kind of building: the first branch whose
/// conditions hold applies; the last one has none.
struct DesignFlowRule {
    BuildingKind kind;  ///< the key the project file uses
    QString name;       ///< Polish, as the user reads it
    std::vector<DesignFlowBranch> branches;
};

/// Every kind of building the program knows, "residential" first.
std::span<const DesignFlowRule> DesignFlowRules();

/// The rule of `kind`; nullptr when there is none.
const DesignFlowRule *FindDesignFlowRule(const BuildingKind &kind);

/// The design flow [l/s] of a section feeding outlets whose normative flows
/// sum to `sumQn` [l/s], the largest single one being `largestQn`, by
/// `rule`: the formula, then kept within [largestQn, sumQn]; 0 for sumQn 0.
/// The extra and fixed flows are the caller's.
double DesignFlow(const DesignFlowRule &rule, double sumQn, double largestQn);

}  // namespace korvena::project
