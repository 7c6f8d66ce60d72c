#pragma once
// A process that dies of a fault sends the stop to the open port first, so the rotator does not
// turn on into its end stop: an unhandled exception (an access violation, a stack overflow, an
// unhandled C++ exception), std::terminate, an abort, a pure-virtual call or an invalid
// parameter to the C runtime. The process then dies as it would have, with the fault's exit
// code.

namespace quelvo::win32 {

// Installs the handlers and keeps room on the calling thread's stack for them, so that a stack
// overflow still stops the rotator. Call once, first thing at start-up.
void InstallFatalStop();

} // namespace quelvo::win32
