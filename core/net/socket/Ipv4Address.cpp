#include "net/socket/Ipv4Address.h"

#include "net/socket/Sockets.h"

#include <algorithm>
#include <charconv>

namespace quelvo::net {

namespace {

constexpr unsigned maxPort = 65535;

} // namespace

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
    std::uint32_t address = 0;
    int parts = 0;
    std::size_t at = 0;
    while (parts < 4) {
        const std::size_t start = at;
        unsigned value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
        }
        const std::size_t digits = at - start;
        // "01" is refused: some readers take a leading zero for octal.
        if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0')) {
            return std::nullopt;
        }
        address = (address << 8) | value;
        ++parts;
        if (parts < 4) {
            if (at >= text.size() || text[at] != '.') {
                return std::nullopt;
            }
            ++at;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return address;
}

std::optional<std::uint32_t> ParseMappedIpv4(const std::string& text) {
    const auto bytes = ParseIpv6(text);
    // ::ffff:a.b.c.d: ten zero bytes, two of ones, then the IPv4 address.
    if (!bytes ||
        !std::all_of(bytes->begin(), bytes->begin() + 10, [](auto b) { return b == 0; }) ||
        (*bytes)[10] != 0xff || (*bytes)[11] != 0xff) {
        return std::nullopt;
    }
    return (std::uint32_t{(*bytes)[12]} << 24) | (std::uint32_t{(*bytes)[13]} << 16) |
           (std::uint32_t{(*bytes)[14]} << 8) | (*bytes)[15];
}

std::optional<std::uint32_t> ParseClientAddress(const std::string& text) {
    const auto dotted = ParseIpv4(text);
    return dotted ? dotted : ParseMappedIpv4(text);
}

std::string Ipv4Text(std::uint32_t address) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += std::to_string((address >> shift) & 0xff);
        if (shift > 0) {
            text += '.';
        }
    }
    return text;
}

bool IsLoopback(std::uint32_t address) {
    return (address >> 24) == 127;
}

bool IsListedClient(const std::vector<std::string>& allow, std::uint32_t peer) {
    return std::any_of(allow.begin(), allow.end(), [peer](const std::string& entry) {
        return ParseClientAddress(entry) == peer;
    });
}

std::optional<Ipv4Endpoint> ParseIpv4Endpoint(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto address = ParseIpv4(text.substr(0, colon));
    const std::string_view portText = text.substr(colon + 1);
    unsigned port = 0;
    const auto [end, error] =
        std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (!address || portText.empty() || portText.front() == '+' || error != std::errc{} ||
        end != portText.data() + portText.size() || port == 0 || port > maxPort) {
        return std::nullopt;
    }
    return Ipv4Endpoint{*address, static_cast<std::uint16_t>(port)};
}

} // namespace quelvo::net
