// Where the station stands: lat/lon win over the locator when both are set and sound.

#include "station/StationPlace.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quelvo;
using namespace quelvo::station;

namespace {

struct PlaceCase {
    const char* what;
    const char* locator;
    const char* latitude;
    const char* longitude;
    std::optional<geo::LatLon> place;
    const char* legendLocator;
};

class FindsThePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FindsThePlace, FromLatLonElseLocator) {
    StationSettings settings;
    settings.locator = GetParam().locator;
    settings.latitude = GetParam().latitude;
    settings.longitude = GetParam().longitude;
    const std::optional<StationPlace> found = FindStationPlace(settings);
    ASSERT_EQ(found.has_value(), GetParam().place.has_value());
    if (found) {
        EXPECT_NEAR(found->place.lat, GetParam().place->lat, 1e-9);
        EXPECT_NEAR(found->place.lon, GetParam().place->lon, 1e-9);
        EXPECT_EQ(found->locator, GetParam().legendLocator);
    }
}

// PM95vq is the square 35.667..35.708 N, 139.75..139.833 E: its centre.
constexpr geo::LatLon pm95vq{35.6875, 139.7916666667};

INSTANTIATE_TEST_SUITE_P(
    Cases, FindsThePlace,
    ::testing::Values(PlaceCase{"locator", "PM95vq", "", "", pm95vq, "PM95vq"},
                      PlaceCase{"both", "PM95vq", "-33.87", "151.21", geo::LatLon{-33.87, 151.21},
                                ""},
                      PlaceCase{"latOnly", "PM95vq", "40.4", "", pm95vq, "PM95vq"},
                      PlaceCase{"latOutOfRange", "PM95vq", "95", "10", pm95vq, "PM95vq"},
                      PlaceCase{"latLonOnly", "", "40.42", "-3.70", geo::LatLon{40.42, -3.70}, ""},
                      PlaceCase{"badLocator", "SA00", "", "", std::nullopt, ""},
                      PlaceCase{"nothing", "", "", "", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
