#include "rotator/hamlib/PortKind.h"

#include "rotator/hamlib/HamlibLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <hamlib/rotator.h>

namespace quelvo::rotator {

namespace {

constexpr std::string_view rotctldPort = "4533";
constexpr int highestTcpPort = 65535;
constexpr int ipv4Groups = 4;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsTcpPort(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return AllDigits(text) && error == std::errc() && number >= 1 && number <= highestTcpPort;
}

} // namespace

PortKind KindOfPort(int model, std::string_view path) {
    PrepareHamlib();
    const struct rot_caps* caps = rot_get_caps(model);
    if (caps == nullptr || caps->port_type == RIG_PORT_NONE) {
        return PortKind::none;
    }
    if (caps->port_type == RIG_PORT_NETWORK || IsIpv4AddressAndPort(path)) {
        return PortKind::networkHost;
    }
    return PortKind::serialDevice;
}

bool IsIpv4AddressAndPort(std::string_view path) {
    const std::size_t colon = path.find(':');
    if (colon == std::string_view::npos || !AllDigits(path.substr(colon + 1))) {
        return false;
    }
    std::string_view address = path.substr(0, colon);
    for (int group = 1; group < ipv4Groups; ++group) {
        const std::size_t dot = address.find('.');
        if (dot == std::string_view::npos || !AllDigits(address.substr(0, dot))) {
            return false;
        }
        address.remove_prefix(dot + 1);
    }
    return AllDigits(address);
}

std::optional<HostAndPort> SplitHostAndPort(std::string_view path) {
    std::string_view host = path;
    std::string_view port = rotctldPort;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view rest = host.substr(close + 1);
        if (rest.starts_with(':')) {
            port = rest.substr(1);
        } else if (!rest.empty()) {
            return std::nullopt;
        }
        host = host.substr(1, close - 1);
    } else if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.empty() || !IsTcpPort(port)) {
        return std::nullopt;
    }
    return HostAndPort{std::string(host), std::string(port)};
}

} // namespace quelvo::rotator
