#pragma once
// The main window's title with the serial link's state and the network clients:
// "Quelvo - COM2 (/dev/pts/3) open", "... closed", "... reconnecting",
// "... open - rotctl 2 接続中", "... open - UDP N1MM, PST 待受中",
// "Quelvo - Yaesu GS-232B (/dev/ttyUSB0) reconnecting: 応答がありません",
// "Quelvo - COM2 open - 太陽を追尾中", "Quelvo - COM2 open - Web 2 閲覧中".

#include "astro/Body.h"
#include "link/ReaderEvents.h"
#include "presenter/main/UdpListeners.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::presenter {

// The device is left out when the port has none; the clients while there are none; the UDP
// listeners while none is on; the fault (why a rotator does not answer) while it is empty; the
// body while none is followed; the web pages watching while the web remote does not serve.
std::string WindowTitle(std::string_view portName,
                        const std::optional<std::filesystem::path>& device, link::LinkState state,
                        int networkClients = 0, UdpListening udp = {}, std::string_view fault = {},
                        std::optional<astro::Body> following = {},
                        std::optional<int> webWatchers = {});

} // namespace quelvo::presenter
