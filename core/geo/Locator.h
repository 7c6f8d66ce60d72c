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

// The locator of the square holding the place, `characters` 2, 4, 6 or 8 (others are taken
// as the next lower of these, at least 2), in the usual case: `PM95vq12`. A latitude of
// exactly 90 or a longitude of 180 falls into the last square.
std::string LatLonToLocator(LatLon place, int characters);

} // namespace quelvo::geo
