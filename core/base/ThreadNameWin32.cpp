#include "base/ThreadName.h"
#include "base/WideText.h"

#include <pthread.h>
#include <windows.h>

namespace quelvo::base {

// SetThreadDescription came with Windows 10 1607 and is missing from older headers: looked up
// at run time, and a system without it leaves the thread unnamed. The compiler's threads are
// winpthreads, whose handle leads to the system's.
void NameThread(std::thread& thread, const char* name) {
    using Describe = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    const auto describe = kernel == nullptr
                              ? nullptr
                              : reinterpret_cast<Describe>(reinterpret_cast<void*>(
                                    ::GetProcAddress(kernel, "SetThreadDescription")));
    if (describe == nullptr) {
        return;
    }
    const std::wstring wide = WideFromUtf8(name);
    describe(::pthread_gethandle(thread.native_handle()), wide.c_str());
}

} // namespace quelvo::base
