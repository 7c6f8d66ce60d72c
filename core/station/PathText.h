#pragma once
// Bearings and distances as the operator reads them: "25.1°" and "10,870 km", and the place
// under the pointer.

#include "geo/StationProjection.h"

#include <string>

namespace quelvo::station {

// One decimal, in [0, 360): 359.96 reads "0.0°".
std::string BearingText(double bearing);
// Whole kilometres, thousands separated by commas; distances are never negative.
std::string DistanceText(double km);
// What the pointer shows over a generated map: the bearing, the distance and the 6-character
// locator of the place under it.
std::string PointerText(const geo::PixelPlace& under);

} // namespace quelvo::station
