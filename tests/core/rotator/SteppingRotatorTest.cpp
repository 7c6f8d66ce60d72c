// Streams of go-to requests through the stepping rotator, on the fake clock, to a rotator that
// turns at 6 degrees a second: how often the motor starts, how long it rests between runs,
// where each step aims, and which requests go as they come.

#include "rotator/SteppingRotator.h"

#include "profile/ProfileKeys.h"
#include "tests/core/rotator/TurningRotator.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo;
using namespace quelvo::testing;
using namespace std::chrono_literals;
using rotator::SteppingRotator;
using Ms = std::chrono::milliseconds;

namespace {

// A target's bearing at a time in seconds.
using Path = std::function<double(double seconds)>;

double Seconds(Ms time) {
    return std::chrono::duration<double>(time).count();
}

// Clockwise positive.
double Ahead(double of, double bearing) {
    return std::remainder(bearing - of, 360.0);
}

Path Steady(double from, double degreesPerSecond) {
    return [=](double seconds) { return from + degreesPerSecond * seconds; };
}

struct Stepping {
    explicit Stepping(double antenna = 100.0, const char* tolerance = "3", int interval = 2)
        : rotator(timers, antenna) {
        settings.set(profile::keys::trackingTolerance, tolerance);
        settings.set(profile::keys::trackingInterval, interval);
        timers.onTick([this](control::TimerId id) { EXPECT_TRUE(stepper.onTimer(id)); });
    }

    // Asks for path once a second from now on, for the whole duration; every reply.
    std::vector<int> follow(const Path& path, std::chrono::seconds duration) {
        std::vector<int> replies;
        const Ms start = timers.now();
        for (Ms at = 0s; at <= duration; at += 1s) {
            watchUntil(start + at, start, path);
            const double target = path(Seconds(at));
            const double error = std::abs(Ahead(target, rotator.bearing()));
            worstError = std::max(worstError, error);
            replies.push_back(stepper.turnTo(std::fmod(target + 360.0, 360.0)));
        }
        return replies;
    }

    // Moves the clock on in small steps, noting where the antenna is each time it stops.
    void watchUntil(Ms time, Ms start, const Path& path) {
        while (timers.now() < time) {
            const bool wasTurning = rotator.turning();
            timers.advanceTo(std::min(time, timers.now() + lookPeriod));
            if (wasTurning && !rotator.turning()) {
                leadsAtStops.push_back(
                    Ahead(path(Seconds(timers.now() - start)), rotator.bearing()));
            }
        }
    }

    static constexpr Ms lookPeriod{10};

