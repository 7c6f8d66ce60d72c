#pragma once
// The Win32 shell's log category, off by default (QUELVO_LOG_DEBUG=quelvo.win turns it on).

#include "base/Log.h"

namespace quelvo::win32 {

inline constexpr base::log::Category winLog{"quelvo.win"};

} // namespace quelvo::win32
