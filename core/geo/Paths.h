#pragma once
// Short and long path from one place to another on the WGS84 ellipsoid.

#include "geo/LatLon.h"

namespace quelvo::geo {

struct GreatCirclePaths {
    double shortBearing = 0; // degrees clockwise from true north, [0, 360)
    double shortKm = 0;
    double longBearing = 0; // shortBearing + 180, [0, 360)
    double longKm = 0;
};

// The short path is the geodesic. The long path leaves the other way round the great ellipse
// (the section of the ellipsoid by the plane through both places and the Earth's centre),
// its length being that ellipse's circumference less the short path.
GreatCirclePaths PathsTo(LatLon from, LatLon to);

} // namespace quelvo::geo
