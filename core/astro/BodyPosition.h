#pragma once
// Where the Sun or the Moon stands in the sky of a station at an instant: the apparent,
// topocentric place (the station's own parallax included, up to a degree for the Moon),
// as an antenna is pointed. Pure; any thread.

#include "astro/Body.h"
#include "geo/LatLon.h"

#include <chrono>

namespace quelvo::astro {

// How the air bends the light: a standard atmosphere, as the body is seen (ERFA's model: to
// an arcsecond above 20 degrees of elevation, half a minute of arc at 5 degrees, some 20
// minutes of arc at the horizon); or no air, the geometric place that rise and set are
// reckoned from.
enum class Refraction { standardAir, none };

struct SkyPosition {
    double azimuth = 0;    // degrees clockwise from true north, 0 to below 360
    double elevation = 0;  // degrees above the horizon, negative below
    double distanceKm = 0; // from the station
};

// station is on the WGS84 ellipsoid, heightMetres above it; when is UTC.
SkyPosition BodyPosition(Body body, const geo::LatLon& station, double heightMetres,
                         std::chrono::system_clock::time_point when,
                         Refraction refraction = Refraction::standardAir);

} // namespace quelvo::astro
