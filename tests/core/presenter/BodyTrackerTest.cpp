// Following the Sun and the Moon on the fake clock at chosen dates, from a station in Tokyo:
// what the rotator is told each second, above and below the minimum elevation.

#include "presenter/main/BodyTracker.h"

#include "astro/BodyPosition.h"
#include "astro/RiseSet.h"
#include "model/Bearing.h"
#include "profile/ProfileKeys.h"
#include "rotator/RotatorResult.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::system_clock::time_point;

constexpr geo::LatLon tokyo{35.68, 139.69};

// 2026-06-21 at a given UTC hour; 03:00 is noon in Tokyo.
Time June21At(std::chrono::hours hour) {
    return std::chrono::sys_days{std::chrono::year{2026} / 6 / 21} + hour;
}

struct Command {
    std::string what;
    double bearing = 0.0;
};

class RecordingRotator final : public rotator::Rotator {
public:
    std::vector<Command> told;
    double bearing() const override { return 0.0; }
    bool turning() const override { return false; }
    int turnTo(double bearing) override {
        told.push_back({"turnTo", bearing});
        return rotator::rprtOk;
    }
    std::string goTo(double bearing) override {
        told.push_back({"goTo", bearing});
        return {};
    }
    int stop() override { return record("stop"); }
    int park() override { return record("park"); }
    int move(int) override { return record("move"); }
    void nudge(int) override { record("nudge"); }
    std::string info() const override { return {}; }
    rotator::RotatorLimits limits() const override { return {}; }

private:
    int record(const char* what) {
        told.push_back({what});
        return rotator::rprtOk;
    }
};

class BodyTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        timers.onTick([this](control::TimerId id) { tracker.onTimer(id); });
    }
    // The tracker's clock runs with the fake timers from start.
    Time now() const { return start + timers.now(); }
    void follow(astro::Body body, Time at) {
        start = at;
        tracker.start(body, tokyo, 0.0);
    }
    double azimuthAt(astro::Body body, Time when) const {
        return astro::BodyPosition(body, tokyo, 0.0, when).azimuth;
    }

    Time start{};
    testing::FakeSettings settings;
    testing::FakeTimers timers;
    testing::RecordingMessages messages;
    RecordingRotator rotator;
    presenter::BodyTracker tracker{rotator, timers, messages, settings, [this] { return now(); }};
};

struct OffsetRow {
    const char* name;
    astro::Body body;
    std::chrono::hours utc;
    const char* offset;
    double expectedOffset;
};

class FollowingWithOffset : public BodyTrackerTest,
                            public ::testing::WithParamInterface<OffsetRow> {};

