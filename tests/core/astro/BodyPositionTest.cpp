#include "astro/BodyPosition.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace quelvo::astro {
namespace {

using namespace std::chrono;

constexpr geo::LatLon tokyo{35.6895, 139.6917};
constexpr geo::LatLon london{51.5074, -0.1278};
constexpr geo::LatLon sydney{-33.8688, 151.2093};

// How far apart two places in the sky are, in degrees (small distances).
double Apart(const SkyPosition& a, double azimuth, double elevation) {
    const double azimuthDiff = std::remainder(a.azimuth - azimuth, 360);
    return std::hypot(azimuthDiff * std::cos(elevation * std::numbers::pi / 180),
                      a.elevation - elevation);
}

struct KnownPlace {
    Body body;
    geo::LatLon station;
    double heightMetres;
    sys_seconds when;
    double azimuth;
    double elevation;
    double distanceKm;
};

// PyEphem's apparent places through the same standard air (the wider table is
// compare_with_ephem.py, on Linux); these hold on every system.
const KnownPlace knownPlaces[] = {
    {Body::sun, tokyo, 40, sys_days{2024y / March / 20} + 3h + 6min, 187.4066, 54.0928,
     148.97386e6},
    {Body::moon, london, 11, sys_days{2021y / December / 21} + 21h, 83.4834, 26.0106, 399062},
    {Body::sun, sydney, 58, sys_days{2025y / June / 21}, 29.9829, 26.3349, 152.01794e6},
};

TEST(BodyPositionTest, AgreesWithAnIndependentEphemeris) {
    for (const KnownPlace& known : knownPlaces) {
        const SkyPosition place =
            BodyPosition(known.body, known.station, known.heightMetres, known.when);
        SCOPED_TRACE(known.body == Body::sun ? "sun" : "moon");
        EXPECT_LT(Apart(place, known.azimuth, known.elevation),
                  known.body == Body::sun ? 0.05 : 0.1);
        EXPECT_NEAR(place.distanceKm, known.distanceKm, known.body == Body::sun ? 1000 : 100);
    }
}

// The air lifts a body by some 34' at the horizon, 5' at 10 degrees and nothing overhead;
// the azimuth stays.
TEST(BodyPositionTest, RefractionLiftsALowBodyAndLeavesItsAzimuth) {
    // The Sun low over Tokyo on a March evening, then at noon.
    const sys_seconds evening = sys_days{2024y / March / 20} + 8h + 10min;
    const SkyPosition seen = BodyPosition(Body::sun, tokyo, 40, evening);
    const SkyPosition airless = BodyPosition(Body::sun, tokyo, 40, evening, Refraction::none);
    ASSERT_NEAR(airless.elevation, 8, 2);
    EXPECT_NEAR((seen.elevation - airless.elevation) * 60, 6, 1.5);
    EXPECT_NEAR(seen.azimuth, airless.azimuth, 1e-6);
    const sys_seconds noon = sys_days{2024y / March / 20} + 3h + 6min;
    EXPECT_NEAR(BodyPosition(Body::sun, tokyo, 40, noon).elevation -
                    BodyPosition(Body::sun, tokyo, 40, noon, Refraction::none).elevation,
                0.7 / 60, 0.1 / 60);
}

} // namespace
} // namespace quelvo::astro
