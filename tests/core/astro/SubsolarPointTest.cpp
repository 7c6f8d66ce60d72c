#include "astro/SubsolarPoint.h"

#include "astro/BodyPosition.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace quelvo::astro {
namespace {

using namespace std::chrono;

struct KnownPoint {
    sys_seconds when;
    geo::LatLon point;
};

// From PyEphem: the Sun's geocentric apparent declination, and its right ascension less the
// apparent sidereal time at Greenwich. The March equinox of 2024 and the solstices around it.
const KnownPoint knownPoints[] = {
    {sys_days{2024y / March / 20} + 3h + 6min, {0.0000, 135.3548}},
    {sys_days{2025y / June / 21} + 2h + 42min, {23.4383, 139.9431}},
    {sys_days{2021y / December / 21} + 15h + 59min, {-23.4375, -60.1907}},
};

TEST(SubsolarPointTest, AgreesWithAnIndependentEphemeris) {
    for (const KnownPoint& known : knownPoints) {
        const geo::LatLon point = SubsolarPoint(known.when);
        EXPECT_NEAR(point.lat, known.point.lat, 0.01);
        EXPECT_NEAR(point.lon, known.point.lon, 0.01);
    }
}

TEST(SubsolarPointTest, TheSunStandsOverheadThere) {
    for (const KnownPoint& known : knownPoints) {
        const geo::LatLon point = SubsolarPoint(known.when);
        EXPECT_GT(BodyPosition(Body::sun, point, 0, known.when).elevation, 89.99);
    }
    // And at any hour, in any season: the point runs west a quarter of a degree a minute.
    for (auto when = sys_days{2023y / January / 1} + 0s; when < sys_days{2024y / January / 1};
         when += 1000h + 17min) {
        const geo::LatLon point = SubsolarPoint(when);
        EXPECT_GT(BodyPosition(Body::sun, point, 0, when).elevation, 89.99);
        EXPECT_GE(point.lon, -180);
        EXPECT_LE(point.lon, 180);
    }
}

} // namespace
} // namespace quelvo::astro
