/*
 * Keeps the standard's outlet table and the per-building design-flow formulas as function-local
 * statics returned by reference, so spans over them stay valid. EffectiveOutletTypes overlays a
 * project's own types on a copy by name, and DesignFlow applies a rule's first matching branch,
 * clamped between the largest single flow and the sum.
 */
#include "core/project/outlets.h"

#include "core/texts.h"

#include <algorithm>
#include <cmath>

namespace korvena::project {

namespace {

namespace t = texts::project;

// Rows are name, qCold, qHot, pMin in OutletType's member order; a zero hot flow makes
// NormativeFlow give 0 in a hot-water project.
const std::vector<OutletType> &BuiltIn()
{
    // name, q_n cold, q_n hot [l/s], p_min [MPa]
    static const std::vector<OutletType> table{
        {t::kOutletTapDN15, 0.3, 0, 0.05},
        {t::kOutletTapDN20, 0.5, 0, 0.05},
        {t::kOutletTapDN25, 1.0, 0, 0.05},
        {t::kOutletAeratedTapDN10, 0.15, 0, 0.1},
        {t::kOutletAeratedTapDN15, 0.15, 0, 0.1},
        {t::kOutletShowerHeadDN15, 0.1, 0.1, 0.1},
        {t::kOutletFlushValveDN15, 0.7, 0, 0.12},
        {t::kOutletFlushValveDN20, 1.0, 0, 0.12},
        {t::kOutletFlushValveDN25, 1.0, 0, 0.04},
        {t::kOutletUrinalValveDN15, 0.3, 0, 0.1},
        {t::kOutletDishwasherDN15, 0.15, 0, 0.1},
        {t::kOutletWashingMachineDN15, 0.25, 0, 0.1},
        {t::kOutletShowerMixerDN15, 0.15, 0.15, 0.1},
        {t::kOutletBathMixerDN15, 0.15, 0.15, 0.1},
        {t::kOutletSinkMixerDN15, 0.07, 0.07, 0.1},
        {t::kOutletBasinMixerDN15, 0.07, 0.07, 0.1},
        {t::kOutletSitzBathMixerDN15, 0.07, 0.07, 0.1},
        {t::kOutletMixerDN20, 0.3, 0.3, 0.1},
        {t::kOutletCisternDN15, 0.13, 0, 0.05},
        {t::kOutletWaterBoilerDN15, 0.1, 0, 0.1},
    };
    return table;
}

const std::vector<DesignFlowRule> &Rules()
{
    // An infinite bound passes any finite value, so each rule's last branch always applies.
    constexpr double kAny = std::numeric_limits<double>::infinity();
    // q = a sum^b + c for sum <= sumMax, every q_n < singleBelow.
    static const std::vector<DesignFlowRule> rules{
        {QStringLiteral("residential"),
         t::kBuildingResidential,
         {{20, 0.5, 0.682, 0.45, -0.14}, {kAny, kAny, 1.7, 0.21, -0.7}}},
        {QStringLiteral("office"), t::kBuildingOffice, {{20, kAny, 0.682, 0.45, -0.14}, {kAny, kAny, 0.4, 0.54, 0.48}}},
    };
    return rules;
}

}  // namespace

std::span<const OutletType> BuiltInOutletTypes()
{
    return BuiltIn();
}

std::vector<OutletType> EffectiveOutletTypes(const Project &project)
{
    std::vector<OutletType> types = BuiltIn();
    // Names must match exactly: a built-in row is replaced in place and a new name is appended; a
    // repeated own name replaces its earlier copy.
    for (const OutletType &own : project.outletTypes) {
        const auto same =
            std::find_if(types.begin(), types.end(), [&](const OutletType &t) { return t.name == own.name; });
        if (same != types.end())
            *same = own;
        else
            types.push_back(own);
    }
    return types;
}

double NormativeFlow(const OutletType &type, Water water)
{
    return water == Water::Cold ? type.qCold : type.qHot;
}

std::span<const DesignFlowRule> DesignFlowRules()
{
    return Rules();
}

const DesignFlowRule *FindDesignFlowRule(const BuildingKind &kind)
{
    for (const DesignFlowRule &rule : Rules())
        if (rule.kind == kind)
            return &rule;
    return nullptr;
}

double DesignFlow(const DesignFlowRule &rule, double sumQn, double largestQn)
{
    if (!(sumQn > 0))
        return 0;
    for (const DesignFlowBranch &branch : rule.branches) {
        // Residential, sum 1.0, largest 0.3: the first branch gives 0.682·1^0.45 − 0.14 = 0.542.
        // With a 0.7 flush valve it fails singleBelow 0.5, and the second branch gives 1.7 − 0.7 =
        // 1.0.
        if (sumQn <= branch.sumMax && largestQn < branch.singleBelow) {
            const double q = branch.a * std::pow(sumQn, branch.b) + branch.c;
            // The lower bound uses min so it never exceeds sumQn, as std::clamp requires.
            return std::clamp(q, std::min(largestQn, sumQn), sumQn);
        }
    }
    return sumQn;  // a rule without a last, unconditional branch
}

}  // namespace korvena::project
