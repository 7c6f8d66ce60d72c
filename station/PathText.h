#pragma once
// Bearings and distances as the operator reads them: "25.1°" and "10,870 km".

#include <string>

namespace quelvo::station {

// One decimal, in [0, 360): 359.96 reads "0.0°".
std::string BearingText(double bearing);
// Whole kilometres, thousands separated by commas; distances are never negative.
std::string DistanceText(double km);

} // namespace quelvo::station
