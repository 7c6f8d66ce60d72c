#pragma once
// What a rotator can reach and which model it is, as rotctld's dump_state and dump_caps
// announce it.

#include "model/BearingRange.h"

namespace quelvo::rotator {

struct RotatorLimits {
    // Hamlib's model number; 1 (its dummy) for the interface unit, which Hamlib has no model of.
    int model = 1;
    double minAzimuth = model::lowestBearing;
    double maxAzimuth = model::highestBearing;
    double minElevation = 0.0;
    double maxElevation = 0.0;
};

} // namespace quelvo::rotator
