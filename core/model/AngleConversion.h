#pragma once
// AD value to bearing and back, with the compensation equation in force.

#include "model/CompensationEquation.h"

#include <array>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::model {

// The bearing (whole degrees) that the polynomial of `selector` gives for an AD value,
// wrapped once into the turn (below 0: +360; above 359: -360) and cut toward zero.
// A selector other than 0, 1, 2 gives 0, and so does a coefficient set whose value is not
// finite or does not fit an int after the wrap.
int AdToBearing(double adValue, int selector, const CompensationEquation& equation);
int AdToBearing(double adValue, int selector, const CoefficientSets& sets);

// The polynomial of `selector` at an AD value, before the wrap: the curve a fit draws.
// Not a number for a selector other than 0, 1, 2.
double RawBearing(double adValue, int selector, const CoefficientSets& sets);

struct AdCandidates {
    std::array<double, 6> values{};
    int count = 0;
};

// The AD values at which the antenna points at `bearing`, inside AZ/min..AZ/max, in the
// order the go-to turn relies on. Reads CompenEquation/N, AZ/min and AZ/max at each call.
AdCandidates BearingToAdCandidates(double bearing, const CompensationEquation& equation,
                                   const profile::SettingsReader& settings);

} // namespace quelvo::model
