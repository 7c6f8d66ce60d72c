#pragma once
// The map view's log category, off by default below warnings.

#include "base/Log.h"

namespace quelvo::win {

inline constexpr log::Category mapLog{"quelvo.map"};

} // namespace quelvo::win
