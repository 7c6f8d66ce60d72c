#pragma once
// The serial trace: off below warnings unless the shell turns "quelvo.link" debug lines on
// (QT_LOGGING_RULES="quelvo.link.debug=true" in the Qt shell).

#include "base/Log.h"

namespace quelvo::link {

inline constexpr base::log::Category linkLog{"quelvo.link"};

} // namespace quelvo::link
