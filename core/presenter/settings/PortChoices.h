#pragma once
// The serial ports a dialog offers, COM1 to COM20 in order, each shown with what the system
// tells of it: "COM3 (/dev/ttyUSB0)" on Linux, "COM3 (USB Serial Port)" on Windows.
//
// Window's thread (it reads the profile's port table).

#include <string>
#include <vector>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {

inline constexpr int comPortCount = 20;

struct PortChoice {
    std::string name;  // "COM3"
    std::string shown; // as the list shows it

    bool operator==(const PortChoice&) const = default;
};

std::vector<PortChoice> PortChoices(const profile::Profile& profile);

} // namespace quelvo::presenter
