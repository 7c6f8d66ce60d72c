#pragma once
// The one rule for an IPv4 address the operator types, for the rotctld server's listening
// address and its allowed clients alike: the listener binds and admits by it, and the
// settings dialog offers OK by it, so what the dialog takes the server can use.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelvo::net {

// Four decimal parts 0..255 joined by dots, without blanks, signs or leading zeros
// ("192.168.1.5"), or the same after "::ffff:" (an IPv4 client as an IPv6 socket names it).
// The address in host byte order; nothing for any other text.
std::optional<std::uint32_t> ParseIpv4Address(std::string_view text);

} // namespace quelvo::net
