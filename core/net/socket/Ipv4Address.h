#pragma once
// IPv4 addresses as text, in host order (127.0.0.1 is 0x7f000001), the same on every system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::net {

// Four dotted decimals of 0..255, without leading zeros ("192.0.2.7"); none for anything
// else.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);
// IPv4 mapped in IPv6 ("::ffff:192.0.2.7"), in any form of IPv6 the system reads.
std::optional<std::uint32_t> ParseMappedIpv4(const std::string& text);
// An allowed client as the operator lists it: dotted, or mapped in IPv6. The listeners admit
// by this rule and the settings dialog accepts by it.
std::optional<std::uint32_t> ParseClientAddress(const std::string& text);
std::string Ipv4Text(std::uint32_t address);
bool IsLoopback(std::uint32_t address);
// Whether peer is one of the allowed clients, each read by ParseClientAddress.
bool IsListedClient(const std::vector<std::string>& allow, std::uint32_t peer);

struct Ipv4Endpoint {
    std::uint32_t address;
    std::uint16_t port;
};
// "192.0.2.7:13010": a dotted address and a port 1..65535.
std::optional<Ipv4Endpoint> ParseIpv4Endpoint(std::string_view text);

} // namespace quelvo::net
