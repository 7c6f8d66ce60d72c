// The link against the simulated unit on a real pseudo-terminal.
#include "tests/core/link/SerialLinkFixture.h"

#include <chrono>

namespace quelvo::link {
namespace {

using test::SerialLinkFixture;
using test::WaitUntil;
using namespace std::chrono_literals;

// The count is high so that the reopening test closes and starts readers at many different moments
// of the reply stream, which a few rounds would hardly reach.
constexpr int reopenCount = 300;

// The motor runs on for 200 ms after a stop. Tests that compare a resting value therefore wait
// until the unit no longer reports turning before they read it.
sim::MotorConfig FastMotor() {
    sim::MotorConfig motor;
    motor.speedDegreesPerSecond = 90.0;
    motor.coast = 200ms;
    motor.startDegrees = 90.0;
    return motor;
}

// Every test starts with an open port, a linear equation and a value already read from the unit.
// The set-up asserts each step, so a test body may use state.currentAd at once.
class SerialLinkSim : public SerialLinkFixture {
protected:
    void SetUp() override {
        startUnit(FastMotor());
        // A quarter of a degree per AD step makes the expected bearing plain integer division: AD
        // 401 gives 100.25, which is cut to 100, the same as 401 / 4.
        state.equation.setLinear({0.0, 0.25});
        // The degree has to be in the profile before the port opens, because the reader takes it
        // when it starts; a later write would leave it with the earlier one.
        profile.WriteProfileInt(profile::keys::degreeSelector.section,
                                profile::keys::degreeSelector.key, model::linearDegree);
        link->OpenConfiguredPort(0);
        ASSERT_TRUE(link->portIsOpen());
        ASSERT_TRUE(pollUntilCurrent());
    }
};

TEST_F(SerialLinkSim, TurningRightRaisesTheValueAndAStopHoldsIt) {
    const int before = state.currentAd;
    EXPECT_EQ(events.lastDirection(),
              "direction=" + std::to_string(before / 4) + " (AD=" + std::to_string(before) + ")");
    link->SendCommand('R');
    // The condition sends the poll itself. The shown value moves only with replies, so waiting
    // without polling would not see the turn.
    EXPECT_TRUE(WaitUntil([&] {
        link->SendCommand('C');
        return state.currentAd > before + 20;
    }));
    link->SendCommand('A');
    // The motor coasts after the stop, so a value taken before turning ends could still change and
    // the comparison with stoppedAt would fail.
    ASSERT_TRUE(WaitUntil([&] { return !unit->snapshot().turning; }));
    ASSERT_TRUE(pollUntilCurrent());
    const int stoppedAt = state.currentAd;
    for (int poll = 0; poll < 3; ++poll) {
        // The count is taken before the poll so that the wait ends on a new reply. Without it, the
        // unchanged value could simply be the old one read again.
        const std::size_t replies = events.directionCount();
        link->SendCommand('C');
        ASSERT_TRUE(WaitUntil([&] { return events.directionCount() > replies; }));
        EXPECT_EQ(state.currentAd, stoppedAt);
    }
    EXPECT_EQ(state.currentBearing, stoppedAt / 4);
}

TEST_F(SerialLinkSim, ASilentUnitLeavesTheLastValue) {
    // The silent unit still obeys commands: it turns on R and counts the polls, but sends no
    // replies. That separates a missing answer from a command that never arrived.
    unit->setFault(sim::Fault::silent, true);
    // Replies to the set-up's last polls may still be on their way.
    ASSERT_TRUE(WaitUntil([&] { return events.directionCount() == unit->snapshot().repliesSent; }));
    const int before = state.currentAd;
    const std::size_t replies = events.directionCount();
    link->SendCommand('R');
    // The movement is read from the unit's own snapshot, since the link learns nothing about it
    // while the unit is silent.
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().ad > before + 20; }));
    const std::uint64_t polled = unit->snapshot().count('C');
    for (int poll = 0; poll < 3; ++poll) {
        link->SendCommand('C');
    }
    // Seeing all three polls at the unit shows that they were delivered, so an unchanged value
    // means that no reply came, not that no question was asked.
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('C') == polled + 3; }));
    link->SendCommand('A');
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().lastCommand == 'A'; }));
    EXPECT_EQ(state.currentAd, before);
    EXPECT_EQ(events.directionCount(), replies);
}

TEST_F(SerialLinkSim, VersionAndStateLinesReachTheirBoxes) {
    link->SendCommand('V');
    link->SendCommand('I');
    EXPECT_TRUE(WaitUntil([&] { return !events.vLines().empty() && !events.rLines().empty(); }));
    // Lines are handed on with their line end still attached. The rfind from position 0 below
    // matches only if the state line begins with "R ".
    EXPECT_EQ(events.vLines().front().back(), '\n');
    EXPECT_EQ(events.rLines().front().rfind("R ", 0), 0U);
}

class SerialLinkFaults : public SerialLinkSim, public testing::WithParamInterface<sim::Fault> {};

