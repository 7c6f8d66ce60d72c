#pragma once
// The station map as a scene: an azimuthal-equidistant map centred on the station, north up,
// with land, sea, country borders, bearing lines, distance rings, reference places and a
// legend. A shell's canvas draws the scene.

#include "geo/LatLon.h"
#include "geo/MapRadius.h"
#include "geo/MapScene.h"
#include "geo/TextMetrics.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quelvo::geo {

struct StationMapSpec {
    LatLon station;
    std::string name;    // the legend's station name (UTF-8); may be empty
    std::string locator; // shown in the legend; empty for the 6-character locator of `station`
    double radiusKm = 20000;
    int side = 1000;                  // pixels of the square picture
    std::filesystem::path dataFolder; // empty for WorldAtlasFolder()
};

struct StationMapScene {
    std::optional<MapScene> scene; // nothing on failure
    std::string error;             // why, for the operator (UTF-8)
};

// Any thread. The projected coastlines and borders are kept per station, radius and scale, so
// drawing the same map at another size skips the projection.
StationMapScene DrawStationMap(const StationMapSpec& spec, const TextMetrics& metrics);

// The flat colours of the map, for whoever reads its pixels back.
struct StationMapPalette {
    Colour outside; // the square's corners beyond the radius
    Colour sea;
    Colour land;
    Colour station; // the station's mark
};
const StationMapPalette& MapPalette();

// The distance between rings: a round step giving three to six rings within the radius.
double DistanceRingStepKm(double radiusKm);

// The pixel size of the map's labels on a square of `side` pixels.
int MapFontPixels(int side);

} // namespace quelvo::geo
