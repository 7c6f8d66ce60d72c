#pragma once
// Where a grey line drawn over a station map must shade and where it must not: a few stations
// and instants that cross the grey line, and the sampled pixels of their maps with the Sun's
// elevation at the place under each, computed by the astronomy itself (no air), away from the
// terminator, the twilight line and the rim marks.

#include "astro/BodyPosition.h"
#include "astro/GreyLineScene.h"
#include "geo/StationMap.h"
#include "geo/StationProjection.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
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

// The case's map, drawn from the atlas files in atlasFolder.
inline geo::StationMapSpec GreyLineMapOf(const GreyLineCase& c, int side,
                                         const std::filesystem::path& atlasFolder) {
    geo::StationMapSpec map;
    map.station = c.station;
    map.radiusKm = c.radiusKm;
    map.side = side;
    map.dataFolder = atlasFolder;
    return map;
}

inline geo::MapFrame GreyLineFrame(const GreyLineCase& c, int side) {
    return {c.station, c.radiusKm, side};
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

// A pixel of a drawn picture as a shell's test reads it.
struct ReadPixel {
    std::uint32_t rgb = 0;
    int brightness = 0; // any measure that grows with the light
};
using PixelReader = std::function<ReadPixel(int x, int y)>;

// Every night sample of the case's map darker in the picture drawn with the grey line than in
// the one drawn without, every day sample the same; and both kinds sampled.
inline void ExpectShadeOnlyAtNight(const GreyLineCase& c, int side, const PixelReader& plain,
                                   const PixelReader& shaded) {
    bool sawDay = false;
    bool sawNight = false;
    for (const GreyLineSample& s : GreyLineSamples(GreyLineFrame(c, side), c.when)) {
        (s.night ? sawNight : sawDay) = true;
        const ReadPixel before = plain(s.x, s.y);
        const ReadPixel after = shaded(s.x, s.y);
        if (s.night) {
            EXPECT_LT(after.brightness, before.brightness)
                << s.x << "," << s.y << " (" << s.place.lat << ", " << s.place.lon << ") Sun at "
                << s.sunElevation;
        } else {
            EXPECT_EQ(after.rgb, before.rgb) << s.x << "," << s.y << " (" << s.place.lat << ", "
                                             << s.place.lon << ") Sun at " << s.sunElevation;
        }
    }
    // The cases are chosen to cross the grey line.
    EXPECT_TRUE(sawDay);
    EXPECT_TRUE(sawNight);
}

} // namespace quelvo::test
