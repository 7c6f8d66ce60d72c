#include "geo/StationProjection.h"

#include "geo/Paths.h"

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace quelvo::geo {
namespace {

constexpr LatLon tokyo{35.68, 139.77};
constexpr LatLon madrid{40.42, -3.70};

LatLon Along(LatLon from, double bearing, double km) {
    LatLon to;
    GeographicLib::Geodesic::WGS84().Direct(from.lat, from.lon, bearing, km * 1000, to.lat, to.lon);
    return to;
}

TEST(MapFrameTest, StationAtTheCentrePixelAndRadiusAtHalfTheSide) {
    const MapFrame even{tokyo, 20000, 1000};
    EXPECT_DOUBLE_EQ(even.centre(), 500);
    EXPECT_DOUBLE_EQ(even.kmPerPixel(), 40);
    const MapFrame odd{tokyo, 3000, 601};
    EXPECT_DOUBLE_EQ(odd.centre(), 300); // integer halves, as the map view's centre
    EXPECT_DOUBLE_EQ(odd.kmPerPixel(), 3000 / 300.5);

    const MapPixel east = PixelOfPlane(even, {400, 0});
    EXPECT_DOUBLE_EQ(east.x, 510);
    EXPECT_DOUBLE_EQ(east.y, 500);
    const MapPixel north = PixelOfPlane(even, {0, 20000});
    EXPECT_DOUBLE_EQ(north.x, 500);
    EXPECT_DOUBLE_EQ(north.y, 0);
    const auto here = PlaceAtPixel(even, {500, 500});
    ASSERT_TRUE(here.has_value());
    EXPECT_NEAR(here->distanceKm, 0, 1e-9);
    EXPECT_NEAR(here->place.lat, tokyo.lat, 1e-9);
    EXPECT_NEAR(here->place.lon, tokyo.lon, 1e-9);
}

// The pixel a place is drawn at leads back to the place, its bearing the geodesic's.
TEST(MapFrameTest, PixelOfAPlaceLeadsBackToItWithTheGeodesicBearingAndDistance) {
    for (const LatLon station : {tokyo, madrid, LatLon{-77.85, 166.67}, LatLon{89.9, 0}}) {
        const MapFrame frame{station, 20037, 1200};
        for (double bearing = 7; bearing < 360; bearing += 37) {
            for (const double km : {1000.0, 10000.0, 18000.0}) {
                const LatLon place = Along(station, bearing, km);
                const auto under = PlaceAtPixel(frame, PixelOfPlace(frame, place));
                ASSERT_TRUE(under.has_value());
                const GreatCirclePaths paths = PathsTo(station, place);
                EXPECT_NEAR(std::remainder(under->bearing - paths.shortBearing, 360), 0, 1e-6);
                EXPECT_NEAR(under->distanceKm, km, 1e-6);
                EXPECT_NEAR(under->place.lat, place.lat, 1e-7);
                EXPECT_NEAR(std::remainder(under->place.lon - place.lon, 360), 0, 1e-7);
                EXPECT_TRUE(under->insideRadius);
            }
        }
    }
}

TEST(MapFrameTest, NothingLiesBeyondTheAntipode) {
    const MapFrame frame{madrid, 20037, 1000};
    EXPECT_FALSE(PlaceAtPixel(frame, {0, 0}).has_value()); // a corner: 28,000 km out
    const auto rim = PlaceAtPixel(frame, {500, 1});        // 19,997 km due south
    ASSERT_TRUE(rim.has_value());
    EXPECT_FALSE(PlaceAtPixel(MapFrame{madrid, 3000, 1000}, {0, 0})->insideRadius);
}

} // namespace
} // namespace quelvo::geo
