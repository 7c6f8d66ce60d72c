#pragma once
// "指定地点へ回す": the operator names a place (a locator, "lat,lon", a reference place or a
// callsign), sees the short and the long path from the station, and picks the one to turn by.
// The bearing of the path picked, nothing when cancelled; the caller turns through the one
// go-to entry.

#include "geo/LatLon.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<double> ChooseBearingToPlace(HWND owner, geo::LatLon station);

} // namespace quelvo::win32
