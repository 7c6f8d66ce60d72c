// The station and map settings round-tripped through a real profile file.

#include "station/StationSettings.h"

#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace quelvo;
using namespace quelvo::station;

namespace {

class StationSettingsTest : public ::testing::Test {
protected:
    void writeProfile(const std::string& text) { std::ofstream(folder_ / "quelvo.ini") << text; }
    profile::Profile profile() const { return profile::Profile(folder_ / "quelvo.ini"); }

    test::TempFolder folder_;
};

TEST_F(StationSettingsTest, AbsentSettingsGenerateNothing) {
    writeProfile("[Settings]\nmap=1\n");
    const StationSettings values = ReadStationSettings(profile());
    EXPECT_TRUE(values.locator.empty());
    EXPECT_TRUE(values.latitude.empty());
    EXPECT_TRUE(values.longitude.empty());
    for (const auto& map : values.maps) {
        EXPECT_FALSE(map.generate);
        EXPECT_FALSE(map.greyLine);
    }
    EXPECT_EQ(values.maps[0].radiusKm, 20000);
    EXPECT_EQ(values.maps[1].radiusKm, 3000);
    EXPECT_EQ(values.maps[2].radiusKm, 500);
    EXPECT_EQ(values.maps[2].caption, "MAP3");
}

TEST_F(StationSettingsTest, WrittenValuesReadBackAndOtherKeysStay) {
    writeProfile("; my station\n[Settings]\nmap=2\n[Station]\nantenna=yagi\n");
    StationSettings values;
    values.locator = "PM95vq";
    values.latitude = "35.68";
    values.longitude = "139.77";
    values.name = "東京";
    values.maps = NewStationMaps();
    values.maps[1].generate = false;
    values.maps[2].greyLine = true;
    profile::Profile store = profile();
    ASSERT_TRUE(WriteStationSettings(store, values));
    EXPECT_EQ(ReadStationSettings(profile()), values);
    EXPECT_EQ(profile().readInt(profile::keys::mapIndex), 2);
    EXPECT_EQ(profile().GetProfileString("Map3", "greyline", ""), "1");
    EXPECT_EQ(profile().GetProfileString("Station", "antenna", ""), "yagi");
}

struct RadiusCase {
    const char* stored;
    int read;
};

class StoredRadius : public StationSettingsTest,
                     public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(StoredRadius, OutOfRangeReadsAsTheDefault) {
    writeProfile(std::string("[Map2]\nradius=") + GetParam().stored + "\n");
    EXPECT_EQ(ReadStationSettings(profile()).maps[1].radiusKm, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredRadius,
                         ::testing::Values(RadiusCase{"100", 100}, RadiusCase{"20037", 20037},
                                           RadiusCase{"99", 3000}, RadiusCase{"20038", 3000},
                                           RadiusCase{"-500", 3000}, RadiusCase{"far", 3000}));

} // namespace
