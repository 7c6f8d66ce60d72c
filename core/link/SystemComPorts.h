#pragma once
// Windows' own COM ports: the names its serial drivers have made, and the device behind a name.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quelvo::link {

// "COM<n>" names, by number.
std::vector<std::string> SystemComPorts();
// \\.\COM<n>, which also reaches ports above COM9.
std::filesystem::path ComPortDevice(const std::string& portName);
// The adapter behind each port name as the system calls it ("USB Serial Port"), without the
// port's name that the system adds to it; a port of no such name is left out.
std::map<std::string, std::string> ComPortAdapters();

} // namespace quelvo::link
