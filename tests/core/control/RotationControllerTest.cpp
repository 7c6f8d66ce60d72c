// The rotation controller against a fake clock: drive commands with their times, the
// reversal pause, the nudge, watch and stall timers, and the go-to turn.

#include "control/RotationController.h"

#include "control/TimerIntervals.h"
#include "model/AngleConversion.h"
#include "tests/core/control/ControlRig.h"
#include "tests/support/WarningLog.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace quelvo::testing {
namespace {

using namespace std::chrono_literals;

const std::string timerMessage{text::Text(text::TextId::timerUnavailable)};

model::AdCandidates Candidates(std::vector<double> values) {
    model::AdCandidates candidates;
    candidates.count = static_cast<int>(values.size());
    std::copy(values.begin(), values.end(), candidates.values.begin());
    return candidates;
}

// ---- The state table: a button in each motion state, with a port open.

enum class Button { right, left, stop };

struct StateRow {
    const char* name;
    control::MotionState before;
    Button button;
    std::vector<SentCommand> sent;
    control::MotionState after;
};

class StateTable : public ::testing::TestWithParam<StateRow> {};

TEST_P(StateTable, SendsCommandsAndArmsTheStallCheck) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.state.motionState = row.before;
    rig.state.currentAd = 321;
    switch (row.button) {
    case Button::right:
        rig.controller.OnRight();
        break;
    case Button::left:
        rig.controller.OnLeft();
        break;
    case Button::stop:
        rig.controller.OnStop();
        break;
    }
    EXPECT_EQ(rig.commands.sent, row.sent);
    EXPECT_EQ(rig.state.motionState, row.after);
    if (row.button == Button::stop) {
        EXPECT_FALSE(rig.timers.isRunning(control::TimerId::stall));
        EXPECT_EQ(rig.state.timeoutStartAd, 0);
    } else {
        // The stall check comes a full Timeout/time after the turn command.
        EXPECT_EQ(rig.timers.due(control::TimerId::stall), rig.commands.sent.back().at + 3s);
        EXPECT_EQ(rig.state.timeoutStartAd, 321);
    }
    EXPECT_TRUE(rig.messages.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StateTable,
    ::testing::Values(
        StateRow{
            "StoppedRight", control::stopped, Button::right, {{'R', 0ms}}, control::turningRight},
        StateRow{"StoppedLeft", control::stopped, Button::left, {{'L', 0ms}}, control::turningLeft},
        StateRow{"RightRight",
                 control::turningRight,
                 Button::right,
                 {{'R', 0ms}},
                 control::turningRight},
        StateRow{"RightLeft",
                 control::turningRight,
                 Button::left,
                 {{'A', 0ms}, {'L', 200ms}},
                 control::turningLeft},
        StateRow{
            "LeftLeft", control::turningLeft, Button::left, {{'L', 0ms}}, control::turningLeft},
        StateRow{"LeftRight",
                 control::turningLeft,
                 Button::right,
                 {{'A', 0ms}, {'R', 200ms}},
                 control::turningRight},
        StateRow{"StoppedStop", control::stopped, Button::stop, {{'A', 0ms}}, control::stopped},
        StateRow{"RightStop", control::turningRight, Button::stop, {{'A', 0ms}}, control::stopped},
        StateRow{"LeftStop", control::turningLeft, Button::stop, {{'A', 0ms}}, control::stopped}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Without a port every button leaves everything as it was, but a nudge still arms
// its timer, whose tick then only ends itself.

struct NoPortRow {
    const char* name;
    std::function<void(control::RotationController&)> press;
    bool armsNudge;
};

class WithoutPort : public ::testing::TestWithParam<std::tuple<NoPortRow, control::MotionState>> {};

TEST_P(WithoutPort, SendsNothingAndKeepsTheMotionState) {
    const auto& [row, before] = GetParam();
    ControlRig rig;
    rig.commands.open = false;
    rig.state.motionState = before;
    row.press(rig.controller);
    EXPECT_EQ(rig.state.motionState, before);
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::stall));
    EXPECT_EQ(rig.timers.isRunning(control::TimerId::nudge), row.armsNudge);
    rig.timers.advance(1min);
    EXPECT_TRUE(rig.commands.sent.empty());
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::nudge));
    EXPECT_EQ(rig.state.motionState, before);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WithoutPort,
    ::testing::Combine(
        ::testing::Values(NoPortRow{"R", [](auto& c) { c.OnRight(); }, false},
                          NoPortRow{"L", [](auto& c) { c.OnLeft(); }, false},
                          NoPortRow{"Stop", [](auto& c) { c.OnStop(); }, false},
                          NoPortRow{"NudgeL", [](auto& c) { c.OnNudgeLeft(); }, true},
                          NoPortRow{"NudgeR", [](auto& c) { c.OnNudgeRight(); }, true}),
        ::testing::Values(control::stopped, control::turningRight, control::turningLeft)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               std::to_string(std::get<1>(info.param));
    });

