#include "net/NetworkSettings.h"

#include "base/Trim.h"
#include "model/Bearing.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

namespace quelvo::net {

namespace {

constexpr int maxPort = 65535;

int InRangeOrDefault(const SettingsReader& settings, const IntKey& key, int low, int high) {
    const int value = settings.readInt(key);
    return value >= low && value <= high ? value : key.defaultValue;
}

} // namespace

NetworkSettings ReadNetworkSettings(const SettingsReader& settings) {
    NetworkSettings values;
    values.enabled = settings.readInt(keys::networkEnabled) != 0;
    values.address = settings.readText(keys::networkAddress);
    values.port = InRangeOrDefault(settings, keys::networkPort, 1, maxPort);
    values.parkBearing = InRangeOrDefault(settings, keys::networkPark, 0, model::fullTurn - 1);
    values.allow = SplitAllowList(settings.readText(keys::networkAllow));
    values.n1mm = ReadN1mmSettings(settings);
    values.pstUdp = ReadPstUdpSettings(settings);
    return values;
}

bool WriteNetworkSettings(SettingsWriter& settings, const NetworkSettings& values) {
    bool written = settings.writeInt(keys::networkEnabled, values.enabled ? 1 : 0);
    written = settings.writeText(keys::networkAddress, values.address) && written;
    written = settings.writeInt(keys::networkPort, values.port) && written;
    written = settings.writeInt(keys::networkPark, values.parkBearing) && written;
    written = settings.writeText(keys::networkAllow, JoinAllowList(values.allow)) && written;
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
        const std::string_view item = Trim(text.substr(at, end - at), spaceAndTab);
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
