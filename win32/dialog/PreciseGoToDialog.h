#pragma once
// The small dialog for the precise go-to, opened from the window's context menu: the switch,
// a line on what it does, and what has been learned of the rotator so far. The new switch,
// nothing when cancelled; the caller stores it.

#include "control/LearnedMotion.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

std::optional<bool> ChoosePrecise(HWND owner, bool precise, const control::LearnedMotion& learned);

} // namespace quelvo::win32
