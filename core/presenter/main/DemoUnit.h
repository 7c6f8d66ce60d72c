#pragma once
// --simulate as both programs start it: the demonstration unit (sim::StartDemoUnit) started
// before the window, and the port that start-up opens, the profile's [Settings] com_p, given
// its device instead of the [Ports] entry, for this run only; the profile's port table is
// left as it is.

#include "presenter/main/LaunchCommand.h"
#include "profile/Settings.h"
#include "sim/SimulatedUnit.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quelvo::presenter {

struct DemoPort {
    // The unit, running; null without --simulate, or when it could not start.
    std::unique_ptr<sim::SimulatedUnit> unit;
    // The port start-up opens, and the unit's device to open it on (the window's
    // setDeviceOverride); meaningful with a unit.
    std::string portName;
    std::filesystem::path device;
    // Why the unit could not start, as the program prints it on its standard error before it
    // ends with exit code 1; empty otherwise.
    std::string error;
};

// With options.simulate (options.simulateBent: the bent voltage), the unit started and the
// port it serves; without, nothing.
DemoPort StartDemoPort(const LaunchOptions& options, const profile::SettingsReader& settings);

} // namespace quelvo::presenter
