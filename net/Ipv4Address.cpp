#include "net/Ipv4Address.h"

#include <cctype>

namespace quelvo::net {

namespace {

constexpr std::string_view mappedPrefix = "::ffff:";
constexpr int parts = 4;
constexpr unsigned largestPart = 255;
constexpr int bitsPerPart = 8;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::uint32_t> ParseIpv4Address(std::string_view text) {
    if (StartsWithIgnoringCase(text, mappedPrefix)) {
        text.remove_prefix(mappedPrefix.size());
    }
    std::uint32_t address = 0;
    std::size_t at = 0;
    for (int part = 0; part < parts; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.') {
                return std::nullopt;
            }
            ++at;
        }
        const std::size_t first = at;
        unsigned value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            // A leading zero or a fourth digit can only be wrong; stopping here also keeps
            // the value from overflowing.
            if (value > largestPart || (at - first > 1 && text[first] == '0')) {
                return std::nullopt;
            }
        }
        if (at == first) {
            return std::nullopt;
        }
        address = (address << bitsPerPart) | value;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return address;
}

} // namespace quelvo::net
