#pragma once
// Bearings as network clients send them: signed (-180..180), north-centred (0..360) or
// south-centred and past north (up to 540), each read modulo 360.

#include <optional>

namespace quelvo::model {

inline constexpr double lowestBearing = -180.0;
inline constexpr double highestBearing = 540.0;

// The bearing in 0..360 (exclusive); nothing outside lowestBearing..highestBearing or when
// not finite.
std::optional<double> BearingInRange(double degrees);

} // namespace quelvo::model
