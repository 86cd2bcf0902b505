// Pipe friction worked out in the tests apart from the program's code: the
// Colebrook-White equation solved by bisection on lambda, Hagen-Poiseuille
// below Re 2300, and the Darcy-Weisbach unit loss; and a catalogue of a
// rough pipe whose friction term lies below where the stepped search starts.
#pragma once

#include <QByteArray>
#include <cmath>
#include <numbers>

namespace korvena::test {

/// The Darcy friction factor of the Colebrook-White equation, by bisection.
inline double BisectColebrook(double Re, double r, double D)
{
    const auto f = [&](double lambda) {
        return 1 / std::sqrt(lambda) + 2 * std::log10(r / (3.71 * D) + 2.51 / (Re * std::sqrt(lambda)));
    };
    double lo = 0.001;
    double hi = 1.0;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (f(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

/// The unit loss [per mille] of water of kinematic viscosity nu [m2/s] at
/// Q [l/s] in a pipe of inner diameter dw and roughness k [mm], g = 9.81.
inline double ReferenceUnitLoss(double Q, double dw, double k, double nu)
{
    const double D = dw / 1000;
    const double v = Q / 1000 / (std::numbers::pi * D * D / 4);
    const double Re = v * D / nu;
    const double lambda = Re < 2300 ? 64 / Re : BisectColebrook(Re, k / 1000, D);
    return 1000 * lambda / D * v * v / (2 * 9.81);
}

/// One series of rough steel: 114.3 x 7.15 mm (Dw 100 mm), k = 1 mm.
inline const QByteArray kRoughSteelCatalogue = "\"RURTYP\",\"Stal czarna\"\r\n114.3,7.15,1,\"ST-114\"\r\n\"END\"\r\n";

}  // namespace korvena::test
