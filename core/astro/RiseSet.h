#pragma once
// When the Sun and the Moon next rise and set at a station. Pure; any thread. A search
// computes some tens of positions (a few milliseconds), a few hundred where the body only
// skims the horizon near a pole (some tens of milliseconds).
//
// A body rises or sets when its upper limb meets the horizon, seen through the standard
// 34 minutes of arc of refraction there, which no model of the air gets right so low: the
// Sun's centre 50 minutes of arc below the geometric horizon (with its mean semi-diameter of
// 16'), the Moon's, seen from the station (with its parallax), 34' and its semi-diameter at
// that distance below it.

#include "astro/Body.h"
#include "geo/LatLon.h"

#include <chrono>
#include <optional>

namespace quelvo::astro {

// How far ahead a search looks: a body that does not rise or set within it is up or down
// (the polar day and night, or a Moon that stays above or below for days).
inline constexpr std::chrono::hours riseSetSearchSpan{48};

struct RiseAndSet {
    std::optional<std::chrono::system_clock::time_point> rise;
    std::optional<std::chrono::system_clock::time_point> set;
};

// The first rise and the first set after `after` (UTC) and within riseSetSearchSpan of it,
// each to about a second; either is absent when the body does not cross the horizon that way
// within the span.
RiseAndSet NextRiseAndSet(Body body, const geo::LatLon& station, double heightMetres,
                          std::chrono::system_clock::time_point after);

} // namespace quelvo::astro
