#include "geo/StationMap.h"

namespace quelvo::geo {

StationMapImage RenderStationMap(const StationMapSpec&) {
    return {};
}

} // namespace quelvo::geo
