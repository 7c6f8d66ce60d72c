#include "net/ThreadName.h"

#include <pthread.h>
#include <string>
#include <windows.h>

namespace quelvo::net {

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
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, name, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name, -1, wide.data(), length);
    describe(::pthread_gethandle(thread.native_handle()), wide.c_str());
}

} // namespace quelvo::net
