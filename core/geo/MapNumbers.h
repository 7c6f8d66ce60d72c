#pragma once
// Numbers as the map writes them, the same in every locale: "10,000 km", "35.68".

#include <string>

namespace quelvo::geo {

// Rounded to whole kilometres, thousands grouped with commas, and the unit.
std::string KilometresText(double km);

// Fixed-point with `decimals` places and a point, e.g. "-33.92".
std::string DecimalText(double value, int decimals);

} // namespace quelvo::geo
