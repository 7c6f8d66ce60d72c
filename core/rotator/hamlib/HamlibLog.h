#pragma once
// Hamlib's own trace and our calls into it: off below warnings unless the shell turns
// "quelvo.hamlib" debug lines on (QT_LOGGING_RULES="quelvo.hamlib.debug=true" in the Qt shell).
// A refused command is a warning and shows without it.

#include "base/Log.h"

namespace quelvo::rotator {

inline constexpr base::log::Category hamlibLog{"quelvo.hamlib"};

} // namespace quelvo::rotator
