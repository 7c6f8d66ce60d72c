// Writes a generated station map as SVG to standard output, for check_map_svg.py: a map of
// `side` pixels (the first argument) around Tokyo from the atlas the build ships.

#include "geo/StationMap.h"
#include "tests/support/ProportionalTextMetrics.h"
#include "web/SvgMap.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    quelvo::geo::StationMapSpec spec;
    spec.station = {35.68, 139.77};
    spec.name = "JA1ZZZ <&>";
    spec.side = argc > 1 ? std::stoi(argv[1]) : 600;
    spec.dataFolder = QUELVO_WORLD_ATLAS_DIR;
    const quelvo::test::ProportionalTextMetrics metrics;
    const quelvo::geo::StationMapScene drawn = quelvo::geo::DrawStationMap(spec, metrics);
    if (!drawn.scene) {
        std::cerr << drawn.error << "\n";
        return 1;
    }
    std::cout << quelvo::web::MapSceneSvg(*drawn.scene);
    return 0;
}
