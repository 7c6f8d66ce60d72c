// The precise go-to on the controller, on a fake clock against the simulated unit's motor:
// the option off changes nothing, the option on stops at the target and keeps what it
// learned, and the operator's stop or a time-out ends it.

#include "control/PreciseGoTo.h"

#include "model/AngleConversion.h"
#include "profile/ProfileKeys.h"
#include "sim/MotorModel.h"
#include "tests/core/control/ControlRig.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quelvo::testing {
namespace {

using namespace std::chrono_literals;

model::AdCandidates OneCandidate(double value) {
    model::AdCandidates candidates;
    candidates.values[0] = value;
    candidates.count = 1;
    return candidates;
}

// The controller, the poll and the precise go-to wired as the window wires them, with the
// motor obeying every drive command at the time it was sent and each poll answered with
// the motor's reading before the next tick.
struct PreciseRig {
    explicit PreciseRig(bool precise, bool attached = true) {
        rig.settings.set(profile::keys::precise, precise ? 1 : 0);
        if (attached) {
            preciseGoTo.emplace(rig.state, rig.commands, rig.timers, rig.settings, rig.messages,
                                rig.controller, [this](std::string_view text) { status = text; });
        }
        rig.timers.onTick([this](control::TimerId id) {
            catchUp();
            rig.state.currentAd = motor.adValue();
            if (!rig.poll.OnTimer(id) && !rig.controller.OnTimer(id) &&
                !(preciseGoTo && preciseGoTo->OnTimer(id))) {
                ADD_FAILURE() << "tick of timer " << static_cast<int>(id) << " not handled";
            }
            catchUp();
        });
        rig.state.currentAd = motor.adValue();
        rig.poll.start();
    }

    // Hands the commands sent so far to the motor, each at its own time.
    void catchUp() {
        for (; handed < rig.commands.sent.size(); ++handed) {
            const auto& command = rig.commands.sent[handed];
            motor.advance(command.at - motorTime);
            motorTime = command.at;
            motor.command(command.letter);
        }
        motor.advance(rig.timers.now() - motorTime);
        motorTime = rig.timers.now();
    }

    int restAd() const { return motor.adAt(motor.positionDegrees()); }

