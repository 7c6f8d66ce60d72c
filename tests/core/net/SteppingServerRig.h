#pragma once
// A tracker's stream through the real rotctld server: the server in front of the stepping
// rotator, as the window gives it to the servers, and behind that a rotator that turns on the
// fake clock. The test's thread stands for the window's: it runs the server's hand-offs and
// moves the clock on between a tracker's requests.

#include "net/rotctl/RotctlServer.h"
#include "profile/ProfileKeys.h"
#include "rotator/SteppingRotator.h"
#include "tests/core/rotator/TurningRotator.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/ManualDispatcher.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::net::test {

// What the server's thread reads of a rotator is its bearing as last published, as a driver
// keeps its last reading in an atomic; everything else goes to the rotator on the window's
// thread.
class PublishedBearing final : public rotator::Rotator {
public:
    explicit PublishedBearing(rotator::Rotator& rotator)
        : rotator_(rotator), shown_(rotator.bearing()) {}

    // On the window's thread, once the clock has moved on.
    void publish() { shown_ = rotator_.bearing(); }

    double bearing() const override { return shown_.load(); }
    bool turning() const override { return rotator_.turning(); }
    int turnTo(double bearing) override { return rotator_.turnTo(bearing); }
    std::string goTo(double bearing) override { return rotator_.goTo(bearing); }
    int stop() override { return rotator_.stop(); }
    int park() override { return rotator_.park(); }
    int move(int direction) override { return rotator_.move(direction); }
    void nudge(int direction) override { rotator_.nudge(direction); }
    std::string info() const override { return rotator_.info(); }
    rotator::RotatorLimits limits() const override { return rotator_.limits(); }

private:
    rotator::Rotator& rotator_;
    std::atomic<double> shown_;
};

struct SteppingServerRig {
    // The tracker's target: from 100 degrees at 0.6 degrees a second, rising 10 to 40 degrees.
    static constexpr double startAzimuth = 100.0;
    static constexpr double degreesPerSecond = 0.6;
    static constexpr double tolerance = 3.0;
    static constexpr std::chrono::seconds interval{2};

    SteppingServerRig() {
        settings.set(profile::keys::trackingTolerance, "3");
        settings.set(profile::keys::trackingInterval, static_cast<int>(interval.count()));
        timers.onTick([this](control::TimerId id) { stepper.onTimer(id); });
    }

    bool listen() {
        if (!server.listen(NetworkSettings{true, "127.0.0.1", 0, 0, {}})) {
            return false;
        }
        port = server.serverPort();
        return true;
    }

    // The request of second `second` as a tracker sends it ("P 106.00 12.00").
    static std::string Request(int second) {
        char line[64];
        std::snprintf(line, sizeof line, "P %.2f %.2f", startAzimuth + degreesPerSecond * second,
                      10.0 + 0.25 * second);
        return line;
    }

    // The clock moves on by a second, and the server sees where the rotator is then.
    void nextSecond() {
        timers.advance(std::chrono::seconds(1));
        published.publish();
    }

    // At most one motor start per tolerance of travel, none sooner than the interval after the
    // stop before it.
    void expectStepped(int seconds) const {
        const double travel = degreesPerSecond * seconds;
        const auto& runs = rotator.runs;
        EXPECT_GE(runs.size(), 2U);
        EXPECT_LE(static_cast<double>(runs.size()), travel / tolerance);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_GE(runs[i].start - runs[i - 1].end, interval) << "run " << i;
        }
    }

    quelvo::test::ManualDispatcher window;
    testing::FakeTimers timers;
    testing::FakeSettings settings;
    testing::TurningRotator rotator{timers, startAzimuth};
    rotator::SteppingRotator stepper{rotator, timers, settings};
    PublishedBearing published{stepper};
    // Last: it ends its thread before what it hands commands to goes.
    RotctlServer server{published, window};
    int port = 0;
};

} // namespace quelvo::net::test
