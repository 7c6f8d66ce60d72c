#pragma once
// The presets and the park bearing, opened from the window's context menu. The values as
// entered, nothing when cancelled; the caller stores them.

#include "presenter/station/PresetsValues.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<presenter::PresetsValues> ChoosePresets(HWND owner,
                                                      const presenter::PresetsValues& current);

} // namespace quelvo::win32