// ---- The stall check: once per turn, Timeout/time after the last turn command, strictly
// below 5 counts of movement.

struct StallRow {
    const char* name;
    int movedBy;
    bool stops;
};

class StallCheck : public ::testing::TestWithParam<StallRow> {};

TEST_P(StallCheck, StopsOnlyWhenTheAdValueMovedByLessThanFive) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(profile::keys::stallTimeout, 3);
    rig.state.currentAd = 400;
    rig.controller.OnRight();
    rig.timers.advance(1s);
    // A second press takes the AD value and the period anew.
    rig.state.currentAd = 600;
    rig.controller.OnRight();
    rig.state.currentAd = 600 + row.movedBy;
    rig.timers.advance(2999ms);
    EXPECT_EQ(rig.commands.letters(), "RR") << "the check counts from the second press";
    const test::WarningLog warnings("quelvo.control");
    rig.timers.advance(1ms);
    std::vector<SentCommand> expected{{'R', 0ms}, {'R', 1s}};
    if (row.stops) {
        expected.push_back({'A', 4s});
    }
    EXPECT_EQ(rig.commands.sent, expected);
    EXPECT_EQ(warnings.warnings().size(), row.stops ? 1U : 0U) << "a stall stop is told";
    EXPECT_EQ(rig.state.motionState, row.stops ? control::stopped : control::turningRight);
    // One check per turn: a motor that stalls afterwards is not caught again.
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::stall));
    rig.timers.advance(1min);
    EXPECT_EQ(rig.commands.sent, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, StallCheck,
                         ::testing::Values(StallRow{"Still", 0, true}, StallRow{"Up4", 4, true},
                                           StallRow{"Down4", -4, true}, StallRow{"Up5", 5, false},
                                           StallRow{"Down5", -5, false},
                                           StallRow{"Far", 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StallCheck, ComparesAgainstTheReadingBeforeAReversal) {
    ControlRig rig;
    rig.state.currentAd = 500;
    rig.controller.OnLeft();
    rig.timers.advance(1s);
    rig.state.currentAd = 480;
    rig.controller.OnRight();
    EXPECT_EQ(rig.state.timeoutStartAd, 480);
    EXPECT_EQ(rig.timers.due(control::TimerId::stall), 1200ms + 3s);
}

TEST(StallCheck, UsesTheTimeoutStoredAtEachTurn) {
    ControlRig rig;
    rig.settings.set(profile::keys::stallTimeout, 7);
    rig.controller.OnLeft();
    EXPECT_EQ(rig.timers.due(control::TimerId::stall), 7s);
    rig.settings.set(profile::keys::stallTimeout, 2);
    rig.controller.OnLeft();
    EXPECT_EQ(rig.timers.due(control::TimerId::stall), 2s);
}

TEST(StallCheck, AnAdValueAtTheEndsOfIntStillCompares) {
    ControlRig rig;
    rig.state.currentAd = std::numeric_limits<int>::min();
    rig.controller.OnRight();
    rig.state.currentAd = std::numeric_limits<int>::max();
    rig.timers.advance(3s);
    EXPECT_EQ(rig.commands.letters(), "R");
}

// ---- Momentary turns.

struct NudgeRow {
    const char* name;
    std::function<void(control::RotationController&)> press;
    char turn;
    int movedBy;
    std::vector<SentCommand> stops;
};

class Nudge : public ::testing::TestWithParam<NudgeRow> {};

TEST_P(Nudge, StopsAfterInstTimeAndTheStallCheckStillComes) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(profile::keys::nudgeTime, 3);
    rig.state.currentAd = 200;
    row.press(rig.controller);
    rig.state.currentAd = 200 + row.movedBy;
    rig.timers.advance(1min);
    std::vector<SentCommand> expected{{row.turn, 0ms}};
    expected.insert(expected.end(), row.stops.begin(), row.stops.end());
    EXPECT_EQ(rig.commands.sent, expected);
    EXPECT_EQ(rig.state.motionState, control::stopped);
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::nudge));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Nudge,
    ::testing::Values(
        NudgeRow{"RightMoved", [](auto& c) { c.OnNudgeRight(); }, 'R', 12, {{'A', 300ms}}},
        // The stall check does not know the turn has ended: it stops once more.
        NudgeRow{
            "RightStill", [](auto& c) { c.OnNudgeRight(); }, 'R', 4, {{'A', 300ms}, {'A', 3s}}},
        NudgeRow{"LeftMoved", [](auto& c) { c.OnNudgeLeft(); }, 'L', -5, {{'A', 300ms}}},
        NudgeRow{"LeftStill", [](auto& c) { c.OnNudgeLeft(); }, 'L', 0, {{'A', 300ms}, {'A', 3s}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Nudge, TimerStopsAgainAfterAStopButton) {
    ControlRig rig;
    rig.settings.set(profile::keys::nudgeTime, 5);
    rig.controller.OnNudgeRight();
    rig.state.currentAd = 100;
    rig.timers.advance(100ms);
    rig.controller.OnStop();
    rig.timers.advance(1s);
    EXPECT_EQ(rig.commands.sent,
              (std::vector<SentCommand>{{'R', 0ms}, {'A', 100ms}, {'A', 500ms}}));
}

TEST(Nudge, RefusedTimerLeavesTheTurnRunning) {
    ControlRig rig;
    rig.timers.refuse(control::TimerId::nudge);
    rig.controller.OnNudgeLeft();
    EXPECT_EQ(rig.messages.warnings, std::vector{timerMessage});
    EXPECT_EQ(rig.state.motionState, control::turningLeft);
    rig.state.currentAd = -50; // moving, so the stall check lets it run
    rig.timers.advance(1min);
    EXPECT_EQ(rig.commands.letters(), "L");
    EXPECT_EQ(rig.state.motionState, control::turningLeft);
}

TEST(Turn, RefusedStallTimerWarnsAfterTheCommand) {
    ControlRig rig;
    rig.timers.refuse(control::TimerId::stall);
    rig.controller.OnRight();
    EXPECT_EQ(rig.commands.letters(), "R");
    EXPECT_EQ(rig.state.motionState, control::turningRight);
    EXPECT_EQ(rig.messages.warnings, std::vector{timerMessage});
    rig.timers.advance(1min);
    EXPECT_EQ(rig.commands.letters(), "R");
}

// A period typed as zero or less would run its timer without pause.
struct IntervalRow {
    const char* name;
    profile::IntKey key;
    int value;
    std::function<void(control::RotationController&)> press;
    control::TimerId timer;
    milliseconds due;
};

class ProfileIntervals : public ::testing::TestWithParam<IntervalRow> {};

TEST_P(ProfileIntervals, AreAtLeastOneUnit) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(row.key, row.value);
    row.press(rig.controller);
    EXPECT_EQ(rig.timers.due(row.timer), row.due);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileIntervals,
    ::testing::Values(IntervalRow{"Nudge1", profile::keys::nudgeTime, 1,
                                  [](auto& c) { c.OnNudgeLeft(); }, control::TimerId::nudge, 100ms},
                      IntervalRow{"Nudge50", profile::keys::nudgeTime, 50,
                                  [](auto& c) { c.OnNudgeLeft(); }, control::TimerId::nudge, 5s},
                      IntervalRow{"Nudge0", profile::keys::nudgeTime, 0,
                                  [](auto& c) { c.OnNudgeLeft(); }, control::TimerId::nudge, 100ms},
                      IntervalRow{"Stall0", profile::keys::stallTimeout, 0,
                                  [](auto& c) { c.OnRight(); }, control::TimerId::stall, 1s},
                      IntervalRow{"StallNegative", profile::keys::stallTimeout, -3,
                                  [](auto& c) { c.OnRight(); }, control::TimerId::stall, 1s},
                      IntervalRow{"StallLargest", profile::keys::stallTimeout,
                                  std::numeric_limits<int>::max(), [](auto& c) { c.OnRight(); },
                                  control::TimerId::stall,
                                  std::numeric_limits<int>::max() * 1000ms}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The go-to turn: which candidate, which way, which watch.

struct GoToRow {
    const char* name;
    int rotateSlant;
    int currentAd;
    std::vector<double> candidates;
    int targetAd;
    char turn;
    control::TimerId watch;
};

class GoTo : public ::testing::TestWithParam<GoToRow> {};

TEST_P(GoTo, PicksTheTargetTurnsAndArmsItsWatch) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(profile::keys::rotateSlant, row.rotateSlant);
    rig.state.currentAd = row.currentAd;
    // The opposite watch of an earlier click is killed.
    const control::TimerId other = row.watch == control::TimerId::risingWatch
                                       ? control::TimerId::fallingWatch
                                       : control::TimerId::risingWatch;
    rig.timers.setTimer(other, control::watchPeriod);
    EXPECT_TRUE(rig.controller.StartTurnToTarget(Candidates(row.candidates)));
    EXPECT_EQ(rig.state.targetAd, row.targetAd);
    EXPECT_EQ(rig.commands.sent, (std::vector<SentCommand>{{row.turn, 0ms}}));
    EXPECT_EQ(rig.timers.due(row.watch), 100ms);
    EXPECT_FALSE(rig.timers.isRunning(other));
    EXPECT_TRUE(rig.timers.isRunning(control::TimerId::stall));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoTo,
    ::testing::Values(
        GoToRow{"OneCandidateAbove", 0, 0, {256.0}, 256, 'R', control::TimerId::risingWatch},
        GoToRow{"OneCandidateBelow", 0, 700, {256.9}, 256, 'L', control::TimerId::fallingWatch},
        // Distances 478 and 322: the second is nearer.
        GoToRow{"NearerSecond", 0, 600, {122.2, 922.2}, 922, 'R', control::TimerId::risingWatch},
        GoToRow{"NearerFirst", 0, 300, {122.2, 922.2}, 122, 'L', control::TimerId::fallingWatch},
        GoToRow{"TieTakesSecond", 0, 500, {400.0, 600.0}, 600, 'R', control::TimerId::risingWatch},
        GoToRow{"TieTakesSecondBelow",
                0,
                500,
                {600.0, 400.0},
                400,
                'L',
                control::TimerId::fallingWatch},
        // Compared after truncation: 400.9 and 600.9 become 400 and 600, 100 away each.
        GoToRow{
            "TieAfterTruncation", 0, 500, {400.9, 600.9}, 600, 'R', control::TimerId::risingWatch},
        GoToRow{"FallingSlantRising", 1, 100, {256.0}, 256, 'L', control::TimerId::risingWatch},
        GoToRow{"FallingSlantFalling", 1, 500, {256.0}, 256, 'R', control::TimerId::fallingWatch},
        GoToRow{"AtTarget", 0, 300, {300.7}, 300, 'L', control::TimerId::fallingWatch},
        GoToRow{"AtTargetFallingSlant", 1, 300, {300.2}, 300, 'R', control::TimerId::fallingWatch},
        // Toward zero, not down: -0.5 is 0, so the AD value 0 is already there.
        GoToRow{
            "NegativeTruncatesTowardZero", 0, 0, {-0.5}, 0, 'L', control::TimerId::fallingWatch},
        GoToRow{"FarOutCandidateHeld",
                0,
                0,
                {1e12},
                std::numeric_limits<int>::max(),
                'R',
                control::TimerId::risingWatch}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoTargetRow {
    const char* name;
    model::AdCandidates candidates;
};

class GoToWithoutTarget : public ::testing::TestWithParam<NoTargetRow> {};

TEST_P(GoToWithoutTarget, StopsAndLeavesAnEarlierWatchRunning) {
    ControlRig rig;
    rig.state.currentAd = 100;
    ASSERT_TRUE(rig.controller.StartTurnToTarget(Candidates({500.0})));
    rig.timers.advance(50ms);
    const test::WarningLog warnings("quelvo.control");
    EXPECT_FALSE(rig.controller.StartTurnToTarget(GetParam().candidates));
    EXPECT_EQ(warnings.warnings().size(), 1U) << "the refused go-to is told";
    EXPECT_EQ(rig.commands.sent, (std::vector<SentCommand>{{'R', 0ms}, {'A', 50ms}}));
    EXPECT_EQ(rig.state.targetAd, 500);
    EXPECT_EQ(rig.state.motionState, control::stopped);
    EXPECT_EQ(rig.timers.due(control::TimerId::risingWatch), 100ms);
    // The earlier click's watch still stops the rotator once its target is reached, even
    // though nothing turns it now.
    rig.state.currentAd = 495;
    rig.timers.advance(50ms);
    EXPECT_EQ(rig.commands.letters(), "RAA");
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::risingWatch));
}

INSTANTIATE_TEST_SUITE_P(Rows, GoToWithoutTarget,
                         ::testing::Values(NoTargetRow{"None", Candidates({})},
                                           NoTargetRow{"Three", Candidates({1.0, 2.0, 3.0})},
                                           NoTargetRow{"Six", Candidates({1, 2, 3, 4, 5, 6})}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The watch timers' ticks.

struct WatchRow {
    const char* name;
    int startAd;
    int target;
    int threshold;
    int adAtTick;
    bool stops;
};

class Watch : public ::testing::TestWithParam<WatchRow> {};

TEST_P(Watch, StopsStrictlyInsideTheThreshold) {
    const auto& row = GetParam();
    ControlRig rig;
    rig.settings.set(profile::keys::targetThreshold, row.threshold);
    rig.state.currentAd = row.startAd;
    rig.controller.StartTurnToTarget(Candidates({static_cast<double>(row.target)}));
    const control::TimerId watch =
        row.startAd < row.target ? control::TimerId::risingWatch : control::TimerId::fallingWatch;
    rig.state.currentAd = row.adAtTick;
    rig.timers.advance(100ms);
    EXPECT_EQ(rig.commands.sent.size(), row.stops ? 2u : 1u);
    if (row.stops) {
        EXPECT_EQ(rig.commands.sent.back(), (SentCommand{'A', 100ms}));
    }
    EXPECT_EQ(rig.state.motionState == control::stopped, row.stops);
    EXPECT_EQ(rig.timers.isRunning(watch), !row.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Watch,
    ::testing::Values(WatchRow{"RisingAtThreshold", 100, 500, 10, 490, false},
                      WatchRow{"RisingInside", 100, 500, 10, 491, true},
                      WatchRow{"RisingOnTarget", 100, 500, 10, 500, true},
                      WatchRow{"RisingPast", 100, 500, 10, 620, true},
                      WatchRow{"RisingFarAway", 100, 500, 10, 100, false},
                      WatchRow{"FallingAtThreshold", 900, 500, 10, 510, false},
                      WatchRow{"FallingInside", 900, 500, 10, 509, true},
                      WatchRow{"FallingPast", 900, 500, 10, 300, true},
                      WatchRow{"RisingZeroOnTarget", 100, 500, 0, 500, false},
                      WatchRow{"RisingZeroPast", 100, 500, 0, 501, true},
                      WatchRow{"FallingZeroOnTarget", 900, 500, 0, 500, false},
                      WatchRow{"FallingZeroPast", 900, 500, 0, 499, true},
                      // An AD value already at the target arms the falling watch.
                      WatchRow{"AlreadyThere", 500, 500, 1, 500, true},
                      WatchRow{"AlreadyThereZero", 500, 500, 0, 500, false},
                      WatchRow{"RisingExtremeReading", 100, 500, 10,
                               std::numeric_limits<int>::min(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Watch, ReadsTheThresholdAtEachTick) {
    ControlRig rig;
    rig.state.currentAd = 100;
    rig.controller.StartTurnToTarget(Candidates({500.0}));
    rig.state.currentAd = 480;
    rig.timers.advance(100ms);
    EXPECT_EQ(rig.commands.letters(), "R");
    rig.settings.set(profile::keys::targetThreshold, 21);
    rig.timers.advance(100ms);
    EXPECT_EQ(rig.commands.sent.back(), (SentCommand{'A', 200ms}));
}

TEST(Watch, OutlivesAStopAndAManualTurn) {
    ControlRig rig;
    rig.state.currentAd = 100;
    rig.controller.StartTurnToTarget(Candidates({500.0}));
    rig.timers.advance(1s);
    rig.controller.OnStop();
    rig.timers.advance(1s);
    rig.controller.OnRight();
    rig.state.currentAd = 495;
    rig.timers.advance(100ms);
    EXPECT_EQ(rig.commands.sent,
              (std::vector<SentCommand>{{'R', 0ms}, {'A', 1s}, {'R', 2s}, {'A', 2100ms}}));
}

TEST(Watch, KeepsTickingWithoutAPortUntilItsTargetIsReached) {
    ControlRig rig;
    rig.commands.open = false;
    rig.state.currentAd = 100;
    EXPECT_TRUE(rig.controller.StartTurnToTarget(Candidates({500.0})));
    EXPECT_EQ(rig.state.targetAd, 500);
    rig.timers.advance(10s);
    EXPECT_TRUE(rig.timers.isRunning(control::TimerId::risingWatch));
    rig.state.currentAd = 495;
    rig.timers.advance(100ms);
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::risingWatch));
    EXPECT_TRUE(rig.commands.sent.empty());
    EXPECT_EQ(rig.state.motionState, control::stopped);
}

TEST(Watch, RefusedTimerWarnsAndTheTurnGoesOn) {
    ControlRig rig;
    rig.timers.refuse(control::TimerId::risingWatch);
    rig.state.currentAd = 100;
    EXPECT_TRUE(rig.controller.StartTurnToTarget(Candidates({500.0})));
    EXPECT_EQ(rig.messages.warnings, std::vector{timerMessage});
    EXPECT_EQ(rig.state.motionState, control::turningRight);
    rig.state.currentAd = 900;
    rig.timers.advance(1min);
    EXPECT_EQ(rig.commands.letters(), "R");
}

TEST(GoTo, AFurtherClickReversesAndSwapsTheWatch) {
    ControlRig rig;
    rig.state.currentAd = 100;
    rig.controller.StartTurnToTarget(Candidates({800.0}));
    rig.timers.advance(1050ms);
    rig.state.currentAd = 300;
    rig.controller.StartTurnToTarget(Candidates({200.0}));
    EXPECT_EQ(rig.commands.sent,
              (std::vector<SentCommand>{{'R', 0ms}, {'A', 1050ms}, {'L', 1250ms}}));
    EXPECT_EQ(rig.state.targetAd, 200);
    EXPECT_FALSE(rig.timers.isRunning(control::TimerId::risingWatch));
    // Started after the reversal pause.
    EXPECT_EQ(rig.timers.due(control::TimerId::fallingWatch), 1350ms);
    EXPECT_EQ(rig.timers.due(control::TimerId::stall), 4250ms);
    rig.state.currentAd = 205;
    rig.timers.advance(300ms);
    EXPECT_EQ(rig.commands.sent.back(), (SentCommand{'A', 1350ms}));
}

TEST(GoTo, AtTheTargetStopsAtTheFirstWatchTick) {
    ControlRig rig;
    rig.state.currentAd = 300;
    rig.controller.StartTurnToTarget(Candidates({300.0}));
    rig.timers.advance(1s);
    EXPECT_EQ(rig.commands.sent, (std::vector<SentCommand>{{'L', 0ms}, {'A', 100ms}}));
}

TEST(Dispatch, IgnoresThePollingTimers) {
    ControlRig rig;
    for (const control::TimerId id : {control::TimerId::poll, control::TimerId::versionRequest,
                                      control::TimerId::infoRequest}) {
        EXPECT_FALSE(rig.controller.OnTimer(id));
    }
    EXPECT_TRUE(rig.commands.sent.empty());
}

} // namespace
} // namespace quelvo::testing
