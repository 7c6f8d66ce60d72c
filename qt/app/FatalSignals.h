#pragma once
// A process that dies of a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) sends the stop to
// the open port first, so the rotator does not turn on into its end stop; the signal then
// takes its default action, so the core dump and the exit status are those of the fault.

namespace quelvo::qt {

// Installs the handlers, with a stack of their own for the calling thread, so that a stack
// overflow still stops the rotator. Call once at start-up, before the port opens.
void InstallFatalSignalStop();

} // namespace quelvo::qt
