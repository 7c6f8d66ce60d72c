#pragma once
// The small dialog for the rotctld server's settings, opened from the window's context menu:
// the new values, nothing when cancelled. The caller stores them and restarts the server.

#include "net/NetworkSettings.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<net::NetworkSettings> ChooseNetworkSettings(HWND owner,
                                                          const net::NetworkSettings& current);

} // namespace quelvo::win32
