// Water as the pipes carry it: its kinematic viscosity over the temperatures
// of an installation, and the Darcy friction factor for any viscosity.
#pragma once

#include "core/limits.h"

namespace korvena {

/// The kinematic viscosity [m2/s] of the main window's water
/// (kReferenceTemperature): the one folded into the friction term's
/// constants (detail::kColebrookTerm and detail::kRoughnessFactor in
/// hydraulics.h).
inline constexpr double kReferenceViscosity = 1.31e-6;

/// Gravity [m/s2]; 20.66 of the main window's loss formula is 2000/(pi^2 g).
inline constexpr double kGravity = 9.81;

/// The density of water [kg/m3] by which a pressure is turned into a head of
/// water and back (the installation project's pressure balance).
inline constexpr double kWaterDensityNominal = 1000;

/// Metres of water column in 1 MPa: 1e6 / (rho g), about 101.94 m.
inline constexpr double kMetresPerMPa = 1e6 / (kWaterDensityNominal * kGravity);

/// Kilopascals in 1 m of water column: rho g / 1000.
inline constexpr double kKPaPerMetre = kWaterDensityNominal * kGravity / 1000;

/// Kinematic viscosity of water [m2/s] at `celsius` (kTemperatureMin..
/// kTemperatureMax degrees C): the dynamic viscosity by the IAPWS
/// formulation 2008 divided by the density from Kell's polynomial (1975) for
/// air-free water at 1 atm; within 0.01 % of IAPWS over 1 to 90 degrees C.
double WaterViscosity(double celsius);

/// Dynamic viscosity of water [Pa s] at `celsius` (IAPWS 2008 at Kell's density).
double WaterDynamicViscosity(double celsius);

/// Density of water [kg/m3] at `celsius` (Kell 1975).
double WaterDensity(double celsius);

/// Darcy friction factor from the Colebrook-White equation
/// 1/sqrt(lambda) = -2 log10(r / (3.71 D) + 2.51 / (Re sqrt(lambda))),
/// solved to the last bit by fixed-point iteration (a contraction for every
/// Re above about 100). r and D in metres, Re > 0.
double ColebrookWhite(double reynolds, double r, double D);

}  // namespace korvena
