#pragma once
// Natural Earth's land and countries as the world-atlas TopoJSON files carry them: shared arcs
// of quantized, delta-encoded longitude/latitude pairs, land as polygons of arc references,
// and borders as the arcs two countries share.
// Format: https://github.com/topojson/topojson-specification

#include "geo/LatLon.h"

#include <QString>
#include <memory>
#include <vector>

namespace quelvo::geo {

// An arc reference: index into arcs, ~index (negative) for the arc walked backwards.
using ArcRef = int;
using ArcRing = std::vector<ArcRef>;
using ArcPolygon = std::vector<ArcRing>; // outer ring first, then holes

struct WorldAtlas {
    std::vector<std::vector<LatLon>> arcs;
    std::vector<ArcPolygon> land;
    std::vector<int> borderArcs; // arcs between two countries, not along a coast
};

enum class AtlasScale { Medium, Large }; // 1:50m, 1:10m

// 1:10m below about 3,000 km, where the coarse coast shows its corners.
AtlasScale AtlasScaleForRadius(double radiusKm);
QString AtlasFileName(AtlasScale scale); // "countries-50m.json", "countries-10m.json"

// The data folder beside the program: <exe dir>/../data/world-atlas in the build tree, else
// <exe dir>/../share/quelvo/world-atlas when installed. The first of these when neither
// exists, so that the error names a place to put the files. Needs a QCoreApplication.
QString WorldAtlasFolder();

struct AtlasLoad {
    std::shared_ptr<const WorldAtlas> atlas; // null on failure
    QString error;                           // why, for the operator, naming the file
};

// Reads and decodes one file.
AtlasLoad LoadWorldAtlas(const QString& path);
// The same, decoded once per path for the life of the program; any thread.
AtlasLoad SharedWorldAtlas(const QString& path);

} // namespace quelvo::geo
