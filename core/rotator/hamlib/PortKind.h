#pragma once
// Which kind of port a Hamlib path names. Hamlib reads host:port as a network address whatever
// the model's own port is, so "192.168.1.20:4533" given to a serial model opens a TCP
// connection: the title and the settings dialog say which one the operator chose.
//
// Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::rotator {

enum class PortKind { serialDevice, networkHost };

struct HostAndPort {
    std::string host; // a name, an IPv4 address, or an IPv6 address without its brackets
    std::string port; // 1 to 65535, in decimal
};

// "host:port" or "[IPv6]:port"; nothing for a device path or a COM port name.
std::optional<HostAndPort> SplitHostAndPort(std::string_view path);

PortKind KindOfPort(std::string_view path);

} // namespace quelvo::rotator
