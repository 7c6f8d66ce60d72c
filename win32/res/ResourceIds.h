#pragma once
// Ids of quelvo.exe's resources, read by the resource compiler and by the code that loads them.

// The program's icon: the windows' and the Start menu's.
#define IDI_QUELVO 128
