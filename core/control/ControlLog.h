#pragma once
// The rotation control's log category: "quelvo.control" (QT_LOGGING_RULES=
// "quelvo.control.debug=true" in the Qt shell); a turn the controller ends on its own, a stall
// or a go-to it cannot aim, is a warning and shows without it.

#include "base/Log.h"

namespace quelvo::control {

inline constexpr base::log::Category controlLog{"quelvo.control"};

} // namespace quelvo::control
