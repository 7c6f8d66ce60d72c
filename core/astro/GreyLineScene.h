#pragma once
// The grey line over a station map: the night side shaded, the terminator and the edge of
// civil twilight drawn as lines, and the Sun's and the Moon's bearings marked at the rim. A
// scene of its own, drawn over the map's picture, so that renewing it every minute leaves the
// land as it was drawn. Pure; any thread.

#include "geo/LatLon.h"
#include "geo/MapScene.h"
#include "geo/StationProjection.h"

#include <chrono>

namespace quelvo::astro {

// The Sun's centre this far below the horizon ends civil twilight.
inline constexpr double civilTwilightDegrees = -6;

struct GreyLinePalette {
    geo::Colour night; // see-through, over the map
    geo::Colour terminator;
    geo::Colour twilight;
    geo::Colour sun;
    geo::Colour moon;
    geo::Colour markRim; // the outline of both marks
};
const GreyLinePalette& GreyLineColours();

// The Sun's geometric elevation in degrees at a place: 90 less its angle from the subsolar
// point, on a sphere (within a fraction of a degree of the ellipsoid's, far finer than a
// map's pixel).
double SunElevationAt(geo::LatLon subsolar, geo::LatLon place);

// The overlay for the map of frame at the instant when (UTC). The night shade is where the
// Sun's geometric centre is below the horizon, the side of the terminator line, so that the
// shade and the line share one edge; the refracted sunset, half a degree later, is within the
// line's width on every map.
geo::MapScene GreyLineScene(const geo::MapFrame& frame, std::chrono::system_clock::time_point when);

} // namespace quelvo::astro
