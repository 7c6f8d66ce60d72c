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
    // Both drivers turn the azimuth alone and take any elevation with it, so clients are told
    // the whole sky: a client library that checks a go-to against these before sending it
    // (Hamlib's network rotator does) then sends a satellite's elevation instead of refusing
    // the whole go-to, as it does with a maximum of 0.
    double minElevation = 0.0;
    double maxElevation = 90.0;
};

} // namespace quelvo::rotator
