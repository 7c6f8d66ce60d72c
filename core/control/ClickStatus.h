#pragma once
// The status box text after a click on the map: the clicked bearing and its AD candidates.

#include <string>

namespace quelvo::model {
struct AdCandidates;
} // namespace quelvo::model

namespace quelvo::control {

// "角度:%d AD:%d" for one candidate, "角度:%d AD:%d,AD:%d" for two, empty otherwise; every
// value truncated toward zero. UTF-8.
std::string FormatClickStatus(double bearing, const model::AdCandidates& candidates);

} // namespace quelvo::control
