// The precise turn on a fake clock against a rotator in AD counts: the stop at the right
// reading, learning from a run of stops, one correction and never two, the time-out, and a
// stop from elsewhere.

#include "control/PreciseTurn.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quelvo::control {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

constexpr Ms period = 50ms;

// A rotator seen in AD counts: a turn command moves it at full speed after the start delay;
// a stop lets it run on by the given counts, slowing evenly.
class CountsRotator {
public:
    CountsRotator(double position, double speed, Ms startDelay)
        : position_(position), speed_(speed), startDelay_(startDelay) {}

    void turn(int sign) {
        drive_ = sign;
        startIn_ = startDelay_;
    }
    void stop(double coast) {
        drive_ = 0;
        startIn_ = 0ms;
        deceleration_ = velocity_ * velocity_ / (2 * coast);
    }
    void advanceTo(Ms time) {
        for (; now_ < time; now_ += 1ms) {
            if (drive_ != 0 && startIn_ > 0ms) {
                startIn_ -= 1ms;
            } else if (drive_ != 0) {
                velocity_ = drive_ * speed_;
            }
            if (drive_ == 0 || startIn_ > 0ms) {
                const double slower = std::abs(velocity_) - deceleration_ * 0.001;
                velocity_ = slower > 0 ? std::copysign(slower, velocity_) : 0.0;
            }
            position_ += velocity_ * 0.001;
        }
    }
    double position() const { return position_; }

private:
    double position_;
    double speed_;
    Ms startDelay_;
    int drive_ = 0;
    Ms startIn_{0};
    double velocity_ = 0;
    double deceleration_ = 0;
    Ms now_{0};
};

// Carries out a precise turn as the window does: a poll at each tick, its reading seen at
// the next, and the actions sent to the rotator. Each stop coasts by the next of `coasts`.
struct Drive {
    Drive(PreciseTurn& turn, CountsRotator& rotator, std::vector<double> coasts, int noise = 0)
        : turn(turn), rotator(rotator), coasts(std::move(coasts)), noise(noise) {}

    PreciseTurn& turn;
    CountsRotator& rotator;
    std::vector<double> coasts;
    int noise;
    Ms now{0};
    std::vector<PreciseAction> actions;
    std::optional<Ms> stoppedAt;
    std::mt19937 random{3};

    int turns() const {
        int count = 0;
        for (const auto action : actions) {
            count += action == PreciseAction::turnRight || action == PreciseAction::turnLeft;
        }
        return count;
    }

    // Ticks until the turn is done or the limit has passed; the last action.
    PreciseAction untilDone(Ms limit = 60s) {
        std::uniform_int_distribution<int> offset(-noise, noise);
        std::size_t coast = 0;
        int pending = reading(offset);
        while (turn.active() && now < limit) {
            now += period;
            rotator.advanceTo(now);
            const auto action = turn.reading(now - period, pending, now);
            if (action != PreciseAction::none) {
                actions.push_back(action);
            }
            if (action == PreciseAction::stop) {
                stoppedAt = now;
                rotator.stop(coasts.at(std::min(coast++, coasts.size() - 1)));
            } else if (action == PreciseAction::turnRight || action == PreciseAction::turnLeft) {
                rotator.turn(action == PreciseAction::turnRight ? 1 : -1);
            }
            pending = reading(offset);
        }
        return actions.empty() ? PreciseAction::none : actions.back();
    }

    int reading(std::uniform_int_distribution<int>& offset) {
        return static_cast<int>(std::lround(rotator.position())) + offset(random);
    }
};

LearnedMotion Learned(double coast, double speed, double startDelay) {
    LearnedMotion learned;
    learned.coastRight = {coast, 5};
    learned.coastLeft = {coast, 5};
    learned.speed = {speed, 5};
    learned.startDelay = {startDelay, 5};
    return learned;
}

// A go-to to the right, raising the AD value, from rest at start.
void StartGoToRight(PreciseTurn& turn, CountsRotator& rotator, int start, int target) {
    turn.turnStarted(0ms, turningRight, 1);
    turn.aimAt(0ms, start, target);
    rotator.turn(1);
}

MotionState DirectionOf(int sign) {
    return sign > 0 ? turningRight : turningLeft;
}

struct StopCase {
    const char* name;
    double speed;
    double coast;
    int start;
    int target;
    int noise;
    double within;
};

