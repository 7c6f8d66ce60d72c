#include "rotator/hamlib/PortKind.h"

#include <charconv>

namespace quelvo::rotator {

namespace {

constexpr int highestTcpPort = 65535;

bool IsTcpPort(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && text.front() != '+' && error == std::errc() &&
           end == text.data() + text.size() && number >= 1 && number <= highestTcpPort;
}

// A device path has a folder in it; a host name or address never does.
bool CouldBeHost(std::string_view host) {
    return !host.empty() && host.find_first_of("/\\ \t") == std::string_view::npos;
}

} // namespace

std::optional<HostAndPort> SplitHostAndPort(std::string_view path) {
    const std::size_t colon = path.rfind(':');
    if (colon == std::string_view::npos || !IsTcpPort(path.substr(colon + 1))) {
        return std::nullopt;
    }
    std::string_view host = path.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        // An IPv6 address takes its port only in brackets.
        return std::nullopt;
    }
    if (!CouldBeHost(host)) {
        return std::nullopt;
    }
    return HostAndPort{std::string(host), std::string(path.substr(colon + 1))};
}

PortKind KindOfPort(std::string_view path) {
    return SplitHostAndPort(path) ? PortKind::networkHost : PortKind::serialDevice;
}

} // namespace quelvo::rotator
