#pragma once
// The settings of the two UDP listeners for logging programs, [N1MM] and [PstUdp], read and
// written through the key table.

#include <string>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::net {

struct UdpListenerSettings {
    bool enabled = false;
    std::string address;
    int port = 0;

    bool operator==(const UdpListenerSettings&) const = default;
};

struct N1mmSettings : UdpListenerSettings {
    // The rotor answered to; empty: any.
    std::string rotor;
    // Where the heading goes, "host:port".
    std::string heading;

    bool operator==(const N1mmSettings&) const = default;
};

// A port out of range reads as the key's default.
N1mmSettings ReadN1mmSettings(const profile::SettingsReader& settings);
UdpListenerSettings ReadPstUdpSettings(const profile::SettingsReader& settings);
bool WriteN1mmSettings(profile::SettingsWriter& settings, const N1mmSettings& values);
bool WritePstUdpSettings(profile::SettingsWriter& settings, const UdpListenerSettings& values);

} // namespace quelvo::net
