#pragma once
// Capitals and well-known DX locations drawn on the station map and offered by name when
// turning to a place. Coordinates are facts (decimal degrees).

#include "geo/LatLon.h"

#include <span>
#include <string_view>

namespace quelvo::geo {

struct ReferencePlace {
    std::string_view name;      // as labelled on the map (Latin script)
    std::string_view localName; // the Japanese name, also accepted when searching
    LatLon place;
};

// Most important first.
std::span<const ReferencePlace> ReferencePlaces();

// Either name, ignoring case of Latin letters and blanks around it; nullptr when none.
const ReferencePlace* FindReferencePlace(std::string_view name);

} // namespace quelvo::geo
