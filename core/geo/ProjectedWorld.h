#pragma once
// The atlas on the station's azimuthal-equidistant plane, in kilometres east (x) and north (y)
// of the station: only what can show within the radius, coarsened where it cannot be seen and
// densified along geodesics where the projection stretches it, so that no drawn segment jumps
// across the disc.

#include "geo/LatLon.h"
#include "geo/Polyline.h"
#include "geo/WorldAtlas.h"

#include <vector>

namespace quelvo::geo {

// Half the equator: the farthest any place lies from the station, the Earth's rim on the plane.
inline constexpr double earthRimKm = 20037.508;

struct ProjectedWorld {
    // The land's rings, x east and y north. Filled with the odd-even rule, together with the
    // rim (the circle of earthRimKm) when the antipode is on land: a polygon that holds the
    // station's antipode comes out inside-out on the plane, and the rim turns it right again.
    std::vector<Polyline> land;
    std::vector<Polyline> borders; // open lines
    bool antipodeOnLand = false;
    int projectedPoints = 0; // for the benchmark
};

ProjectedWorld ProjectWorld(const WorldAtlas& atlas, LatLon station, double radiusKm);

} // namespace quelvo::geo
