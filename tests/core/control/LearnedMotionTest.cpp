// Learning from a run of stops, and keeping what was learned in the profile.

#include "control/LearnedMotion.h"

#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::control {
namespace {

using testing::FakeSettings;

// Checks how a learned value averages the stops it is given and how a whole set of learned values
// is stored in the settings and loaded again. The first part feeds distances to learn() in order
// and compares the mean and the stop count. The second part stores against an earlier copy, reads
// the result back, and tries stored values that loading must turn down.
struct RunCase {
    const char* name;
    std::vector<double> observed;
    double expected;
    double within;
};

class LearnFromStops : public ::testing::TestWithParam<RunCase> {};

TEST_P(LearnFromStops, RunningMeanOfTheLatestStops) {
    const auto& c = GetParam();
    // Zero stops marks the value as a start and not as an observation: {3, 4, 5} must give 4, with
    // startingCoastCounts left out of the mean.
    LearnedValue coast{startingCoastCounts, 0};
    for (const double observed : c.observed) {
        coast.learn(observed);
    }
    EXPECT_NEAR(coast.value, c.expected, c.within);
    // Each call counts as a stop, even when the reading was held at zero, and the count goes on
    // past learningMemory.
    EXPECT_EQ(coast.stops, static_cast<int>(c.observed.size()));
}

// The list is taken by value and returned longer, so calls can be nested to build a run that
// changes midway, such as fifty stops at 3 and then a stretch at 6.
std::vector<double> Repeat(std::vector<double> first, int times, double value) {
    first.insert(first.end(), static_cast<std::size_t>(times), value);
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LearnFromStops,
    ::testing::Values(
        // The first stop replaces the conservative start outright.
        RunCase{"firstStopReplacesStart", {3.5}, 3.5, 1e-12},
        RunCase{"meanOfFew", {3, 4, 5}, 4, 1e-12},
        RunCase{"stopsVaryingByAFifth", {4.8, 3.2, 4.4, 3.6, 4.0, 4.2, 3.8}, 4, 1e-12},
        // A rotator that has come to coast further is followed within about the memory.
        RunCase{"followsAChange", Repeat(Repeat({}, 50, 3), learningMemory * 2, 6), 6, 0.4},
        // A reading that cannot be a coasting distance is held to reason.
        RunCase{"negativeHeldAtZero", {-2}, 0, 1e-12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LearnedMotionTest, WritesOnlyWhatChanged) {
    FakeSettings settings;
    LearnedMotion stored;
    // Learned before the copy is made, so the right side is equal in both and must not be written.
    stored.coastRight.learn(4);
    LearnedMotion learned = stored;
    learned.coastLeft.learn(3);
    StoreLearnedMotion(learned, stored, settings);
    ASSERT_EQ(settings.writes().size(), 2u);
    EXPECT_EQ(settings.writes()[0].key, "coastLeft");
    EXPECT_EQ(settings.writes()[1].key, "coastLeftStops");
}

TEST(LearnedMotionTest, RoundTripsThroughTheProfile) {
    FakeSettings settings;
    LearnedMotion learned;
    learned.coastRight.learn(3.456);
    learned.coastLeft.learn(2.5);
    learned.coastLeft.learn(3.5);
    learned.speed.learn(16.25);
    learned.startDelay.learn(280);
    StoreLearnedMotion(learned, LearnedMotion{}, settings);
    // Two decimals are kept: 3.456 is stored as 3.46, so the loaded value is compared with 3.46.
    EXPECT_EQ(settings.get(profile::keys::coastRight), "3.46");
    EXPECT_EQ(settings.readInt(profile::keys::coastLeftStops), 2);

    const LearnedMotion loaded = LoadLearnedMotion(settings);
    EXPECT_NEAR(loaded.coastRight.value, 3.46, 1e-12);
    EXPECT_EQ(loaded.coastRight.stops, 1);
    EXPECT_NEAR(loaded.coastLeft.value, 3.0, 1e-12);
    EXPECT_NEAR(loaded.speed.value, 16.25, 1e-12);
    EXPECT_NEAR(loaded.startDelay.value, 280, 1e-12);
}

struct StoredCase {
    const char* name;
    const char* value;
    int stops;
};

class UnreasonableProfile : public ::testing::TestWithParam<StoredCase> {};

TEST_P(UnreasonableProfile, GivesTheConservativeStart) {
    const auto& c = GetParam();
    FakeSettings settings;
    settings.set(profile::keys::coastRight, c.value);
    settings.set(profile::keys::coastRightStops, c.stops);
    const LearnedMotion loaded = LoadLearnedMotion(settings);
    // Value and count stand or fall together: a count of 3 is dropped with an unusable text, and a
    // usable 4 is dropped with a count of 0.
    EXPECT_EQ(loaded.coastRight.value, startingCoastCounts);
    EXPECT_EQ(loaded.coastRight.stops, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreasonableProfile,
    ::testing::Values(StoredCase{"empty", "", 3}, StoredCase{"notANumber", "abc", 3},
                      StoredCase{"negative", "-1", 3}, StoredCase{"huge", "1e9", 3},
                      StoredCase{"infinite", "inf", 3}, StoredCase{"noStops", "4", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::control
