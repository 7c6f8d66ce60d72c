#pragma once
// Which kind of port Hamlib opens for a model at a path, so that the title and the settings
// dialog can say which one the operator chose. A network model (2, the client of a rotctld)
// reads every path as a host, with or without a port; a serial model reads an IPv4 address
// with a port ("192.168.1.20:4533") as a network address too, silently, and any other path as
// a device (a host name with a port is a file name to it); a model without a port has none.
//
// Any thread.

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::rotator {

enum class PortKind { none, serialDevice, networkHost };

PortKind KindOfPort(int model, std::string_view path);

// Four groups of digits split by dots, a colon and digits: what a serial model takes as a
// network address.
bool IsIpv4AddressAndPort(std::string_view path);

struct HostAndPort {
    std::string host; // a name or an address; an IPv6 address without its brackets
    std::string port; // 1 to 65535, in decimal
};

// A network path as Hamlib splits it: "host:port", "[IPv6]:port", or a host alone on rotctld's
// port; the port is whatever follows the last colon. Nothing without a host or with a port
// out of range.
std::optional<HostAndPort> SplitHostAndPort(std::string_view path);

} // namespace quelvo::rotator
