#pragma once
// A link with its window-side fakes, a profile in a temporary folder and an empty fake
// system (so that no device of the machine running the tests is ever numbered or opened).

#include "control/MainState.h"
#include "link/SerialLink.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/link/LinkTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace quelvo::test {

class SerialLinkFixture : public testing::Test {
protected:
    SerialLinkFixture() : profile(folder.path() / "quelvo.ini") {
        roots.sysClassTty = folder.path() / "sys";
        roots.dev = folder.path() / "dev";
        link = makeLink();
    }

    std::unique_ptr<link::SerialLink> makeLink() {
        return std::make_unique<link::SerialLink>(profile, state, events, messages, roots);
    }

    // A unit reachable as COM1 through a link that follows it when it reappears.
    void startUnit(sim::MotorConfig motor = {}) {
        motor.noiseAd = 0;
        unit = std::make_unique<sim::SimulatedUnit>(
            sim::UnitConfig{motor, folder.path() / "unit-port"});
        ASSERT_TRUE(unit->start()) << unit->errorText();
        profile.WriteProfileString(profile::keys::portsSection, "COM1", unit->linkPath().string());
    }

    // Polls with "C\n" until an AD reply has brought currentAd, and the direction text that
    // follows it, to what the unit reads.
    bool pollUntilCurrent() {
        return WaitUntil([&] {
            link->SendCommand('C');
            const std::string reply = "(AD=" + std::to_string(unit->snapshot().ad) + ")";
            const std::string direction = events.lastDirection();
            return direction.size() >= reply.size() &&
                   direction.compare(direction.size() - reply.size(), reply.size(), reply) == 0 &&
                   state.currentAd == unit->snapshot().ad;
        });
    }

    TempFolder folder;
    profile::Profile profile;
    link::SystemRoots roots;
    control::MainState state;
    RecordingEvents events;
    RecordingMessages messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<link::SerialLink> link;
};

} // namespace quelvo::test
