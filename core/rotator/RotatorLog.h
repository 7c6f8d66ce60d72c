#pragma once
// The rotator drivers' log category: "quelvo.rotator"; a controller that fails, is reopened or
// stalls is a warning and shows without it.

#include "base/Log.h"

namespace quelvo::rotator {

inline constexpr base::log::Category rotatorLog{"quelvo.rotator"};

} // namespace quelvo::rotator
