/*
 * Passes on the COM ports the system reports; the profile and the roots are not used, so no
 * numbers are given out or stored here.
 */
#include "link/PortTable.h"
#include "link/SystemComPorts.h"

namespace quelvo::link {

namespace fs = std::filesystem;

std::vector<fs::path> DiscoverSerialDevices(const SystemRoots&) {
    std::vector<fs::path> devices;
    for (const auto& name : SystemComPorts()) {
        devices.push_back(ComPortDevice(name));
    }
    return devices;
}

int EnumerateSerialPorts(profile::Profile&, const SystemRoots&, std::vector<std::string>& list) {
    list = SystemComPorts();
    return static_cast<int>(list.size());
}

std::map<std::string, std::string> PortDescriptions(const profile::Profile&) {
    return ComPortAdapters();
}

std::optional<fs::path> PortDevice(const profile::Profile&, const std::string& portName) {
    // The device is made from the name without a look at the port list, so a result does not show
    // that the port exists.
    return ComPortDevice(portName);
}

} // namespace quelvo::link
