#pragma once
// The rotator as the window drives it: a network command does what the operator's click or
// button does, through the same controller and go-to entry.

#include "net/RotatorPort.h"

#include <functional>
#include <string>

namespace quelvo::control {
class CommandSink;
class RotationController;
} // namespace quelvo::control

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::net {

class ControllerRotator final : public RotatorPort {
public:
    // showStatus receives the status box text of each go-to, as after a click.
    ControllerRotator(control::RotationController& controller, control::MainState& state,
                      const control::CommandSink& commands, const profile::SettingsReader& settings,
                      std::string info, std::function<void(const std::string&)> showStatus);

    double bearing() const override;
    int turnTo(double bearing) override;
    int stop() override;
    int park() override;
    int move(int direction) override;
    std::string info() const override { return info_; }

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

} // namespace quelvo::net
