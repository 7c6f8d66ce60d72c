#pragma once
// IPv4 addresses as text, in host order (127.0.0.1 is 0x7f000001), the same on every system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::net {

// Four dotted decimals of 0..255, without leading zeros ("192.0.2.7"); none for anything
// else.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);
// IPv4 mapped in IPv6 ("::ffff:192.0.2.7"), in any form of IPv6 the system reads.
std::optional<std::uint32_t> ParseMappedIpv4(const std::string& text);
// An allowed client as the operator lists it: dotted, or mapped in IPv6. The listener admits
// by this rule and the settings dialog accepts by it.
std::optional<std::uint32_t> ParseClientAddress(const std::string& text);
std::string Ipv4Text(std::uint32_t address);
bool IsLoopback(std::uint32_t address);

} // namespace quelvo::net
