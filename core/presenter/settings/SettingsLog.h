#pragma once
// The settings dialog's trace: off below warnings unless the shell turns "quelvo.settings"
// debug lines on (QT_LOGGING_RULES="quelvo.settings.debug=true" in the Qt shell).

#include "base/Log.h"

namespace quelvo::presenter {

inline constexpr base::log::Category settingsLog{"quelvo.settings"};

} // namespace quelvo::presenter
