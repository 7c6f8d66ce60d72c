#pragma once
// The point of the Earth where the Sun stands at the zenith at an instant (UTC): the day
// side is the hemisphere around it, and the grey line its rim. Pure; any thread.

#include "geo/LatLon.h"

#include <chrono>

namespace quelvo::astro {

// Latitude -90..90 (geodetic: the Sun is far enough for every surface normal that points at
// it to be parallel), longitude -180..180.
geo::LatLon SubsolarPoint(std::chrono::system_clock::time_point when);

} // namespace quelvo::astro
