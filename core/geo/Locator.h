#pragma once
// Maidenhead locators: fields (2 letters A..R), squares (2 digits), subsquares (2 letters
// a..x) and extended squares (2 digits), 2, 4, 6 or 8 characters, letters in any case.

#include "geo/LatLon.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::geo {

// The centre of the square the locator names; nothing for a length other than 2, 4, 6 or 8
// or a character out of its range (`SA00`, `AA0A`, `AA00ya`, ...).
std::optional<LatLon> LocatorToLatLon(std::string_view locator);

// Two letters and two digits at the start, in or out of their range ("PM95", "SA00x"): what
// an operator writes as a locator, mistyped or not. No callsign starts so but a few special
// ones ("DL50ABC"), which their prefix ("DL5") names as well.
bool HasLocatorShape(std::string_view text);

// The locator of the square holding the place, `characters` 2, 4, 6 or 8 (others are taken
// as the next lower of these, at least 2), in the usual case: `PM95vq12`. A latitude of
// exactly 90 or a longitude of 180 falls into the last square.
std::string LatLonToLocator(LatLon place, int characters);

} // namespace quelvo::geo
