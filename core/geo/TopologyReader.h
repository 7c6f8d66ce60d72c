#pragma once
// Reads a TopoJSON text event by event, without a tree of the whole file: the arcs, which hold
// nearly all of a large file, go straight into position lists; the rest (type, transform and
// the objects' arc references, small beside them) is kept as a tree.
// Format: https://github.com/topojson/topojson-specification

#include "geo/WorldAtlas.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::geo {

struct TopologyText {
    std::string syntaxError; // not JSON, or not a JSON object; nothing else is set then
    nlohmann::json members;  // the top-level object's members other than an array of arcs
    bool arcsRead = false;   // an array of arcs was there
    // Each position as it stands in the file, x in `lon` and y in `lat`: quantized deltas or
    // plain positions, which the transform (read elsewhere in the file) decides.
    std::vector<AtlasArc> arcs;
    std::string arcsError; // the first misshapen arc or position, empty when all are sound
};

TopologyText ReadTopology(std::string_view text);

} // namespace quelvo::geo
