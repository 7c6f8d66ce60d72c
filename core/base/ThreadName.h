#pragma once
// Names a thread for debuggers and the process listing; a name the system refuses is no
// fault. ThreadNamePosix.cpp and ThreadNameWin32.cpp implement it.

#include <thread>

namespace quelvo::base {

void NameThread(std::thread& thread, const char* name);

} // namespace quelvo::base