    ControlRig rig;
    sim::MotorModel motor{[] {
        sim::MotorConfig config;
        config.curve = sim::AdCurve::linear;
        config.startDelay = 300ms;
        return config;
    }()};
    std::optional<control::PreciseGoTo> preciseGoTo;
    std::size_t handed = 0;
    std::chrono::milliseconds motorTime{0};
    std::string status;
};

// Starting at AD 510 (180 degrees), two go-tos: up to 700, then down to 400.
void TwoGoTos(PreciseRig& rig) {
    rig.rig.controller.StartTurnToTarget(OneCandidate(700.6));
    rig.rig.timers.advance(40s);
    rig.rig.controller.StartTurnToTarget(OneCandidate(400));
    rig.rig.timers.advance(40s);
}

TEST(PreciseGoToTest, OptionOffSendsWhatTheControllerAloneSends) {
    PreciseRig alone(false, false);
    PreciseRig off(false);
    TwoGoTos(alone);
    TwoGoTos(off);
    EXPECT_EQ(off.rig.commands.sent, alone.rig.commands.sent);
    EXPECT_EQ(off.restAd(), alone.restAd());
    EXPECT_FALSE(off.rig.timers.isRunning(control::TimerId::preciseWatch));
    EXPECT_TRUE(off.rig.settings.writes().empty());
    EXPECT_EQ(off.rig.timers.due(control::TimerId::poll),
              alone.rig.timers.due(control::TimerId::poll));
}

TEST(PreciseGoToTest, StopsWithinACountAndKeepsWhatItLearned) {
    PreciseRig rig(true);
    // Learned before: the next go-tos stop by the rotator's own coasting.
    rig.rig.controller.StartTurnToTarget(OneCandidate(600));
    rig.rig.timers.advance(30s);
    for (const int target : {800, 300, 310, 650}) {
        rig.rig.controller.StartTurnToTarget(OneCandidate(target));
        EXPECT_TRUE(rig.rig.timers.isRunning(control::TimerId::preciseWatch));
        EXPECT_FALSE(rig.rig.timers.isRunning(control::TimerId::risingWatch));
        EXPECT_FALSE(rig.rig.timers.isRunning(control::TimerId::fallingWatch));
        rig.rig.timers.advance(60s);
        EXPECT_LE(std::abs(rig.restAd() - target), 1) << "target " << target;
        EXPECT_FALSE(rig.rig.timers.isRunning(control::TimerId::preciseWatch))
            << "target " << target;
        EXPECT_EQ(rig.rig.state.motionState, control::stopped);
    }
    EXPECT_GE(rig.rig.settings.readInt(profile::keys::coastRightStops), 2);
    EXPECT_GE(rig.rig.settings.readInt(profile::keys::coastLeftStops), 1);
    // 1.5 degrees of run-on at 960 counts over 360 degrees.
    EXPECT_NEAR(std::stod(rig.rig.settings.readText(profile::keys::coastRight)), 4.0, 0.8);
    EXPECT_NEAR(std::stod(rig.rig.settings.readText(profile::keys::turnSpeed)), 16.0, 1.0);
}

TEST(PreciseGoToTest, PollsEveryFiftyMillisecondsOnlyWhileAtWork) {
    PreciseRig rig(true);
    rig.rig.controller.StartTurnToTarget(OneCandidate(560));
    const auto start = rig.rig.timers.now();
    rig.rig.timers.advance(1s);
    int polls = 0;
    for (const auto& command : rig.rig.commands.sent) {
        polls += command.letter == 'C' && command.at > start;
    }
    // Twenty of its own and two of the poll timer.
    EXPECT_EQ(polls, 22);
    rig.rig.timers.advance(30s);
    ASSERT_FALSE(rig.rig.timers.isRunning(control::TimerId::preciseWatch));
    const auto quiet = rig.rig.commands.sent.size();
    rig.rig.timers.advance(5s);
    EXPECT_EQ(rig.rig.commands.sent.size() - quiet, 10u);
}

TEST(PreciseGoToTest, OperatorStopEndsTheGoToAtOnce) {
    PreciseRig rig(true);
    rig.rig.controller.StartTurnToTarget(OneCandidate(800));
    rig.rig.timers.advance(5s);
    ASSERT_TRUE(rig.preciseGoTo->aiming());
    rig.rig.controller.OnStop();
    EXPECT_FALSE(rig.preciseGoTo->aiming());
    const auto stopAt = rig.rig.commands.sent.size();
    rig.rig.timers.advance(30s);
    for (auto i = stopAt; i < rig.rig.commands.sent.size(); ++i) {
        EXPECT_NE(rig.rig.commands.sent[i].letter, 'R');
        EXPECT_NE(rig.rig.commands.sent[i].letter, 'L');
    }
    EXPECT_LT(rig.restAd(), 700);
    // The stop was learned from all the same.
    EXPECT_EQ(rig.rig.settings.readInt(profile::keys::coastRightStops), 1);
}

TEST(PreciseGoToTest, NewClickTakesOverTheGoTo) {
    PreciseRig rig(true);
    rig.rig.controller.StartTurnToTarget(OneCandidate(600));
    rig.rig.timers.advance(30s);
    rig.rig.controller.StartTurnToTarget(OneCandidate(800));
    rig.rig.timers.advance(3s);
    rig.rig.controller.StartTurnToTarget(OneCandidate(450));
    rig.rig.timers.advance(60s);
    EXPECT_LE(std::abs(rig.restAd() - 450), 1);
    EXPECT_EQ(rig.rig.state.motionState, control::stopped);
}

// A rotator that does not move while the stall check is far off: the go-to is stopped once
// its time is up, and the status box says why.
TEST(PreciseGoToTest, TimeOutStopsAndSaysSo) {
    PreciseRig rig(true);
    rig.rig.settings.set(profile::keys::stallTimeout, 600);
    rig.rig.settings.set(profile::keys::turnSpeed, "16");
    rig.rig.settings.set(profile::keys::turnSpeedStops, 3);
    rig.motor.setStalled(true);
    rig.rig.controller.StartTurnToTarget(OneCandidate(670));
    // 160 counts at 16 a second, one and a half times, and 10 s.
    rig.rig.timers.advance(24950ms);
    EXPECT_EQ(rig.rig.state.motionState, control::turningRight);
    EXPECT_TRUE(rig.status.empty());
    rig.rig.timers.advance(50ms);
    EXPECT_EQ(rig.rig.state.motionState, control::stopped);
    EXPECT_EQ(rig.rig.commands.sent.back().letter, 'A');
    EXPECT_EQ(rig.status, "時間内に目標へ届かないため停止しました");
}

} // namespace
} // namespace quelvo::testing
