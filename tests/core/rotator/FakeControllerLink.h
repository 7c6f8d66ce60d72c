#pragma once
// A controller link that records what the worker would be asked, in order ("open /dev/pts/7",
// "read", "set 30", "move 16 after 200", "stop", "close"), for the tests of what drives one.

#include "rotator/hamlib/ControllerLink.h"

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace quelvo::testing {

class FakeControllerLink final : public rotator::ControllerLink {
public:
    explicit FakeControllerLink(std::vector<std::string>& calls) : calls_(calls) {}
    void open(const rotator::ControllerPlace& place) override {
        calls_.push_back("open " + place.path);
    }
    void readPosition() override { calls_.push_back("read"); }
    void setPosition(double azimuth) override {
        std::ostringstream text;
        text << "set " << azimuth;
        calls_.push_back(text.str());
    }
    void move(int direction, std::chrono::milliseconds delay) override {
        calls_.push_back("move " + std::to_string(direction) + " after " +
                         std::to_string(delay.count()));
    }
    void stop() override { calls_.push_back("stop"); }
    void close() override { calls_.push_back("close"); }
    void windowAnswered() override { ++answers; }

    // The window's heartbeats, kept apart from the commands.
    int answers = 0;

private:
    std::vector<std::string>& calls_;
};

// Full capabilities of an azimuth controller with 450 degrees of travel.
inline rotator::ControllerCaps FullCaps() {
    rotator::ControllerCaps caps;
    caps.maker = "Yaesu";
    caps.modelName = "GS-232B";
    caps.canReadPosition = caps.canSetPosition = caps.canMove = caps.canStop = true;
    caps.minAzimuth = 0.0;
    caps.maxAzimuth = 450.0;
    return caps;
}

} // namespace quelvo::testing
