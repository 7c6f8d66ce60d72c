#pragma once
// The main window's title with the serial link's state and the network clients:
// "Quelvo - COM2 (/dev/pts/3) open", "... closed", "... reconnecting",
// "... open - rotctl 2 接続中", "... open - UDP N1MM, PST 待受中".

#include "link/ReaderEvents.h"
#include "presenter/main/UdpListeners.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::presenter {

// The device is left out when the port has none; the clients while there are none; the UDP
// listeners while none is on.
std::string WindowTitle(std::string_view portName,
                        const std::optional<std::filesystem::path>& device, link::LinkState state,
                        int networkClients = 0, UdpListening udp = {});

} // namespace quelvo::presenter
