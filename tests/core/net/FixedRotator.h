#pragma once
// A rotator for the server's tests that stands still and counts the commands it is given.

#include "rotator/Rotator.h"
#include "rotator/RotatorResult.h"

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quelvo::net::test {

// Its bearing is published from any thread, as the serial link's reader does; its commands
// must run on the window's thread.
class FixedRotator final : public rotator::Rotator {
public:
    double bearing() const override { return shown.load(); }
    bool turning() const override { return false; }
    int turnTo(double bearing) override {
        lastTarget = bearing;
        ++turns;
        std::ostringstream text;
        text << "turn " << bearing;
        return ran(text.str());
    }
    // The servers never ask for the window's go-to.
    std::string goTo(double) override { return {}; }
    int stop() override { return ran("stop"); }
    int park() override {
        ++parks;
        const int result = ran("park");
        return parkRefused ? rotator::rprtNotAvailable : result;
    }
    int move(int direction) override { return ran("move " + std::to_string(direction)); }
    void nudge(int direction) override { ran("nudge " + std::to_string(direction)); }
    std::string info() const override { return "test rotator"; }
    rotator::RotatorLimits limits() const override { return advertised; }

    // Made on the test's thread, which stands for the window's.
    const std::thread::id windowThread = std::this_thread::get_id();
    std::atomic<double> shown{123.0};
    double lastTarget = -1.0;
    int turns = 0;
    int parks = 0;
    // What dump_state and dump_caps announce.
    rotator::RotatorLimits advertised;
    // As when the profile has no park position.
    bool parkRefused = false;
    // Commands of every kind, and those run on another thread than the window's.
    int commands = 0;
    int offWindowThread = 0;
    // The commands in the order carried out: "turn 55", "stop", "park", "move 8".
    std::vector<std::string> carriedOut;

private:
    int ran(std::string command) {
        carriedOut.push_back(std::move(command));
        ++commands;
        offWindowThread += std::this_thread::get_id() == windowThread ? 0 : 1;
        return rotator::rprtOk;
    }
};

} // namespace quelvo::net::test
