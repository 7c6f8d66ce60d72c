// The link against the simulated unit in the same process, on its named pipe, as
// quelvo.exe --simulate runs it: the pipe opens as a port, and the unit obeys and answers.
#include "control/MainState.h"
#include "link/SerialLink.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/link/LinkTestSupport.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::link {
namespace {

using namespace std::chrono_literals;
using test::WaitUntil;

constexpr std::string_view unitPort = "COM1";

sim::MotorConfig FastMotor() {
    sim::MotorConfig motor;
    motor.speedDegreesPerSecond = 90.0;
    motor.coast = 200ms;
    motor.startDegrees = 90.0;
    motor.noiseAd = 0;
    return motor;
}

class SerialLinkPipeUnit : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(unit.start()) << unit.errorText();
        state.equation.setLinear({0.0, 0.25});
        profile.WriteProfileInt(profile::keys::degreeSelector.section,
                                profile::keys::degreeSelector.key, model::linearDegree);
        link.setDeviceOverride(std::string(unitPort), unit.devicePath());
        link.OpenConfiguredPort(0);
        ASSERT_TRUE(link.portIsOpen())
            << (messages.warnings.empty() ? std::string() : messages.warnings.back().detail);
    }

    // Polls until the reply to a poll has brought the unit's reading.
    bool pollUntilCurrent() {
        return WaitUntil([&] {
            link.SendCommand('C');
            return state.currentAd == unit.snapshot().ad &&
                   events.lastDirection().ends_with("(AD=" + std::to_string(state.currentAd) + ")");
        });
    }

    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    control::MainState state;
    test::RecordingEvents events;
    test::RecordingMessages messages;
    // Goes after the link: a unit that went first would be a hang-up.
    sim::SimulatedUnit unit{sim::UnitConfig{FastMotor(), {}}};
    SerialLink link{profile, state, events, messages};
};

TEST_F(SerialLinkPipeUnit, TheStartUpStopPollsTurnsAndTheStopArrive) {
    link.SendCommand('A');
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().count('A') == 1; }));
    ASSERT_TRUE(pollUntilCurrent());
    const int before = state.currentAd;
    EXPECT_EQ(events.lastDirection(),
              "direction=" + std::to_string(before / 4) + " (AD=" + std::to_string(before) + ")");

    link.SendCommand('R');
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().drive == sim::Drive::right; }));
    EXPECT_TRUE(WaitUntil([&] {
        link.SendCommand('C');
        return state.currentAd > before + 20;
    }));

    link.SendCommand('A');
    ASSERT_TRUE(WaitUntil([&] { return !unit.snapshot().turning; }));
    const sim::UnitSnapshot stopped = unit.snapshot();
    EXPECT_EQ(stopped.count('A'), 2U);
    EXPECT_EQ(stopped.count('R'), 1U);
    EXPECT_EQ(stopped.drive, sim::Drive::stopped);
    ASSERT_TRUE(pollUntilCurrent());
    EXPECT_EQ(state.currentBearing, stopped.ad / 4);
}

TEST_F(SerialLinkPipeUnit, VersionAndStateLinesComeBack) {
    link.SendCommand('V');
    link.SendCommand('I');
    ASSERT_TRUE(WaitUntil([&] { return !events.vLines().empty() && !events.rLines().empty(); }));
    // The boxes show the lines as they came, line feed and all.
    EXPECT_EQ(events.vLines().front(), "V1.00\n");
    EXPECT_EQ(events.rLines().front(), "R stop\n");
}

// Replies that come late, in pieces or after lines of noise still come whole.
class SerialLinkPipeUnitFault : public SerialLinkPipeUnit,
                                public testing::WithParamInterface<sim::Fault> {};

TEST_P(SerialLinkPipeUnitFault, TheVersionLineArrivesWhole) {
    unit.setFault(GetParam(), true);
    link.SendCommand('V');
    ASSERT_TRUE(WaitUntil([&] { return !events.vLines().empty(); }));
    EXPECT_EQ(events.vLines(), std::vector<std::string>{"V1.00\n"});
}

INSTANTIATE_TEST_SUITE_P(Faults, SerialLinkPipeUnitFault,
                         testing::Values(sim::Fault::splitReplies, sim::Fault::garbage,
                                         sim::Fault::longLines));

// A port closed and opened again: the unit lets its client go and waits for the next.
TEST_F(SerialLinkPipeUnit, TheUnitServesTheLinkAgainAfterAClose) {
    link.close();
    EXPECT_FALSE(link.portIsOpen());
    link.OpenConfiguredPort(0);
    ASSERT_TRUE(link.portIsOpen());
    link.SendCommand('V');
    ASSERT_TRUE(WaitUntil([&] { return !events.vLines().empty(); }));
    EXPECT_EQ(events.vLines().front(), "V1.00\n");
}

// The pipe has one instance: while the link holds it, nobody else opens the unit.
TEST_F(SerialLinkPipeUnit, ASecondOpenFindsTheUnitBusy) {
    const OpenResult second = OpenAndConfigurePort(unit.devicePath());
    EXPECT_EQ(second.port, noPort);
    EXPECT_EQ(second.failure, OpenFailure::busy);
}

// A unit unplugged is a hang-up; once back, on its new pipe, the link reopens it and sends the
// stop before anything else.
TEST_F(SerialLinkPipeUnit, AHangUpIsSurvivedAndTheStopGoesOutFirst) {
    link.SendCommand('R');
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().drive == sim::Drive::right; }));
    unit.hangUp();
    ASSERT_TRUE(WaitUntil([&] {
        return !events.states().empty() && events.states().back() == LinkState::disconnected;
    }));
    link.onReconnectTimer();
    EXPECT_FALSE(link.portIsOpen());

    ASSERT_TRUE(unit.reappear()) << unit.errorText();
    const std::uint64_t stopsBefore = unit.snapshot().count('A');
    link.setDeviceOverride(std::string(unitPort), unit.devicePath());
    link.onReconnectTimer();
    ASSERT_TRUE(link.portIsOpen());
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().count('A') == stopsBefore + 1; }));
    EXPECT_EQ(unit.snapshot().lastCommand, 'A');
    EXPECT_TRUE(pollUntilCurrent());
}

} // namespace
} // namespace quelvo::link