TEST_P(FollowingWithOffset, TurnsToTheAzimuthEverySecondAsAStream) {
    const OffsetRow& row = GetParam();
    settings.set(profile::keys::trackingOffset, row.offset);
    follow(row.body, June21At(row.utc));
    timers.advance(2s);
    ASSERT_EQ(rotator.told.size(), 3u) << "a look at once and one a second";
    for (std::size_t i = 0; i < rotator.told.size(); ++i) {
        const Time when = start + std::chrono::seconds(i);
        EXPECT_EQ(rotator.told[i].what, "turnTo");
        EXPECT_DOUBLE_EQ(rotator.told[i].bearing,
                         model::WrappedBearing(azimuthAt(row.body, when) + row.expectedOffset));
    }
    EXPECT_EQ(tracker.following(), row.body);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FollowingWithOffset,
    ::testing::Values(OffsetRow{"SunAtNoon", astro::Body::sun, 3h, "0", 0.0},
                      OffsetRow{"SunWithOffset", astro::Body::sun, 3h, "12.5", 12.5},
                      OffsetRow{"SunWithOffsetAcrossNorth", astro::Body::sun, 3h, "-200", -200.0},
                      OffsetRow{"OffsetNotANumber", astro::Body::sun, 3h, "east", 0.0},
                      OffsetRow{"OffsetOutOfRange", astro::Body::sun, 3h, "400", 0.0},
                      // A Moon six days old is up in the evening.
                      OffsetRow{"MoonInTheEvening", astro::Body::moon, 9h, "3", 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTrackerTest, TheSunAtNoonInJuneStandsHighInTheSouth) {
    follow(astro::Body::sun, June21At(3h));
    ASSERT_EQ(rotator.told.size(), 1u);
    EXPECT_NEAR(rotator.told[0].bearing, 180.0, 25.0);
}

struct BelowRow {
    const char* name;
    std::chrono::hours utc;
    const char* minElevation;
    const char* below;
    // The one command sent while the Sun is below; "goTo" at riseAzimuth or where it stands.
    const char* what;
    bool atItsRise;
};

class BelowTheMinimum : public BodyTrackerTest, public ::testing::WithParamInterface<BelowRow> {};

TEST_P(BelowTheMinimum, WaitsWhereTheSunComesUpOrParksOnce) {
    const BelowRow& row = GetParam();
    settings.set(profile::keys::trackingMinElevation, row.minElevation);
    if (row.below[0] != '\0') {
        settings.set(profile::keys::trackingBelow, row.below);
    }
    follow(astro::Body::sun, June21At(row.utc));
    timers.advance(10s);
    ASSERT_EQ(rotator.told.size(), 1u) << "once a wait, not every second";
    EXPECT_EQ(rotator.told[0].what, row.what);
    if (std::string(row.what) == "goTo") {
        const auto rise = astro::NextRiseAndSet(astro::Body::sun, tokyo, 0.0, start).rise;
        ASSERT_TRUE(rise);
        const double expected = azimuthAt(astro::Body::sun, row.atItsRise ? *rise : start);
        EXPECT_DOUBLE_EQ(rotator.told[0].bearing, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BelowTheMinimum,
    ::testing::Values(
        BelowRow{"MidnightWaitsAtTheRise", 15h, "0", "", "goTo", true},
        // 16:00 in Tokyo: some 35 degrees up and sinking.
        BelowRow{"SinkingBelowTheMinimumWaitsAtTheRise", 7h, "50", "wait", "goTo", true},
        // 09:00 in Tokyo: some 50 degrees up and climbing.
        BelowRow{"ClimbingTowardTheMinimumWaitsWhereItStands", 0h, "70", "wait", "goTo", false},
        BelowRow{"MidnightParks", 15h, "0", "park", "park", false},
        BelowRow{"UnknownBelowWaits", 15h, "0", "sleep", "goTo", true},
        BelowRow{"MinimumOutOfRangeIsTheHorizon", 15h, "-95", "", "goTo", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTrackerTest, TheJuneSunriseIsInTheNorthEast) {
    follow(astro::Body::sun, June21At(15h));
    ASSERT_EQ(rotator.told.size(), 1u);
    EXPECT_NEAR(rotator.told[0].bearing, 60.0, 5.0);
}

TEST_F(BodyTrackerTest, FollowsAgainOnceTheSunHasRisen) {
    // 19:00 UTC is 04:00 in Tokyo, before a sunrise at about 04:26.
    follow(astro::Body::sun, June21At(19h));
    timers.advance(1h);
    ASSERT_GT(rotator.told.size(), 2u);
    EXPECT_EQ(rotator.told[0].what, "goTo");
    EXPECT_EQ(rotator.told[1].what, "turnTo");
    EXPECT_NEAR(rotator.told[1].bearing, rotator.told[0].bearing, 1.0)
        << "the wait was where it came up";
    EXPECT_EQ(rotator.told.back().what, "turnTo");
}

TEST_F(BodyTrackerTest, StopEndsTheLooks) {
    follow(astro::Body::sun, June21At(3h));
    tracker.stop();
    EXPECT_FALSE(timers.isRunning(control::TimerId::bodyTracking));
    EXPECT_FALSE(tracker.following());
    timers.advance(5s);
    EXPECT_EQ(rotator.told.size(), 1u);
    EXPECT_FALSE(tracker.onTimer(control::TimerId::tracking)) << "another's tick";
}

TEST_F(BodyTrackerTest, ARefusedTimerIsToldAndNothingIsFollowed) {
    timers.refuse(control::TimerId::bodyTracking);
    follow(astro::Body::moon, June21At(3h));
    EXPECT_FALSE(tracker.following());
    EXPECT_TRUE(rotator.told.empty());
    EXPECT_EQ(messages.warnings.size(), 1u);
}

} // namespace
} // namespace quelvo
