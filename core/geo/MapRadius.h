#pragma once
// The radius a station map may have: 100 km up to the Earth's rim (half its meridian: the
// antipode lies at this distance).

namespace quelvo::geo {

inline constexpr int smallestRadiusKm = 100;
inline constexpr int largestRadiusKm = 20037;

} // namespace quelvo::geo
