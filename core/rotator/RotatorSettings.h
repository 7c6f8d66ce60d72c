#pragma once
// The [Rotator] settings: which driver turns the antenna, and for a Hamlib model where it is
// and how it is reached. Read and written through the key table.

#include <string>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::rotator {

enum class Driver { unit, hamlib };

struct RotatorSettings {
    Driver driver = Driver::unit;
    // Hamlib's model number (603: Yaesu GS-232B; 2: the network client to a rotctld).
    int model = 1;
    // A COMn name of [Ports], a device path, or host:port.
    std::string port;
    int speed = 9600;
    // Degrees added to what the controller reports and taken off what is sent.
    double offset = 0.0;

    bool operator==(const RotatorSettings&) const = default;
};

// An unknown driver reads as the interface unit; a speed or model out of range, or an offset
// that is not a number of at most a full turn, as its key's default.
RotatorSettings ReadRotatorSettings(const profile::SettingsReader& settings);
bool WriteRotatorSettings(profile::SettingsWriter& settings, const RotatorSettings& values);

} // namespace quelvo::rotator
