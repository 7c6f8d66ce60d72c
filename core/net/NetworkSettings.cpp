#include "net/NetworkSettings.h"

#include "base/Trim.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "station/ParkBearing.h"

namespace quelvo::net {

namespace {

constexpr int maxPort = 65535;

} // namespace

NetworkSettings ReadNetworkSettings(const profile::SettingsReader& settings) {
    NetworkSettings values;
    values.enabled = settings.readInt(profile::keys::networkEnabled) != 0;
    values.address = settings.readText(profile::keys::networkAddress);
    values.port = profile::ReadIntInRange(settings, profile::keys::networkPort, 1, maxPort);
    values.parkBearing = station::ReadNetworkParkBearing(settings);
    values.allow = SplitAllowList(settings.readText(profile::keys::networkAllow));
    values.n1mm = ReadN1mmSettings(settings);
    values.pstUdp = ReadPstUdpSettings(settings);
    return values;
}

bool WriteNetworkSettings(profile::SettingsWriter& settings, const NetworkSettings& values) {
    bool written = settings.writeInt(profile::keys::networkEnabled, values.enabled ? 1 : 0);
    written = settings.writeText(profile::keys::networkAddress, values.address) && written;
    written = settings.writeInt(profile::keys::networkPort, values.port) && written;
    written = settings.writeInt(profile::keys::networkPark, values.parkBearing) && written;
    written =
        settings.writeText(profile::keys::networkAllow, JoinAllowList(values.allow)) && written;
    written = WriteN1mmSettings(settings, values.n1mm) && written;
    written = WritePstUdpSettings(settings, values.pstUdp) && written;
    return written;
}

std::vector<std::string> SplitAllowList(std::string_view text) {
    std::vector<std::string> addresses;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view item = base::Trim(text.substr(at, end - at), base::spaceAndTab);
        if (!item.empty()) {
            addresses.emplace_back(item);
        }
        at = end + 1;
    }
    return addresses;
}

std::string JoinAllowList(const std::vector<std::string>& addresses) {
    std::string text;
    for (const auto& address : addresses) {
        if (!text.empty()) {
            text += ',';
        }
        text += address;
    }
    return text;
}

} // namespace quelvo::net
