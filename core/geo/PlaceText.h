#pragma once
// Places typed by the operator: latitude and longitude texts, a "lat,lon" pair, a locator, or
// the name of a reference place. A refusal carries a message that names the field.

#include "geo/LatLon.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::geo {

struct ParsedPlace {
    std::optional<LatLon> place; // set when the text was accepted
    std::string error;           // the reason otherwise, for the operator (UTF-8)
};

// A decimal latitude in -90..90 and longitude in -180..180, each text on its own (leading
// and trailing blanks allowed).
ParsedPlace ParseLatLon(std::string_view latitude, std::string_view longitude);

// "lat,lon" in one text, e.g. "35.68, 139.77".
ParsedPlace ParseLatLonPair(std::string_view text);

// A Maidenhead locator of 2, 4, 6 or 8 characters.
ParsedPlace ParseLocator(std::string_view text);

// What a "turn to a place" entry accepts: a "lat,lon" pair when the text holds a comma, else
// a locator, else a reference place's name.
ParsedPlace ParsePlace(std::string_view text);

} // namespace quelvo::geo