TEST_P(SerialLinkFaults, RepliesAmongNoiseStillCount) {
    // The fault is switched on after the set-up, so the port opens and the first value arrives
    // over an undisturbed line.
    unit->setFault(GetParam(), true);
    link->SendCommand('R');
    // Nothing polls during this turn, so state.currentAd keeps the set-up's value and serves as
    // the starting point for the unit's movement.
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().ad > state.currentAd + 20; }));
    link->SendCommand('A');
    ASSERT_TRUE(WaitUntil([&] { return !unit->snapshot().turning; }));
    EXPECT_TRUE(pollUntilCurrent());
    const int ad = state.currentAd;
    EXPECT_EQ(events.lastDirection(),
              "direction=" + std::to_string(ad / 4) + " (AD=" + std::to_string(ad) + ")");
}

INSTANTIATE_TEST_SUITE_P(Faults, SerialLinkFaults,
                         testing::Values(sim::Fault::garbage, sim::Fault::longLines,
                                         sim::Fault::splitReplies),
                         [](const auto& info) {
                             // The names must differ, as GoogleTest refuses duplicates within a
                             // suite. A further fault needs its own case here, or it would share
                             // the default's name.
                             switch (info.param) {
                             case sim::Fault::garbage:
                                 return "garbage";
                             case sim::Fault::longLines:
                                 return "longLines";
                             default:
                                 return "splitReplies";
                             }
                         });

TEST_F(SerialLinkSim, TheSelectorIsReadWhenTheReaderStarts) {
    // The constant cubic gives 300 at any AD value, so the bearing alone tells which degree the
    // reader uses. The running reader must go on with the linear one until the port is opened
    // again.
    state.equation.setCubic({300.0, 0.0, 0.0, 0.0});
    profile.WriteProfileInt(profile::keys::degreeSelector.section,
                            profile::keys::degreeSelector.key, model::cubicDegree);
    ASSERT_TRUE(pollUntilCurrent());
    EXPECT_EQ(state.currentBearing, state.currentAd / 4);
    link->OpenConfiguredPort(0);
    // Requiring a reply beyond this count makes sure that the bearing checked below was computed
    // by the restarted reader and is not left over from before.
    const std::size_t replies = events.directionCount();
    EXPECT_TRUE(WaitUntil([&] {
        link->SendCommand('C');
        return events.directionCount() > replies;
    }));
    EXPECT_EQ(state.currentBearing, 300);
}

TEST_F(SerialLinkSim, AHangUpIsSurvivedAndTheStopGoesOutFirst) {
    unit->hangUp();
    ASSERT_TRUE(WaitUntil([&] { return events.states().back() == LinkState::disconnected; }));
    EXPECT_EQ(link->state(), LinkState::disconnected);
    EXPECT_FALSE(link->portIsOpen());

    // Gone: each tick tries once, quietly.
    link->onReconnectTimer();
    // The second tick shows that a failed try leaves the link disconnected and able to try again,
    // without a warning for each attempt.
    link->onReconnectTimer();
    EXPECT_EQ(link->state(), LinkState::disconnected);
    EXPECT_TRUE(messages.warnings.empty());

    // The state is set by hand to a turn still under way, as if the line had gone in the middle of
    // it. The reconnect has to send the stop and set the state back to stopped.
    state.motionState = control::turningRight;
    ASSERT_TRUE(unit->reappear()) << unit->errorText();
    // The counts are taken before the tick, so that the differences below come from the reconnect
    // alone.
    const sim::UnitSnapshot before = unit->snapshot();
    link->onReconnectTimer();
    ASSERT_EQ(link->state(), LinkState::open);
    ASSERT_TRUE(WaitUntil([&] { return unit->snapshot().count('A') > before.count('A'); }));
    const sim::UnitSnapshot after = unit->snapshot();
    EXPECT_EQ(after.lastCommand, 'A');
    EXPECT_EQ(state.motionState, control::stopped);
    // An unchanged poll count shows that no C had reached the unit by the time the stop was seen.
    EXPECT_EQ(after.count('C'), before.count('C'));
    EXPECT_TRUE(pollUntilCurrent());
    EXPECT_EQ(events.states().back(), LinkState::open);
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(SerialLinkSim, TheTimerDoesNothingWhileOpenOrClosed) {
    link->onReconnectTimer();
    EXPECT_EQ(link->state(), LinkState::open);
    // Closing on purpose gives the state closed, not disconnected, and the timer must not open
    // such a port again.
    link->close();
    link->onReconnectTimer();
    EXPECT_EQ(link->state(), LinkState::closed);
    EXPECT_FALSE(link->portIsOpen());
}

TEST_F(SerialLinkSim, ReopeningWhileRepliesStreamKeepsOneReader) {
    unit->setFault(sim::Fault::splitReplies, true);
    for (int round = 0; round < reopenCount; ++round) {
        // The port is opened again without a close in between, so each call has to end the
        // previous reader itself while split replies may be half received.
        link->OpenConfiguredPort(0);
        link->SendCommand('C');
        link->SendCommand('V');
    }
    ASSERT_TRUE(link->portIsOpen());
    EXPECT_TRUE(messages.warnings.empty());
    // After all rounds one more reply must come through, which shows that the last reader still
    // works and not just that the port is open.
    const std::size_t replies = events.directionCount();
    EXPECT_TRUE(WaitUntil([&] {
        link->SendCommand('C');
        return events.directionCount() > replies;
    }));
    link->close();
    EXPECT_FALSE(link->portIsOpen());
}

} // namespace
} // namespace quelvo::link
