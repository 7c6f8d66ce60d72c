// The presets: what a place text names, the bearing each turns to from the station, and the
// [Presets] section round-tripped through a real profile file.

#include "station/Presets.h"

#include "geo/Locator.h"
#include "geo/Paths.h"
#include "profile/Profile.h"
#include "tests/support/CountryFileBesideProfile.h"
#include "tests/support/TempFolder.h"
#include "text/TextFormat.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace quelvo;
using namespace quelvo::station;

namespace {

struct PlaceRow {
    const char* name;
    const char* text;
    std::optional<double> bearing;
    bool place;
};

class PlaceTexts : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceTexts, NameABearingAPlaceOrNeither) {
    const test::CountryFileBesideProfile countries;
    const auto& row = GetParam();
    const PresetPlace parsed = ParsePresetPlace(row.text);
    EXPECT_EQ(parsed.bearing, row.bearing);
    EXPECT_EQ(parsed.place.has_value(), row.place);
    EXPECT_EQ(parsed.error.empty(), row.bearing || row.place) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(Presets, PlaceTexts,
                         ::testing::Values(PlaceRow{"Bearing", "85", 85.0, false},
                                           PlaceRow{"Fraction", " 12.5 ", 12.5, false},
                                           PlaceRow{"North", "0", 0.0, false},
                                           PlaceRow{"FullTurnIsNorth", "360", 0.0, false},
                                           PlaceRow{"NegativeBearing", "-5", std::nullopt, false},
                                           PlaceRow{"PastAFullTurn", "361", std::nullopt, false},
                                           PlaceRow{"Locator", "PM95vq", std::nullopt, true},
                                           PlaceRow{"LatLon", "35.68, 139.77", std::nullopt, true},
                                           PlaceRow{"LatLonOutOfRange", "95,10", std::nullopt,
                                                    false},
                                           PlaceRow{"Callsign", "EA8/DL1ABC", std::nullopt, true},
                                           PlaceRow{"AtSea", "W1AW/MM", std::nullopt, false},
                                           PlaceRow{"Nonsense", "over there", std::nullopt, false},
                                           PlaceRow{"Empty", "", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PresetBearing, APlaceTurnsByTheShortPathFromTheStation) {
    const geo::LatLon tokyo{35.68, 139.77};
    const Preset preset{"W6", "CM87"};
    const PresetBearing target = BearingOfPreset(preset, tokyo);
    ASSERT_TRUE(target.bearing);
    const double expected = geo::PathsTo(tokyo, *geo::LocatorToLatLon("CM87")).shortBearing;
    EXPECT_DOUBLE_EQ(*target.bearing, expected);
    // North-east from Tokyo to California, not the long way round.
    EXPECT_GT(*target.bearing, 30.0);
    EXPECT_LT(*target.bearing, 70.0);
}

TEST(PresetBearing, ACallsignTurnsToItsEntity) {
    const test::CountryFileBesideProfile countries;
    const geo::LatLon tokyo{35.68, 139.77};
    const PresetBearing target = BearingOfPreset(Preset{"VK", "vk2abc"}, tokyo);
    ASSERT_TRUE(target.bearing) << target.error;
    EXPECT_DOUBLE_EQ(*target.bearing, geo::PathsTo(tokyo, {-23.70, 132.30}).shortBearing);
}

TEST(PresetBearing, ABearingNeedsNoStation) {
    const PresetBearing target = BearingOfPreset(Preset{"EU", "315"}, std::nullopt);
    EXPECT_EQ(target.bearing, 315.0);
    EXPECT_TRUE(target.error.empty());
}

TEST(PresetBearing, APlaceWithoutAStationIsRefusedByName) {
    const PresetBearing target = BearingOfPreset(Preset{"JA1", "PM95"}, std::nullopt);
    EXPECT_FALSE(target.bearing);
    EXPECT_EQ(target.error, text::FormatText(text::TextId::presetNoStation, "JA1"));
}

TEST(PresetBearing, AnUnreadablePlaceIsRefusedWithTheReason) {
    const PresetBearing target = BearingOfPreset(Preset{"", "400"}, geo::LatLon{0, 0});
    EXPECT_FALSE(target.bearing);
    EXPECT_EQ(target.error,
              text::FormatText(text::TextId::presetUnusable, "400",
                               text::FormatText(text::TextId::presetBearingRange, "400")));
}

TEST(PresetLabel, TheNameElseThePlace) {
    EXPECT_EQ(PresetLabel(Preset{" DX ", "85"}), "DX");
    EXPECT_EQ(PresetLabel(Preset{"", " PM95 "}), "PM95");
    EXPECT_TRUE(IsSet(Preset{"", "85"}));
    EXPECT_FALSE(IsSet(Preset{"Name only", "  "}));
}

TEST(PresetsProfile, RoundTripThroughTheFileAndOtherKeysStay) {
    test::TempFolder folder;
    const auto file = folder.path() / "quelvo.ini";
    std::ofstream(file) << "[Presets]\nname1=EU\nplace1=315\nname10 = W6 \nplace10=\"CM87\"\n"
                           "note=mine\n";
    profile::Profile profile(file);
    Presets presets = ReadPresets(profile);
    EXPECT_EQ(presets[0], (Preset{"EU", "315"}));
    EXPECT_EQ(presets[9], (Preset{"W6", "CM87"}));
    EXPECT_EQ(presets[1], Preset{});

    presets[1] = {"東京", "35.68,139.77"};
    presets[9] = {};
    ASSERT_TRUE(WritePresets(profile, presets));
    EXPECT_EQ(ReadPresets(profile::Profile(file)), presets);
    EXPECT_EQ(profile.GetProfileString("Presets", "name2", ""), "東京");
    EXPECT_EQ(profile.GetProfileString("Presets", "note", ""), "mine");
}

} // namespace
