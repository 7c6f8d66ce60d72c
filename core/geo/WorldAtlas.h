#pragma once
// Natural Earth's land and countries as the world-atlas TopoJSON files carry them: shared arcs
// of quantized, delta-encoded longitude/latitude pairs, land as polygons of arc references,
// and borders as the arcs two countries share.
// Format: https://github.com/topojson/topojson-specification

#include "geo/LatLon.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::geo {

// A direction from the Earth's centre on the unit sphere, kept with each point so that what
// lies far from the station is passed over without projecting it.
struct UnitVector {
    double x = 0;
    double y = 0;
    double z = 0;
};
UnitVector DirectionOf(LatLon place);
double AngleBetween(const UnitVector& a, const UnitVector& b); // radians

// The smallest circle on the sphere found around a set of points (not the tightest).
struct SphericalCap {
    UnitVector centre;
    double radius = 0; // radians
};

struct AtlasArc {
    std::vector<LatLon> points;
    std::vector<UnitVector> directions; // one per point
    SphericalCap bounds;
};

// An arc reference: index into arcs, ~index (negative) for the arc walked backwards.
using ArcRef = int;
using ArcRing = std::vector<ArcRef>;

struct AtlasPolygon {
    std::vector<ArcRing> rings; // outer ring first, then holes
    SphericalCap bounds;
};

struct WorldAtlas {
    std::vector<AtlasArc> arcs;
    std::vector<AtlasPolygon> land;
    std::vector<int> borderArcs; // arcs between two countries, not along a coast
};

inline int ArcIndex(ArcRef ref) {
    return ref >= 0 ? ref : ~ref;
}

// The points of a ring's arcs in order, each arc after the first without its first point (it
// repeats the last point of the arc before); arcOf(index) gives an arc's points.
template <typename Point, typename ArcOf>
std::vector<Point> JoinedRing(const ArcRing& ring, ArcOf&& arcOf) {
    std::vector<Point> points;
    for (const ArcRef ref : ring) {
        const std::vector<Point>& arc = arcOf(ArcIndex(ref));
        const std::size_t skip = points.empty() ? 0 : 1;
        if (ref >= 0) {
            points.insert(points.end(), arc.begin() + skip, arc.end());
        } else {
            points.insert(points.end(), arc.rbegin() + skip, arc.rend());
        }
    }
    return points;
}

std::vector<LatLon> RingPoints(const WorldAtlas& atlas, const ArcRing& ring);

enum class AtlasScale { Medium, Large }; // 1:50m, 1:10m

// 1:10m below about 3,000 km, where the coarse coast shows its corners.
AtlasScale AtlasScaleForRadius(double radiusKm);
std::string AtlasFileName(AtlasScale scale); // "countries-50m.json", "countries-10m.json"

// The map data's folder among the program's data (ProgramDataPath).
std::filesystem::path WorldAtlasFolder();
std::filesystem::path WorldAtlasFolder(const std::filesystem::path& executable);

struct AtlasLoad {
    std::shared_ptr<const WorldAtlas> atlas; // null on failure
    std::string error;                       // why, for the operator, naming the file (UTF-8)
};

// Reads and decodes one file.
AtlasLoad LoadWorldAtlas(const std::filesystem::path& path);
// Decodes TopoJSON text; `name` is the file named in an error.
AtlasLoad DecodeWorldAtlas(std::string_view json, std::string_view name);
// The same, decoded once per path for the life of the program (a failure is tried again next
// time); any thread.
AtlasLoad SharedWorldAtlas(const std::filesystem::path& path);

} // namespace quelvo::geo