class StopAtTheRightReading : public ::testing::TestWithParam<StopCase> {};

// With what it has learned matching the rotator, the stop goes out at the reading whose
// coasting lands nearest the target: within half the way of one reading period.
TEST_P(StopAtTheRightReading, LandsOnTheTarget) {
    const auto& c = GetParam();
    LearnedMotion learned = Learned(c.coast, c.speed, 300);
    PreciseTurn turn(learned, period);
    CountsRotator rotator(c.start, c.speed, 300ms);
    Drive run{turn, rotator, {c.coast}, c.noise};
    const int sign = c.target > c.start ? 1 : -1;
    turn.turnStarted(0ms, DirectionOf(sign), sign);
    turn.aimAt(0ms, c.start, c.target);
    rotator.turn(sign);

    EXPECT_EQ(run.untilDone(), PreciseAction::finished);
    ASSERT_TRUE(run.stoppedAt);
    EXPECT_NEAR(rotator.position(), c.target, c.within);
    EXPECT_EQ(run.turns(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopAtTheRightReading,
    ::testing::Values(StopCase{"rising", 16, 4, 200, 500, 0, 16 * 0.025 + 0.05},
                      StopCase{"falling", 16, 4, 800, 310, 0, 16 * 0.025 + 0.05},
                      StopCase{"fastAndFarCoasting", 27, 7, 100, 900, 0, 27 * 0.025 + 0.05},
                      StopCase{"slow", 9, 2, 500, 620, 0, 9 * 0.025 + 0.05},
                      // Shorter than the turn takes to come to speed: the learned start and
                      // speed time the stop.
                      StopCase{"shortHop", 16, 4, 500, 510, 0, 1.0},
                      StopCase{"noisy", 16, 4, 200, 500, 2, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreciseTurnTest, TargetReachedAlreadyStopsAtTheFirstReading) {
    LearnedMotion learned = Learned(4, 16, 300);
    PreciseTurn turn(learned, period);
    CountsRotator rotator(500, 16, 300ms);
    Drive run{turn, rotator, {4}};
    StartGoToRight(turn, rotator, 500, 501);
    run.untilDone();
    EXPECT_EQ(run.stoppedAt, period);
    EXPECT_NEAR(rotator.position(), 500, 1e-9);
}

// Starting from the conservative coasting, the first go-to stops short; its stop teaches
// the real coasting, and a run of stops varying by a fifth settles the mean.
TEST(PreciseTurnTest, LearnsCoastingFromARunOfStops) {
    LearnedMotion learned;
    PreciseTurn turn(learned, period);
    CountsRotator rotator(100, 16, 300ms);
    const std::vector<double> coasts{4.8, 3.2, 4.4, 3.6, 4.0, 4.2, 3.8, 4.0};
    int target = 100;
    for (std::size_t stop = 0; stop < coasts.size(); ++stop) {
        Drive run{turn, rotator, {coasts[stop], coasts[stop]}};
        target += 80;
        const int start = static_cast<int>(std::lround(rotator.position()));
        StartGoToRight(turn, rotator, start, target);
        run.untilDone();
        rotator = CountsRotator(rotator.position(), 16, 300ms);
    }
    EXPECT_GE(learned.coastRight.stops, static_cast<int>(coasts.size()));
    EXPECT_NEAR(learned.coastRight.value, 4.0, 0.6);
    EXPECT_NEAR(learned.speed.value, 16, 0.8);
    EXPECT_NEAR(learned.startDelay.value, 300, 60);
    EXPECT_EQ(learned.coastLeft.stops, 0);
}

struct CorrectionCase {
    const char* name;
    // What the rotator really coasts at the go-to's stop and at the nudge's.
    double coast;
    double nudgeCoast;
    int expectedTurns;
    double within;
};

class OneCorrection : public ::testing::TestWithParam<CorrectionCase> {};

// The learned coasting says 8 counts (the conservative start); the rotator coasts less,
// so the go-to settles short of its target.
TEST_P(OneCorrection, AtMostOneNudge) {
    const auto& c = GetParam();
    LearnedMotion learned = Learned(8, 16, 300);
    learned.coastRight.stops = 0;
    PreciseTurn turn(learned, period);
    CountsRotator rotator(200, 16, 300ms);
    Drive run{turn, rotator, {c.coast, c.nudgeCoast}};
    StartGoToRight(turn, rotator, 200, 500);

    EXPECT_EQ(run.untilDone(), PreciseAction::finished);
    EXPECT_EQ(run.turns(), c.expectedTurns);
    EXPECT_EQ(turn.corrected(), c.expectedTurns == 1);
    EXPECT_NEAR(rotator.position(), 500, c.within);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneCorrection,
    ::testing::Values(
        // Settled 6 counts short: one nudge brings it home.
        CorrectionCase{"shortByMuch", 2, 2, 1, 1.0},
        // The nudge runs on far more than learned and overshoots: no second one.
        CorrectionCase{"nudgeOvershoots", 2, 9, 1, 7.5},
        // Settled within a count: nothing to correct.
        CorrectionCase{"withinACount", 7.5, 7.5, 0, 1.0},
        // Two counts short, but the shortest nudge would run on further past the target.
        CorrectionCase{"nudgeWouldLandFarther", 6, 6, 0, 2.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreciseTurnTest, CorrectionReversesWhenTheTargetWasPassed) {
    LearnedMotion learned = Learned(2, 16, 300);
    PreciseTurn turn(learned, period);
    CountsRotator rotator(200, 16, 300ms);
    Drive run{turn, rotator, {8, 2}};
    StartGoToRight(turn, rotator, 200, 500);
    run.untilDone();
    ASSERT_EQ(run.turns(), 1);
    EXPECT_NE(std::find(run.actions.begin(), run.actions.end(), PreciseAction::turnLeft),
              run.actions.end());
    EXPECT_NEAR(rotator.position(), 500, 1.0);
}

// A rotator that does not move: the go-to is given the distance at the learned speed, one
// and a half times, and ten seconds more.
TEST(PreciseTurnTest, TimesOutAfterTheDistanceAtTheLearnedSpeed) {
    LearnedMotion learned = Learned(4, 16, 300);
    PreciseTurn turn(learned, period);
    CountsRotator rotator(200, 0, 300ms);
    Drive run{turn, rotator, {4}};
    StartGoToRight(turn, rotator, 200, 360);
    EXPECT_EQ(run.untilDone(), PreciseAction::timedOut);
    EXPECT_EQ(run.now, 25s);
    EXPECT_FALSE(turn.active());
}

// The operator's Stop ends the go-to: no stop of its own, no correction; the stop is still
// learned from once the rotator has settled.
TEST(PreciseTurnTest, StopFromElsewhereEndsTheGoToButTeaches) {
    LearnedMotion learned = Learned(4, 16, 300);
    PreciseTurn turn(learned, period);
    CountsRotator rotator(200, 16, 300ms);
    Drive run{turn, rotator, {3}};
    StartGoToRight(turn, rotator, 200, 700);
    run.untilDone(2s);
    ASSERT_TRUE(run.actions.empty());
    turn.stopSent(run.now);
    rotator.stop(3);
    EXPECT_FALSE(turn.aiming());
    EXPECT_EQ(run.untilDone(), PreciseAction::finished);
    EXPECT_EQ(run.turns(), 0);
    EXPECT_EQ(learned.coastRight.stops, 6);
    EXPECT_LT(learned.coastRight.value, 4);
}

// A turn to the left that lowers the AD value, stopped by hand, teaches the left coasting.
TEST(PreciseTurnTest, ManualTurnTeachesItsDirection) {
    LearnedMotion learned;
    PreciseTurn turn(learned, period);
    CountsRotator rotator(600, 16, 200ms);
    Drive run{turn, rotator, {3}};
    turn.turnStarted(0ms, turningLeft, -1);
    rotator.turn(-1);
    run.untilDone(3s);
    turn.stopSent(run.now);
    rotator.stop(3);
    EXPECT_EQ(run.untilDone(), PreciseAction::finished);
    EXPECT_EQ(learned.coastLeft.stops, 1);
    EXPECT_NEAR(learned.coastLeft.value, 3, 0.6);
    EXPECT_EQ(learned.coastRight.stops, 0);
    EXPECT_NEAR(learned.speed.value, 16, 0.5);
    EXPECT_NEAR(learned.startDelay.value, 200, 60);
}

} // namespace
} // namespace quelvo::control
