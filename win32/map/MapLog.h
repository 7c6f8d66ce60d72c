#pragma once
// The map view's log category, off by default below warnings.

#include "base/Log.h"

namespace quelvo::win32 {

inline constexpr base::log::Category mapLog{"quelvo.map"};

} // namespace quelvo::win32
