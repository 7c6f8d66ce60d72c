#pragma once
// The settings dialog's log category, off by default.

#include "base/Log.h"

namespace quelvo::presenter {

inline constexpr log::Category settingsLog{"quelvo.settings"};

} // namespace quelvo::presenter
