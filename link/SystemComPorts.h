#pragma once
// Windows' own COM ports: the names its serial drivers have made, and the device behind a name.

#include <filesystem>
#include <string>
#include <vector>

namespace quelvo {

// "COM<n>" names, by number.
std::vector<std::string> SystemComPorts();
// \\.\COM<n>, which also reaches ports above COM9.
std::filesystem::path ComPortDevice(const std::string& portName);

} // namespace quelvo
