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
    // The IAPWS formulation 2008 for the viscosity of ordinary water:
    // mu = mu0(T) mu1(T, rho) in units of 1e-6 Pa s, T and rho reduced by
    // 647.096 K and 322 kg/m3. The critical enhancement mu2 is 1 to far better
    // than a part in a million at these temperatures and pressures.
    constexpr double kH0[] = {1.67752, 2.20462, 0.6366564, -0.241605};
    // H[i][j] of mu1, i the power of (1/T - 1), j that of (rho - 1).
    constexpr double kH1[6][7] = {
        {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0, 0},
        {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0, 0, 0},
        {-1.08374, 1.88797, -7.72479e-1, 0, 0, 0, 0},
        {-2.89555e-1, 1.26613, -4.89837e-1, 0, 6.98452e-2, 0, -4.35673e-3},
        {0, 0, -2.57040e-1, 0, 0, 8.72102e-3, 0},
        {0, 1.20573e-1, 0, 0, 0, 0, -5.93264e-4},
    };
    const double T = (celsius + 273.15) / 647.096;
    const double rho = WaterDensity(celsius) / 322.0;
    double sum0 = 0;
    for (int i = 3; i >= 0; --i)
        sum0 = sum0 / T + kH0[i];
    const double mu0 = 100 * std::sqrt(T) / sum0;
    double outer = 0;
    for (int i = 5; i >= 0; --i) {
        double inner = 0;
        for (int j = 6; j >= 0; --j)
            inner = inner * (rho - 1) + kH1[i][j];
        outer = outer * (1 / T - 1) + inner;
    }
    const double mu1 = std::exp(rho * outer);
    return mu0 * mu1 * 1e-6;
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
