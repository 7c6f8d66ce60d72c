#pragma once
// The web remote's settings dialog, opened from the window's context menu; its browse buttons
// open the system's file dialog. The values and the secrets typed, nothing when cancelled; the
// caller hashes the secrets, stores everything and restarts the web remote.

#include "presenter/settings/WebSettingsChoice.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<presenter::WebSettingsChoice> ChooseWebSettings(HWND owner,
                                                              const web::WebSettings& current);

} // namespace quelvo::win32
