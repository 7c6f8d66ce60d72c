#pragma once
// Where the station stands, from its settings: lat/lon when both are set and valid, else the
// centre of the locator's square.

#include "geo/LatLon.h"
#include "station/StationSettings.h"

#include <optional>
#include <string>

namespace quelvo::station {

struct StationPlace {
    geo::LatLon place;
    // The locator for the legend: as stored when it placed the station, else empty (the
    // map names the square of lat/lon itself).
    std::string locator;
};

// Nothing when neither lat/lon nor the locator gives a place.
std::optional<StationPlace> FindStationPlace(const StationSettings& settings);

} // namespace quelvo::station
