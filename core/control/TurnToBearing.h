#pragma once
// The one go-to entry for a bearing, whoever asks for it: a click on the map or a network
// client. Both give the same candidates, the same target choice and the same watch timer.

#include <string>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::control {

class RotationController;
struct MainState;

// Finds the AD candidates of bearing with the equation in force, starts the turn toward the
// chosen one (or stops when there is none usable) and returns the status box text.
std::string TurnToBearing(double bearing, RotationController& controller, const MainState& state,
                          const profile::SettingsReader& settings);

} // namespace quelvo::control
