#pragma once
// Threads of this process that carry a name, as the server names its own: counted from the
// system's own list (ThreadCountPosix.cpp, ThreadCountWin32.cpp).

namespace quelvo::net::test {

int ThreadsNamed(const char* name);

} // namespace quelvo::net::test
