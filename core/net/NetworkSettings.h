#pragma once
// The [Network] settings of the rotctld server, and the UDP listeners' beside them, read and
// written through the key table.

#include "net/udp/UdpRotorSettings.h"

#include <string>
#include <vector>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::net {

struct NetworkSettings {
    bool enabled = false;
    std::string address;
    int port = 0;
    int parkBearing = 0;
    // Client addresses accepted when the server does not listen on loopback.
    std::vector<std::string> allow;
    // The logging programs' listeners, which admit by the same allow list.
    N1mmSettings n1mm{};
    UdpListenerSettings pstUdp{};

    bool operator==(const NetworkSettings&) const = default;
};

// A value out of range reads as the key's default (ports 1..65535, park 0..359).
NetworkSettings ReadNetworkSettings(const profile::SettingsReader& settings);
bool WriteNetworkSettings(profile::SettingsWriter& settings, const NetworkSettings& values);

// "10.0.0.2, 10.0.0.3" -> {"10.0.0.2", "10.0.0.3"}; blanks and empty items dropped.
std::vector<std::string> SplitAllowList(std::string_view text);
std::string JoinAllowList(const std::vector<std::string>& addresses);

} // namespace quelvo::net
