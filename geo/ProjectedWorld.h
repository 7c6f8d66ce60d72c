#pragma once
// The atlas on the station's azimuthal-equidistant plane, in kilometres east (x) and north (y)
// of the station: only what can show within the radius, coarsened where it cannot be seen and
// densified along geodesics where the projection stretches it, so that no drawn segment jumps
// across the disc.

#include "geo/LatLon.h"
#include "geo/WorldAtlas.h"

#include <QPainterPath>

namespace quelvo::geo {

// Half the equator: the farthest any place lies from the station, the Earth's rim on the plane.
inline constexpr double earthRimKm = 20037.508;

struct ProjectedWorld {
    // Filled with the odd-even rule. A polygon that holds the station's antipode comes out
    // inside-out on the plane; such a polygon brings the rim along, which turns it right again.
    QPainterPath land;
    QPainterPath coast; // the land's rings alone, for stroking
    QPainterPath borders;
    bool antipodeOnLand = false;
    int projectedPoints = 0; // for the benchmark
};

ProjectedWorld ProjectWorld(const WorldAtlas& atlas, LatLon station, double radiusKm);

} // namespace quelvo::geo
