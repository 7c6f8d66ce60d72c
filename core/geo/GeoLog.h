#pragma once
// The geography's log category, off by default below warnings.

#include "base/Log.h"

namespace quelvo::geo {

inline constexpr base::log::Category geoLog{"quelvo.geo"};

} // namespace quelvo::geo
