#pragma once
// Where a grey line drawn over a station map must shade and where it must not: a few stations
// and instants that cross the grey line, and the sampled pixels of their maps with the Sun's
// elevation at the place under each, computed by the astronomy itself (no air), away from the
// terminator, the twilight line and the rim marks.

#include "astro/BodyPosition.h"
#include "astro/GreyLineScene.h"
#include "geo/StationProjection.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::test {

struct GreyLineCase {
    const char* name;
    geo::LatLon station;
    double radiusKm;
    std::chrono::system_clock::time_point when;
};

inline std::vector<GreyLineCase> GreyLineCases() {
    using namespace std::chrono;
    return {
        {"equinox noon at Greenwich, London's world",
         {51.5, -0.1},
         20000,
         sys_days{2027y / March / 20} + 12h},
        {"June solstice, Tokyo's world", {35.68, 139.77}, 20000, sys_days{2027y / June / 21} + 9h},
        {"December solstice, Sydney's region",
         {-33.87, 151.21},
         5000,
         sys_days{2027y / December / 21} + 8h},
        {"December solstice, Tromso's world",
         {69.65, 18.96},
         20000,
         sys_days{2027y / December / 21} + 11h},
    };
}

// A test name of the case's letters and digits.
inline std::string GreyLineCaseName(const GreyLineCase& c) {
    std::string name;
    for (const char* p = c.name; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += *p;
        }
    }
    return name;
}

struct GreyLineSample {
    int x = 0;
    int y = 0;
    geo::LatLon place;
    double sunElevation = 0;
    bool night = false;
};

inline std::vector<GreyLineSample> GreyLineSamples(const geo::MapFrame& frame,
                                                   std::chrono::system_clock::time_point when) {
    constexpr double marginDegrees = 2.5;
    constexpr double rimShare = 0.9;
    constexpr int step = 20;
    std::vector<GreyLineSample> samples;
    for (int y = step / 2; y < frame.side; y += step) {
        for (int x = step / 2; x < frame.side; x += step) {
            if (std::hypot(x - frame.centre(), y - frame.centre()) > rimShare * frame.side / 2) {
                continue;
            }
            const std::optional<geo::PixelPlace> under =
                geo::PlaceAtPixel(frame, {static_cast<double>(x), static_cast<double>(y)});
            if (!under) {
                continue;
            }
            const double elevation = astro::BodyPosition(astro::Body::sun, under->place, 0, when,
                                                         astro::Refraction::none)
                                         .elevation;
            if (std::fabs(elevation) < marginDegrees ||
                std::fabs(elevation - astro::civilTwilightDegrees) < marginDegrees) {
                continue;
            }
            samples.push_back({x, y, under->place, elevation, elevation < 0});
        }
    }
    return samples;
}

} // namespace quelvo::test
