// Vogel's viscosity, Kell's density and the Colebrook-White friction factor.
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

double WaterViscosity(double celsius)
{
    constexpr double kA = 2.414e-5;  // Pa s
    constexpr double kB = 247.8;     // K
    constexpr double kC = 140.0;     // K
    const double kelvin = celsius + 273.15;
    const double mu = kA * std::pow(10.0, kB / (kelvin - kC));
    return mu / WaterDensity(celsius);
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
