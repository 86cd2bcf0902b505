// The viscosity and density of water and the Colebrook-White friction factor.
#include "core/sizing/water.h"

#include <cmath>

namespace korvena {

double WaterDensity(double celsius)
{
    const double t = celsius;
    // Kell, J. Chem. Eng. Data 20 (1975) 97: rho in kg/m3, t in degrees C.
    const double numerator = 999.83952 + 16.945176 * t - 7.9870401e-3 * t * t - 46.170461e-6 * t * t * t +
        105.56302e-9 * t * t * t * t - 280.54253e-12 * t * t * t * t * t;
    return numerator / (1 + 16.879850e-3 * t);
}

double WaterDynamicViscosity(double celsius)
{
    const double t = celsius;
    const double d = t - 20;
    if (t < 20) {
        // Hardy and Cottington: log10(mu [P]) = 1301 / (998.333 + 8.1855 d + 0.00585 d^2) - 3.30233.
        return std::pow(10.0, 1301 / (998.333 + 8.1855 * d + 0.00585 * d * d) - 3.30233) * 0.1;
    }
    // Swindells, Coe and Godfrey: log10(mu / mu20) = (1.3272 (20 - t) - 0.001053 d^2) / (t + 105).
    constexpr double kMu20 = 1.002e-3;  // Pa s
    return kMu20 * std::pow(10.0, (1.3272 * -d - 0.001053 * d * d) / (t + 105));
}

double WaterViscosity(double celsius)
{
    return WaterDynamicViscosity(celsius) / WaterDensity(celsius);
}

double ColebrookWhite(double reynolds, double r, double D)
{
    const double a = r / (3.71 * D);
    const double b = 2.51 / reynolds;
    // y = 1/sqrt(lambda); y = -2 log10(a + b y) contracts by 0.87 b / (a + b y) < 1.
    double y = 7.0;
    for (int k = 0; k < 200; ++k) {
        const double next = -2 * std::log10(a + b * y);
        if (next == y)
            break;
        y = next;
    }
    return 1 / (y * y);
}

}  // namespace korvena
