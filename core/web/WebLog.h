#pragma once
// The web remote's log category: "quelvo.web" debug lines trace every connection
// (QT_LOGGING_RULES="quelvo.web.debug=true" in the Qt shell); refusals are warnings and show
// without it. A line never holds a request's body: it may carry a password.

#include "base/Log.h"

namespace quelvo::web {

inline constexpr base::log::Category webLog{"quelvo.web"};

} // namespace quelvo::web