    FakeTimers timers;
    FakeSettings settings;
    TurningRotator rotator;
    SteppingRotator stepper{rotator, timers, settings};
    // Between the antenna and the target at each request, before it is sent.
    double worstError = 0.0;
    // The antenna from the target, clockwise positive, each time it came to rest.
    std::vector<double> leadsAtStops;
};

// The turning rotator's stops fall on whole milliseconds, a few thousandths of a degree short,
// and a step aims that much farther.
constexpr double aimWithin = 0.01;

std::vector<int> AllDone(std::size_t count) {
    return std::vector<int>(count, rotator::rprtOk);
}

struct StreamRow {
    const char* name;
    double degreesPerSecond;
    const char* tolerance;
    double toleranceDegrees;
};

class SlowStream : public ::testing::TestWithParam<StreamRow> {};

TEST_P(SlowStream, StartsTheMotorOncePerToleranceOfTravelAndKeepsUp) {
    const auto& row = GetParam();
    Stepping stepping(100.0, row.tolerance);
    const auto duration = 120s;
    EXPECT_EQ(stepping.follow(Steady(100.0, row.degreesPerSecond), duration),
              AllDone(duration.count() + 1));

    const double travel = std::abs(row.degreesPerSecond) * static_cast<double>(duration.count());
    const auto starts = static_cast<double>(stepping.rotator.runs.size());
    EXPECT_LE(starts, travel / row.toleranceDegrees);
    // Fewer would leave it behind: each step turns it about one and a half tolerances.
    EXPECT_GE(starts, travel / (2.0 * row.toleranceDegrees));
    EXPECT_LE(stepping.worstError, row.toleranceDegrees + std::abs(row.degreesPerSecond) + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlowStream,
                         ::testing::Values(StreamRow{"Clockwise", 0.6, "3", 3.0},
                                           StreamRow{"Anticlockwise", -0.6, "3", 3.0},
                                           StreamRow{"Creeping", 0.2, "3", 3.0},
                                           StreamRow{"FinerTolerance", 0.6, "1.5", 1.5},
                                           StreamRow{"WiderTolerance", 1.0, "5", 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

class Interval : public ::testing::TestWithParam<int> {};

TEST_P(Interval, NoStartSoonerAfterTheLastStop) {
    // A target that moves a tolerance in 1.5 s would have the motor start every 1.5 s.
    Stepping stepping(90.0, "3", GetParam());
    EXPECT_EQ(stepping.follow(Steady(100.0, 2.0), 60s), AllDone(61));

    const auto& runs = stepping.rotator.runs;
    ASSERT_GE(runs.size(), 3U);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i].start - runs[i - 1].end, std::chrono::seconds(GetParam()))
            << "run " << i << " started at " << runs[i].start.count() << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, Interval, ::testing::Values(1, 2, 5));

struct LeadRow {
    const char* name;
    double degreesPerSecond;
    // Of the tolerance, the way the target moves.
    double leadShare;
    // A target that stands still is stepped to only by a rotator that falls short of it.
    double stopsShortBy;
};

class Lead : public ::testing::TestWithParam<LeadRow> {};

TEST_P(Lead, AStepAimsHalfTheToleranceAheadTheWayTheTargetMoves) {
    const auto& row = GetParam();
    Stepping stepping(90.0);
    stepping.rotator.stopsShortBy = row.stopsShortBy;
    const Path path = Steady(100.0, row.degreesPerSecond);
    stepping.follow(path, 60s);

    const auto& goTos = stepping.rotator.goTos;
    ASSERT_GE(goTos.size(), 3U);
    EXPECT_NEAR(goTos[0].bearing, path(0.0), 1e-9) << "the first two requests go as they come";
    EXPECT_NEAR(goTos[1].bearing, path(1.0), 1e-9);
    // Only the first step: the later ones of a rotator that falls short aim farther.
    const std::size_t last = row.stopsShortBy > 0.0 ? 3 : goTos.size();
    for (std::size_t i = 2; i < last; ++i) {
        const double target = path(Seconds(goTos[i].time));
        EXPECT_NEAR(goTos[i].bearing - target, row.leadShare * 3.0, aimWithin)
            << "go-to " << i << " at " << goTos[i].time.count() << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Lead,
                         ::testing::Values(LeadRow{"Clockwise", 0.6, 0.5, 0.0},
                                           LeadRow{"Anticlockwise", -0.6, -0.5, 0.0},
                                           LeadRow{"StandingStill", 0.0, 0.0, 4.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Stepping, ARotatorThatFallsShortIsAimedFarther) {
    Stepping stepping;
    stepping.rotator.stopsShortBy = 2.0;
    const auto duration = 120s;
    EXPECT_EQ(stepping.follow(Steady(100.0, 0.6), duration), AllDone(duration.count() + 1));
    ASSERT_GE(stepping.leadsAtStops.size(), 6U);
    // Falling short by 2 of a lead of 1.5, the first step's rest trails; after it, the rest
    // leads.
    EXPECT_LT(stepping.leadsAtStops[0], 0.0);
    for (std::size_t i = 1; i < stepping.leadsAtStops.size(); ++i) {
        EXPECT_GT(stepping.leadsAtStops[i], 0.0) << "stop " << i;
        EXPECT_LE(stepping.leadsAtStops[i], 1.5) << "stop " << i;
    }
    EXPECT_LE(static_cast<double>(stepping.rotator.runs.size()), 0.6 * 120.0 / 3.0);
}

TEST(Stepping, TheAntennaLeadsTheTargetWhereEachStepEnds) {
    Stepping stepping;
    stepping.follow(Steady(100.0, 0.6), 120s);
    ASSERT_GE(stepping.leadsAtStops.size(), 10U);
    // The first stop ends the turn of the second request, which went as it came.
    for (std::size_t i = 1; i < stepping.leadsAtStops.size(); ++i) {
        const double lead = stepping.leadsAtStops[i];
        EXPECT_GT(lead, 0.0);
        EXPECT_LE(lead, 1.5);
    }
}

TEST(Stepping, NoAimBeyondTheRotatorsLimits) {
    Stepping stepping;
    stepping.rotator.advertised.maxAzimuth = 110.0;
    // After the first two, steps at 4 s (104 degrees) and 9 s (109 degrees).
    stepping.follow(Steady(100.0, 1.0), 9s);
    const auto& goTos = stepping.rotator.goTos;
    ASSERT_EQ(goTos.size(), 4U);
    EXPECT_EQ(goTos[2].bearing, 105.5);
    EXPECT_EQ(goTos[3].bearing, 110.0);
}

TEST(Stepping, AnAimOutOfReachFallsBackToTheTarget) {
    Stepping stepping;
    stepping.rotator.reachesUpTo = 105.0;
    const std::vector<int> replies = stepping.follow(Steady(100.0, 0.6), 10s);
    EXPECT_EQ(replies, AllDone(11));
    const auto& goTos = stepping.rotator.goTos;
    ASSERT_GE(goTos.size(), 4U);
    EXPECT_GT(goTos[2].bearing, 105.0) << "the step's aim, refused";
    EXPECT_EQ(goTos[3].time, goTos[2].time);
    EXPECT_NEAR(goTos[3].bearing, 100.0 + 0.6 * Seconds(goTos[3].time), 1e-6);
}

struct AloneRow {
    const char* name;
    const char* tolerance;
    // Seconds and bearings of the requests.
    std::vector<std::pair<double, double>> requests;
};

class Alone : public ::testing::TestWithParam<AloneRow> {};

TEST_P(Alone, ARequestOutsideAStreamGoesAsItComes) {
    const auto& row = GetParam();
    Stepping stepping(100.0, row.tolerance);
    std::vector<double> sent;
    for (const auto& [seconds, bearing] : row.requests) {
        stepping.timers.advanceTo(
            std::chrono::duration_cast<Ms>(std::chrono::duration<double>(seconds)));
        EXPECT_EQ(stepping.stepper.turnTo(bearing), rotator::rprtOk);
        sent.push_back(bearing);
    }
    std::vector<double> received;
    for (const auto& goTo : stepping.rotator.goTos) {
        received.push_back(goTo.bearing);
    }
    EXPECT_EQ(received, sent);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Alone,
    ::testing::Values(AloneRow{"One", "3", {{0.0, 101.0}}},
                      AloneRow{"TwoInARow", "3", {{0.0, 101.0}, {1.0, 101.5}}},
                      AloneRow{"AfterAPause", "3", {{0.0, 101.0}, {5.5, 102.0}, {11.0, 103.0}}},
                      AloneRow{"FarApart", "3", {{0.0, 120.0}, {1.0, 140.0}, {2.0, 100.0}}},
                      AloneRow{"SteppingOff", "0", {{0.0, 101.0}, {1.0, 101.5}, {2.0, 102.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandRow {
    const char* name;
    std::function<void(rotator::Rotator&)> command;
    const char* recorded;
};

class OtherCommand : public ::testing::TestWithParam<CommandRow> {};

TEST_P(OtherCommand, EndsTheStream) {
    const auto& row = GetParam();
    Stepping stepping;
    stepping.follow(Steady(100.0, 0.1), 5s);
    const std::size_t before = stepping.rotator.goTos.size();
    ASSERT_EQ(before, 2U) << "within the tolerance nothing went after the first two";
    row.command(stepping.stepper);
    EXPECT_EQ(stepping.rotator.commands.back(), row.recorded);
    stepping.timers.advance(1s);
    EXPECT_EQ(stepping.stepper.turnTo(100.6), rotator::rprtOk);
    ASSERT_EQ(stepping.rotator.goTos.size(),
              before + (row.recorded == std::string("goTo") ? 2 : 1));
    EXPECT_EQ(stepping.rotator.goTos.back().bearing, 100.6) << "the first of a new stream";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OtherCommand,
    ::testing::Values(
        CommandRow{"Stop", [](rotator::Rotator& r) { r.stop(); }, "stop"},
        CommandRow{"Move", [](rotator::Rotator& r) { r.move(rotator::moveLeft); }, "move 8"},
        CommandRow{"Nudge", [](rotator::Rotator& r) { r.nudge(rotator::moveRight); }, "nudge 16"},
        CommandRow{"WindowGoTo", [](rotator::Rotator& r) { r.goTo(100.3); }, "goTo"},
        CommandRow{"Park", [](rotator::Rotator& r) { r.park(); }, "park"},
        CommandRow{"DriverChange",
                   [](rotator::Rotator& r) { static_cast<SteppingRotator&>(r).endStream(); },
                   "turnTo 100.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stepping, AStreamThatTurnsBackStepsBackOnlyAfterTheInterval) {
    Stepping stepping;
    const Path outAndBack = [](double seconds) {
        return seconds < 40.0 ? 100.0 + 0.6 * seconds : 124.0 - 0.6 * (seconds - 40.0);
    };
    EXPECT_EQ(stepping.follow(outAndBack, 80s), AllDone(81));

    const auto& runs = stepping.rotator.runs;
    ASSERT_GE(runs.size(), 4U);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i].start - runs[i - 1].end, 2s) << "run " << i;
    }
    EXPECT_EQ(runs.front().direction, 1);
    EXPECT_EQ(runs.back().direction, -1);
    // Back past its way out, the antenna leads the target the other way.
    const auto& last = stepping.rotator.goTos.back();
    EXPECT_NEAR(last.bearing - outAndBack(Seconds(last.time)), -1.5, aimWithin);
    EXPECT_LE(stepping.worstError, 3.0 + 0.6);
}

TEST(Stepping, ATurnIsNotSentBackWhileItTurns) {
    FakeTimers timers;
    FakeSettings settings;
    // Slow enough to be still turning when the stream turns back.
    TurningRotator rotator(timers, 90.0, 2.0);
    SteppingRotator stepper(rotator, timers, settings);
    timers.onTick([&](control::TimerId id) { stepper.onTimer(id); });
    std::vector<double> requests{100.0, 100.5};
    requests.resize(15, 93.0);
    for (const double bearing : requests) {
        EXPECT_EQ(stepper.turnTo(bearing), rotator::rprtOk);
        timers.advance(1s);
    }
    // At 2 s it turns clockwise past 93: the step back waits for its stop and the interval.
    ASSERT_EQ(rotator.runs.size(), 2U);
    EXPECT_EQ(rotator.runs[1].direction, -1);
    EXPECT_GE(rotator.runs[1].start - rotator.runs[0].end, 2s);
    EXPECT_NEAR(rotator.bearing(), 93.0, 3.0);
}

class Stalled : public ::testing::TestWithParam<double> {};

TEST_P(Stalled, ATurnThatMakesNoWayIsNotSentOn) {
    Stepping stepping(90.0);
    stepping.rotator.stalled = true;
    stepping.rotator.creep = GetParam();
    EXPECT_EQ(stepping.follow(Steady(100.0, 0.6), 5s), AllDone(6));
    EXPECT_EQ(stepping.rotator.goTos.size(), 2U) << "the driver's stall check may end it";

    // The stall check stops it; the next step waits for the interval.
    stepping.rotator.stop();
    const Ms stoppedAt = stepping.timers.now();
    stepping.rotator.stalled = false;
    stepping.timers.advance(500ms);
    EXPECT_EQ(stepping.stepper.turnTo(103.6), rotator::rprtOk);
    EXPECT_EQ(stepping.rotator.goTos.size(), 2U);
    stepping.timers.advanceTo(stoppedAt + 2s + SteppingRotator::watchPeriod);
    ASSERT_EQ(stepping.rotator.goTos.size(), 3U);
    EXPECT_GE(stepping.rotator.goTos.back().time, stoppedAt + 2s);
}

// Degrees a second its reading creeps on: none, or what noise on it might give.
INSTANTIATE_TEST_SUITE_P(Creep, Stalled, ::testing::Values(0.0, 0.2));

TEST(Stepping, ADriverThatRefusesEndsTheStream) {
    Stepping stepping;
    stepping.rotator.result = rotator::rprtIoError;
    EXPECT_EQ(stepping.follow(Steady(100.0, 0.1), 3s), std::vector<int>(4, rotator::rprtIoError));
    EXPECT_EQ(stepping.rotator.goTos.size(), 4U) << "each one goes as it comes";
}

TEST(Stepping, TheWatchEndsWithTheStream) {
    Stepping stepping;
    stepping.follow(Steady(100.0, 0.6), 10s);
    EXPECT_TRUE(stepping.timers.isRunning(control::TimerId::tracking));
    stepping.timers.advance(SteppingRotator::streamGap + SteppingRotator::watchPeriod);
    EXPECT_FALSE(stepping.timers.isRunning(control::TimerId::tracking));
}

} // namespace
