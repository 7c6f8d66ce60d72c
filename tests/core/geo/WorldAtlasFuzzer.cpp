// Feeds arbitrary bytes to the atlas decoder: it either refuses with a reason or hands back an
// atlas whose every reference leads to an arc and whose every point lies on the Earth.

#include "geo/WorldAtlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quelvo::geo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const AtlasLoad load = DecodeWorldAtlas(bytes, "fuzz.json");
    if (!load.atlas) {
        if (load.error.find("fuzz.json") == std::string::npos) {
            std::abort();
        }
        return 0;
    }
    const WorldAtlas& atlas = *load.atlas;
    for (const AtlasArc& arc : atlas.arcs) {
        if (arc.points.empty() || arc.points.size() != arc.directions.size()) {
            std::abort();
        }
        for (const LatLon& p : arc.points) {
            if (!(std::fabs(p.lat) <= 90 && std::fabs(p.lon) <= 180)) {
                std::abort();
            }
        }
    }
    for (const AtlasPolygon& polygon : atlas.land) {
        for (const ArcRing& ring : polygon.rings) {
            for (const ArcRef ref : ring) {
                if (static_cast<std::size_t>(ArcIndex(ref)) >= atlas.arcs.size()) {
                    std::abort();
                }
            }
            static_cast<void>(RingPoints(atlas, ring));
        }
    }
    for (const int index : atlas.borderArcs) {
        if (index < 0 || static_cast<std::size_t>(index) >= atlas.arcs.size()) {
            std::abort();
        }
    }
    return 0;
}
