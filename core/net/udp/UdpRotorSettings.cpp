#include "net/udp/UdpRotorSettings.h"

#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

namespace quelvo::net {

namespace {

constexpr int maxPort = 65535;

UdpListenerSettings ReadListener(const SettingsReader& settings, const IntKey& enabled,
                                 const TextKey& address, const IntKey& port) {
    UdpListenerSettings values;
    values.enabled = settings.readInt(enabled) != 0;
    values.address = settings.readText(address);
    const int number = settings.readInt(port);
    values.port = number >= 1 && number <= maxPort ? number : port.defaultValue;
    return values;
}

bool WriteListener(SettingsWriter& settings, const UdpListenerSettings& values,
                   const IntKey& enabled, const TextKey& address, const IntKey& port) {
    bool written = settings.writeInt(enabled, values.enabled ? 1 : 0);
    written = settings.writeText(address, values.address) && written;
    return settings.writeInt(port, values.port) && written;
}

} // namespace

N1mmSettings ReadN1mmSettings(const SettingsReader& settings) {
    N1mmSettings values;
    static_cast<UdpListenerSettings&>(values) =
        ReadListener(settings, keys::n1mmEnabled, keys::n1mmAddress, keys::n1mmPort);
    values.rotor = settings.readText(keys::n1mmRotor);
    values.heading = settings.readText(keys::n1mmHeading);
    return values;
}

UdpListenerSettings ReadPstUdpSettings(const SettingsReader& settings) {
    return ReadListener(settings, keys::pstUdpEnabled, keys::pstUdpAddress, keys::pstUdpPort);
}

bool WriteN1mmSettings(SettingsWriter& settings, const N1mmSettings& values) {
    bool written =
        WriteListener(settings, values, keys::n1mmEnabled, keys::n1mmAddress, keys::n1mmPort);
    written = settings.writeText(keys::n1mmRotor, values.rotor) && written;
    return settings.writeText(keys::n1mmHeading, values.heading) && written;
}

bool WritePstUdpSettings(SettingsWriter& settings, const UdpListenerSettings& values) {
    return WriteListener(settings, values, keys::pstUdpEnabled, keys::pstUdpAddress,
                         keys::pstUdpPort);
}

} // namespace quelvo::net
