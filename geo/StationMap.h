#pragma once
// Draws the station map: an azimuthal-equidistant map centred on the station, north up, with
// land, sea, country borders, bearing lines, distance rings, reference places and a legend.

#include "geo/LatLon.h"
#include "geo/MapRadius.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace quelvo::geo {

struct StationMapSpec {
    LatLon station;
    QString name;    // the legend's station name; may be empty
    QString locator; // shown in the legend; empty for the 6-character locator of `station`
    double radiusKm = 20000;
    int side = 1000;    // pixels of the square picture
    QString dataFolder; // empty for WorldAtlasFolder()
};

struct StationMapImage {
    QImage image; // null on failure
    QString error;
};

// Any thread. The projected coastlines and borders are kept per station, radius and scale, so
// drawing the same map at another size skips the projection.
StationMapImage RenderStationMap(const StationMapSpec& spec);

// The flat colours of the map, for whoever reads its pixels back.
struct StationMapPalette {
    QColor outside; // the square's corners beyond the radius
    QColor sea;
    QColor land;
};
const StationMapPalette& MapPalette();

// The distance between rings: a round step giving three to six rings within the radius.
double DistanceRingStepKm(double radiusKm);

} // namespace quelvo::geo
