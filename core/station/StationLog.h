#pragma once
// The station's log category: "quelvo.station" (QT_LOGGING_RULES="quelvo.station.debug=true"
// in the Qt shell); a stored setting that cannot be used is a warning and shows without it.

#include "base/Log.h"

namespace quelvo::station {

inline constexpr base::log::Category stationLog{"quelvo.station"};

} // namespace quelvo::station
