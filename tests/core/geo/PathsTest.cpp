#include "geo/Paths.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quelvo::geo {
namespace {

constexpr LatLon tokyo{35.68, 139.77};

// Published great-circle figures from Tokyo.
TEST(PathsTest, ShortPathsFromTokyoMatchPublishedFigures) {
    const GreatCirclePaths newYork = PathsTo(tokyo, {40.71, -74.01});
    EXPECT_NEAR(newYork.shortBearing, 25.1, 0.1);
    EXPECT_NEAR(newYork.shortKm, 10870, 15);
    const GreatCirclePaths london = PathsTo(tokyo, {51.51, -0.13});
    EXPECT_NEAR(london.shortBearing, 336.3, 0.1);
}

TEST(PathsTest, LongPathLeavesTheOtherWayAndClosesTheGreatEllipse) {
    const LatLon targets[] = {{40.71, -74.01},
                              {51.51, -0.13},
                              {-33.87, 151.21},
                              {0, 0},
                              {-35.68, -40.23} /* the antipode */,
                              {35.68, 139.77} /* here */};
    for (const LatLon& to : targets) {
        const GreatCirclePaths paths = PathsTo(tokyo, to);
        EXPECT_NEAR(std::fabs(std::remainder(paths.longBearing - paths.shortBearing, 360)), 180,
                    1e-9);
        EXPECT_GE(paths.longBearing, 0);
        EXPECT_LT(paths.longBearing, 360);
        // A great ellipse is between a meridian (40,008 km) and the equator (40,075 km) long.
        const double round = paths.shortKm + paths.longKm;
        EXPECT_GE(round, 40007) << to.lat << ", " << to.lon;
        EXPECT_LE(round, 40076) << to.lat << ", " << to.lon;
    }
    // Along the equator and along a meridian the ellipse is known exactly.
    const GreatCirclePaths equator = PathsTo({0, 0}, {0, 90});
    EXPECT_NEAR(equator.shortKm + equator.longKm, 40075.017, 0.01);
    const GreatCirclePaths meridian = PathsTo({10, 20}, {50, 20});
    EXPECT_NEAR(meridian.shortKm + meridian.longKm, 40007.863, 0.01);
    // To the antipode both ways are about as long.
    const GreatCirclePaths antipode = PathsTo(tokyo, {-35.68, -40.23});
    EXPECT_NEAR(antipode.longKm, antipode.shortKm, 40);
}

} // namespace
} // namespace quelvo::geo
