// The installation project: a building's cold or hot water installation as a
// tree of design sections, from the connection to every outlet. This header
// holds the document as the user edits it and saves it; the file format is
// in projectfile.h, the standard's tables in outlets.h and the calculation in
// projectcalc.h.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace korvena::project {

/// The water an installation carries; an outlet's normative flow depends on it.
enum class Water { Cold, Hot };

/// An outlet (draw-off fitting) type: its normative flow for a cold-water and
/// a hot-water installation and the pressure it needs before it.
struct OutletType {
    QString name;      ///< Polish, as the user reads it; unique in a project
    double qCold = 0;  ///< normative flow in a cold-water installation [l/s]
    double qHot = 0;   ///< normative flow in a hot-water installation [l/s]
    double pMin = 0;   ///< required pressure before the outlet [MPa]

    friend bool operator==(const OutletType &, const OutletType &) = default;
};

/// Outlets of one type at a section's downstream end.
struct OutletCount {
    QString type;   ///< an OutletType name (built-in or the project's own)
    int count = 0;  ///< >= 0

    friend bool operator==(const OutletCount &, const OutletCount &) = default;
};

/// How a section's local losses (fittings, valves, bends) are given.
enum class LocalLossKind {
    Zeta,     ///< a sum of loss coefficients: h_local = value v^2 / (2 g)
    Percent,  ///< a share of the friction loss: h_local = value / 100 h_lin
};

struct LocalLoss {
    LocalLossKind kind = LocalLossKind::Zeta;
    double value = 0;  ///< sum of zeta, or per cent; >= 0

    friend bool operator==(const LocalLoss &, const LocalLoss &) = default;
};

/// One design section: a pipe run of one diameter from its upstream end (the
/// parent's downstream end, or the connection for the root) to its
/// downstream end, where its outlets and its child sections are.
struct Section {
    QString id;                     ///< unique in the project, not empty
    std::optional<QString> parent;  ///< none for the root (exactly one)
    QString name;
    QString series;                  ///< a series name of the catalogue
    std::optional<double> diameter;  ///< a Dz [mm] of the series; none: automatic
    double length = 0;               ///< L [m], >= 0
    double rise = 0;                 ///< height of the downstream end above the upstream end [m]
    LocalLoss local;
    std::vector<OutletCount> outlets;
    double extraFlow = 0;             ///< constant flow added after simultaneity [l/s], >= 0
    std::optional<double> fixedFlow;  ///< overrides the computed design flow [l/s], >= 0

    friend bool operator==(const Section &, const Section &) = default;
};

/// The kind of building, the key of a row of the design-flow table
/// (DesignFlowRules in outlets.h): "residential", "office".
using BuildingKind = QString;

/// The whole project as saved in its file.
struct Project {
    QString name;
    QString author;
    QString notes;
    /// The catalogue file; empty: the usual lookup. A relative path is
    /// relative to the project file's folder.
    QString catalogue;
    BuildingKind building = QStringLiteral("residential");
    Water water = Water::Cold;
    double temperature = 10;               ///< [deg C], kTemperatureMin..kTemperatureMax
    double velocityMax = 1.5;              ///< largest velocity for automatic sizing [m/s], > 0
    std::optional<double> supplyPressure;  ///< available pressure at the connection [MPa], >= 0
    double meterLoss = 0;                  ///< constant loss of the water meter [m], >= 0
    /// The project's own outlet types: added to the built-in table, or
    /// replacing a built-in type of the same name.
    std::vector<OutletType> outletTypes;
    /// The sections, the root among them; order is the user's (siblings are
    /// shown in this order).
    std::vector<Section> sections;

    friend bool operator==(const Project &, const Project &) = default;
};

}  // namespace korvena::project
