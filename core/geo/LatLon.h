#pragma once
// A place on the WGS84 ellipsoid in decimal degrees, north and east positive.

namespace quelvo::geo {

struct LatLon {
    double lat = 0;
    double lon = 0;
    friend bool operator==(const LatLon&, const LatLon&) = default;
};

} // namespace quelvo::geo
