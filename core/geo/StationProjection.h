#pragma once
// The azimuthal-equidistant projection centred on the station, north up, and the pixels of a
// square map of it: the station at the centre pixel and `radiusKm` at the edge of the
// inscribed circle, the way the map view places a picture, so that the needle and a click
// work on it unchanged.

#include "geo/LatLon.h"

#include <optional>

namespace quelvo::geo {

// Kilometres east and north of the station on the projection's plane. The distance from the
// origin is the geodesic distance, the direction its bearing at the station.
struct PlanePoint {
    double eastKm = 0;
    double northKm = 0;
};

PlanePoint ProjectFromStation(LatLon station, LatLon place);
// Nothing for a point farther than half the Earth's circumference, which no place maps to.
std::optional<LatLon> PlaceOnPlane(LatLon station, PlanePoint point);

// A square map `side` pixels wide. Pixel coordinates count whole pixels from the top-left
// pixel, y downward, and name pixel centres: pixel (side / 2, side / 2), integer halves as the
// map view's centre, is the station; half the side, `side / 2.0`, is `radiusKm`.
struct MapFrame {
    LatLon station;
    double radiusKm = 0;
    int side = 0;

    double kmPerPixel() const;
    double centre() const; // side / 2, integer division
    friend bool operator==(const MapFrame&, const MapFrame&) = default;
};

struct MapPixel {
    double x = 0;
    double y = 0;
};

MapPixel PixelOfPlane(const MapFrame& frame, PlanePoint point);
PlanePoint PlaneOfPixel(const MapFrame& frame, MapPixel pixel);
MapPixel PixelOfPlace(const MapFrame& frame, LatLon place);

// What lies under a pixel: the place, the geodesic bearing and distance from the station to
// it and whether it lies inside the inscribed circle. Nothing beyond half the circumference.
struct PixelPlace {
    LatLon place;
    double bearing = 0; // [0, 360)
    double distanceKm = 0;
    bool insideRadius = false;
};
std::optional<PixelPlace> PlaceAtPixel(const MapFrame& frame, MapPixel pixel);

} // namespace quelvo::geo
