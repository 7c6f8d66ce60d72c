#pragma once
// The interface unit as a rotator: every command, the operator's or a network client's, goes
// through the same rotation controller and go-to entry as the buttons and the map.

#include "rotator/Rotator.h"

#include <functional>
#include <string>

namespace quelvo::control {
class CommandSink;
class RotationController;
struct MainState;
} // namespace quelvo::control

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::rotator {

class UnitRotator final : public Rotator {
public:
    // showStatus receives the status box text of each go-to, as after a click.
    UnitRotator(control::RotationController& controller, control::MainState& state,
                const control::CommandSink& commands, const profile::SettingsReader& settings,
                std::string info, std::function<void(const std::string&)> showStatus);

    double bearing() const override;
    bool turning() const override;
    int turnTo(double bearing) override;
    std::string goTo(double bearing) override;
    int stop() override;
    int park() override;
    int move(int direction) override;
    void nudge(int direction) override;
    std::string info() const override { return info_; }
    RotatorLimits limits() const override { return {}; }

private:
    // What the window does either way; the client learns whether it reached the unit.
    int resultOfCommand() const;

    control::RotationController& controller_;
    control::MainState& state_;
    const control::CommandSink& commands_;
    const profile::SettingsReader& settings_;
    std::string info_;
    std::function<void(const std::string&)> showStatus_;
};

} // namespace quelvo::rotator
