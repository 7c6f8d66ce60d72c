#include "base/WideText.h"
#include "tests/core/net/ThreadCount.h"

#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

namespace quelvo::net::test {

// GetThreadDescription is missing from older headers: looked up at run time, as the server
// looks up its counterpart.
int ThreadsNamed(const char* name) {
    using Describe = HRESULT(WINAPI*)(HANDLE, PWSTR*);
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    const auto describe = kernel == nullptr
                              ? nullptr
                              : reinterpret_cast<Describe>(reinterpret_cast<void*>(
                                    ::GetProcAddress(kernel, "GetThreadDescription")));
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (describe == nullptr || snapshot == INVALID_HANDLE_VALUE) {
        return -1;
    }
    const std::wstring wanted = base::WideFromUtf8(name);
    int count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot, &entry); more;
         more = ::Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != ::GetCurrentProcessId()) {
            continue;
        }
        const HANDLE thread =
            ::OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
        if (thread == nullptr) {
            continue;
        }
        PWSTR description = nullptr;
        if (SUCCEEDED(describe(thread, &description)) && description != nullptr) {
            count += wanted == description ? 1 : 0;
            ::LocalFree(description);
        }
        ::CloseHandle(thread);
    }
    ::CloseHandle(snapshot);
    return count;
}

} // namespace quelvo::net::test
