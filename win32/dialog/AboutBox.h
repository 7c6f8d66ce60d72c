#pragma once
// The About box (dialog 100): the program's icon, its name and version, and OK; modal over
// owner, whose icon it shows.

#include <windows.h>

namespace quelvo::win32 {

void ShowAbout(HWND owner);

} // namespace quelvo::win32
