#pragma once
// The system's port list. On Linux the [Ports] profile section names each port and its device
// (COM3=/dev/serial/by-id/usb-...). Serial devices found in sysfs without an entry get the
// lowest free number, written to the profile, so an adapter keeps its number; a number the
// profile cannot take is kept for the run. On Windows the system numbers its own COM ports,
// and the list is the system's.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::link {

// Where devices are looked up on Linux; tests point these at a fake tree.
struct SystemRoots {
    std::filesystem::path sysClassTty = "/sys/class/tty";
    std::filesystem::path dev = "/dev";
};

// "COM%d" with the number.
inline std::string PortName(long long portNumber) {
    return "COM" + std::to_string(portNumber);
}

// The serial devices present, each by its stable /dev/serial/by-id link where one exists.
std::vector<std::filesystem::path> DiscoverSerialDevices(const SystemRoots& roots);

// Numbers the devices that have no entry yet, then fills list with the names whose device
// exists, in table order. Returns the number of names.
int EnumerateSerialPorts(profile::Profile& profile, const SystemRoots& roots,
                         std::vector<std::string>& list);

// True when the name equals, byte for byte, a name of the freshly built port list.
bool PortIsPresent(profile::Profile& profile, const SystemRoots& roots,
                   const std::string& portName);

// What the settings dialog's port list shows beside a port's name, by the name's exact
// spelling: on Linux its device in the table, on Windows the adapter the system names.
std::map<std::string, std::string> PortDescriptions(const profile::Profile& profile);

// The device of a port name in the table or kept for the run (exact spelling), whether or
// not it exists.
std::optional<std::filesystem::path> PortDevice(const profile::Profile& profile,
                                                const std::string& portName);

} // namespace quelvo::link
