#pragma once
// The web remote's log category: "quelvo.web". Refusals are warnings and show without it;
// debug lines trace the requests.

#include "base/Log.h"

namespace quelvo::web {

inline constexpr base::log::Category webLog{"quelvo.web"};

} // namespace quelvo::web
