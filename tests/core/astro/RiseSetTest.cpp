#include "astro/RiseSet.h"

#include "astro/BodyPosition.h"

#include <chrono>
#include <gtest/gtest.h>

namespace quelvo::astro {
namespace {

using namespace std::chrono;

constexpr geo::LatLon tokyo{35.6895, 139.6917};
constexpr geo::LatLon longyearbyen{78.2232, 15.6267};

// Seconds from a found time to an expected one; a large number when none was found.
double SecondsOff(const std::optional<system_clock::time_point>& found, sys_seconds expected) {
    return found ? std::abs(duration<double>(*found - expected).count()) : 1e9;
}

// From PyEphem, with its horizon 34' down and no air, the upper limb: the same definition.
TEST(RiseSetTest, AgreesWithAnIndependentEphemeris) {
    const sys_days day = 2024y / March / 20;
    const RiseAndSet sun = NextRiseAndSet(Body::sun, tokyo, 40, day);
    EXPECT_LT(SecondsOff(sun.rise, day + 20h + 43min + 30s), 60);
    EXPECT_LT(SecondsOff(sun.set, day + 8h + 52min + 57s), 60);
    const RiseAndSet moon = NextRiseAndSet(Body::moon, tokyo, 40, day);
    EXPECT_LT(SecondsOff(moon.rise, day + 4h + 6min + 8s), 60);
    EXPECT_LT(SecondsOff(moon.set, day + 18h + 54min + 50s), 60);
}

TEST(RiseSetTest, TheSunsCentreIsFiftyMinutesOfArcDownThen) {
    for (const sys_days day : {sys_days{2024y / March / 20}, sys_days{2025y / June / 21}}) {
        const RiseAndSet sun = NextRiseAndSet(Body::sun, tokyo, 40, day);
        for (const auto& when : {sun.rise, sun.set}) {
            ASSERT_TRUE(when);
            EXPECT_GT(*when, day);
            EXPECT_LT(*when, day + riseSetSearchSpan);
            EXPECT_NEAR(BodyPosition(Body::sun, tokyo, 40, *when, Refraction::none).elevation,
                        -50.0 / 60, 0.005);
        }
    }
}

TEST(RiseSetTest, NeitherInThePolarNightOrDay) {
    for (const sys_days day : {sys_days{2021y / December / 21}, sys_days{2025y / June / 21}}) {
        const RiseAndSet sun = NextRiseAndSet(Body::sun, longyearbyen, 10, day);
        EXPECT_FALSE(sun.rise);
        EXPECT_FALSE(sun.set);
    }
}

} // namespace
} // namespace quelvo::astro
