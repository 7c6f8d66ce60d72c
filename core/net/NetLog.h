#pragma once
// The network server's log category: "quelvo.net" debug lines trace every connection
// (QT_LOGGING_RULES="quelvo.net.debug=true" in the Qt shell); refusals are warnings and show
// without it.

#include "base/Log.h"

namespace quelvo::net {

inline constexpr base::log::Category netLog{"quelvo.net"};

} // namespace quelvo::net
