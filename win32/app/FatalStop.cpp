#include "win32/app/FatalStop.h"

#include "link/EmergencyStop.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <windows.h>

namespace quelvo::win32 {

namespace {

// Room for the stop on an overflowed stack; the system keeps it back from the thread.
constexpr ULONG overflowReserveBytes = 64 * 1024;

// GCC's vtables name the C++ runtime's pure-virtual handler weakly, so a static link leaves
// their slots empty unless something names it: a pure-virtual call would jump to address 0
// rather than report itself and end in std::terminate.
[[gnu::used]] void (*const pureVirtualCall)() = &abi::__cxa_pure_virtual;

std::atomic_flag stopSent;
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
std::terminate_handler previousTerminate = nullptr;

// A fault can pass through several of the handlers on its way (an unhandled C++ exception
// reaches the filter, then std::terminate, then abort): the stop goes out once.
void StopOnce() {
    if (!stopSent.test_and_set()) {
        link::SendEmergencyStop();
    }
}

LONG WINAPI StopOnUnhandledException(EXCEPTION_POINTERS* exception) {
    StopOnce();
    // The C runtime's own filter lets an unhandled C++ exception go on to std::terminate.
    return previousFilter != nullptr ? previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void StopOnTerminate() {
    StopOnce();
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

// abort() carries on to its own end when this returns: the report and exit code 3.
void StopOnAbort(int) {
    StopOnce();
}

void StopOnPureCall() {
    StopOnce();
    std::abort();
}

// The UCRT calls this and then, by default, ends the process as this does; msvcrt.dll, which
// the mingw-w64 build links, returns an error to the caller instead and never calls it.
void StopOnInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, uintptr_t) {
    StopOnce();
    ::TerminateProcess(::GetCurrentProcess(), STATUS_INVALID_CRUNTIME_PARAMETER);
}

} // namespace

void InstallFatalStop() {
    ULONG reserve = overflowReserveBytes;
    ::SetThreadStackGuarantee(&reserve);
    previousFilter = ::SetUnhandledExceptionFilter(StopOnUnhandledException);
    previousTerminate = std::set_terminate(StopOnTerminate);
    // A window program's abort() would otherwise ask the operator first, in a message box,
    // while the rotator turns.
    _set_error_mode(_OUT_TO_STDERR);
    std::signal(SIGABRT, StopOnAbort);
    _set_purecall_handler(StopOnPureCall);
    _set_invalid_parameter_handler(StopOnInvalidParameter);
}

} // namespace quelvo::win32
