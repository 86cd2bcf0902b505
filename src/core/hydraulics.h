// Friction term and head loss of one pipe: Darcy-Weisbach with the
// Colebrook-White friction factor for water, solved with a fixed step.
#pragma once

#include "catalogue.h"

namespace korvena {

/// The friction term x = 1/(2 sqrt(lambda)) as the original step search
/// finds it: x from 3.0 by repeated addition of 0.01 while d > x, returning
/// x + 0.01. Q in m3/s, r and D in metres. Kept as the reference.
double SetLambdaLiteral(double Q, double r, double D);

/// The same value as SetLambdaLiteral, bit for bit, found without stepping.
double SetLambdaFast(double Q, double r, double D);

/// Results of one pipe.
struct Ocena {
    double x = 0;  ///< friction term
    double i = 0;  ///< unit loss [per mille]
    double h = 0;  ///< total loss [m of water column]
    double v = 0;  ///< velocity [m/s]
};

/// Evaluates one catalogue record for flow Q [m3/s] over length L [m].
Ocena EvaluatePipe(const Rura &pipe, double Q, double L);

}  // namespace korvena
