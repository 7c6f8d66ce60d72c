#include "net/udp/UdpRotorSettings.h"

#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

namespace quelvo::net {

namespace {

constexpr int maxPort = 65535;

UdpListenerSettings ReadListener(const profile::SettingsReader& settings,
                                 const profile::IntKey& enabled, const profile::TextKey& address,
                                 const profile::IntKey& port) {
    UdpListenerSettings values;
    values.enabled = settings.readInt(enabled) != 0;
    values.address = settings.readText(address);
    const int number = settings.readInt(port);
    values.port = number >= 1 && number <= maxPort ? number : port.defaultValue;
    return values;
}

bool WriteListener(profile::SettingsWriter& settings, const UdpListenerSettings& values,
                   const profile::IntKey& enabled, const profile::TextKey& address,
                   const profile::IntKey& port) {
    bool written = settings.writeInt(enabled, values.enabled ? 1 : 0);
    written = settings.writeText(address, values.address) && written;
    return settings.writeInt(port, values.port) && written;
}

} // namespace

N1mmSettings ReadN1mmSettings(const profile::SettingsReader& settings) {
    N1mmSettings values;
    static_cast<UdpListenerSettings&>(values) = ReadListener(
        settings, profile::keys::n1mmEnabled, profile::keys::n1mmAddress, profile::keys::n1mmPort);
    values.rotor = settings.readText(profile::keys::n1mmRotor);
    values.heading = settings.readText(profile::keys::n1mmHeading);
    return values;
}

UdpListenerSettings ReadPstUdpSettings(const profile::SettingsReader& settings) {
    return ReadListener(settings, profile::keys::pstUdpEnabled, profile::keys::pstUdpAddress,
                        profile::keys::pstUdpPort);
}

bool WriteN1mmSettings(profile::SettingsWriter& settings, const N1mmSettings& values) {
    bool written = WriteListener(settings, values, profile::keys::n1mmEnabled,
                                 profile::keys::n1mmAddress, profile::keys::n1mmPort);
    written = settings.writeText(profile::keys::n1mmRotor, values.rotor) && written;
    return settings.writeText(profile::keys::n1mmHeading, values.heading) && written;
}

bool WritePstUdpSettings(profile::SettingsWriter& settings, const UdpListenerSettings& values) {
    return WriteListener(settings, values, profile::keys::pstUdpEnabled,
                         profile::keys::pstUdpAddress, profile::keys::pstUdpPort);
}

} // namespace quelvo::net
