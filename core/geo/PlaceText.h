#pragma once
// Places typed by the operator: latitude and longitude texts, a "lat,lon" pair, a locator, the
// name of a reference place, or a callsign or prefix (its entity's place in the country file).
// A refusal carries a message that names the field.

#include "geo/LatLon.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::geo {

struct ParsedPlace {
    std::optional<LatLon> place; // set when the text was accepted
    std::string error;           // the reason otherwise, for the operator (UTF-8)
    std::string entity;          // the entity's name, when the text was a callsign or prefix
};

// A decimal latitude in -90..90 and longitude in -180..180, each text on its own (leading
// and trailing blanks allowed).
ParsedPlace ParseLatLon(std::string_view latitude, std::string_view longitude);

// "lat,lon" in one text, e.g. "35.68, 139.77".
ParsedPlace ParseLatLonPair(std::string_view text);

// A Maidenhead locator of 2, 4, 6 or 8 characters.
ParsedPlace ParseLocator(std::string_view text);

// A callsign or prefix, looked up in the program's country file (CountryFilePath; the rules
// in CallsignLookup.h). Any thread; the first call, and the first after the file is renewed,
// reads it (a few milliseconds for the shipped one).
ParsedPlace ParseCallsign(std::string_view text);

// What a "turn to a place" entry accepts: a "lat,lon" pair when the text holds a comma, else
// a locator, else a reference place's name, else a callsign or prefix. A text that may be a
// locator and a prefix ("DL", "PM95") is the locator, and one with a locator's shape that is
// no locator ("PM95v", "SA00") is refused as one, never taken for a call: a call has its digit
// and letters after it ("DL1ABC"), and a prefix with its digit ("DL1") names the country.
ParsedPlace ParsePlace(std::string_view text);

} // namespace quelvo::geo
