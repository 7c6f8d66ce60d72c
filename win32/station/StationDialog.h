#pragma once
// "局の位置と地図": the station's place and name and the three generated maps, opened from the
// window's context menu. OK closes only when the entries are sound, else the dialog says why,
// naming the field. The values entered, nothing when cancelled; the caller stores them.

#include "station/StationSettings.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<station::StationSettings> ChooseStation(HWND owner,
                                                      const station::StationSettings& current);

} // namespace quelvo::win32
