#pragma once
// The program that dies of a fault (FatalStopChild.cpp, built beside the tests) as a child
// process, with a pipe to its input and one from its output, and the faults it dies of.

#include "profile/ProfilePath.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace quelvo::test {

struct FaultCase {
    const char* fault;
    DWORD exitCode;
};

// What abort() ends with; std::terminate ends in abort().
inline constexpr DWORD abortExitCode = 3;
inline constexpr std::array faultCases = {
    FaultCase{"access", static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)},
    FaultCase{"abort", abortExitCode},
    FaultCase{"pure", abortExitCode},
    FaultCase{"throw", abortExitCode},
};

// What the child writes once the unit has told it that the rotator turns.
inline constexpr std::string_view turningLine = "turning\n";

class FatalStopChild {
public:
    FatalStopChild() = default;
    FatalStopChild(const FatalStopChild&) = delete;
    FatalStopChild& operator=(const FatalStopChild&) = delete;
    ~FatalStopChild() {
        for (const HANDLE handle : {process_, input_, output_}) {
            if (handle != nullptr) {
                ::CloseHandle(handle);
            }
        }
    }

    // Starts the child on device, with the profile, to die of fault.
    bool start(const std::filesystem::path& device, const std::filesystem::path& profile,
               std::string_view fault) {
        const auto program =
            profile::CurrentExecutablePath().parent_path() / "win_fatal_stop_child.exe";
        std::wstring commandLine = quoted(program.wstring()) + L" " + quoted(device.wstring()) +
                                   L" " + quoted(profile.wstring()) + L" " +
                                   quoted(std::wstring(fault.begin(), fault.end()));
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!::CreatePipe(&childInput, &input_, &inheritable, 0)) {
            return false;
        }
        if (!::CreatePipe(&output_, &childOutput, &inheritable, 0)) {
            ::CloseHandle(childInput);
            return false;
        }
        // Only the child's ends are inherited.
        ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION started{};
        const bool made = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                           nullptr, nullptr, &startup, &started);
        ::CloseHandle(childInput);
        ::CloseHandle(childOutput);
        if (!made) {
            return false;
        }
        ::CloseHandle(started.hThread);
        process_ = started.hProcess;
        return true;
    }

    // Waits until the child says the rotator turns; false when it ended first.
    bool waitUntilTurning() {
        std::string said;
        char byte = 0;
        DWORD got = 0;
        while (said.size() < turningLine.size() && ::ReadFile(output_, &byte, 1, &got, nullptr) &&
               got == 1) {
            said += byte;
        }
        return said == turningLine;
    }

    // Lets the child die of its fault; its exit code, or nullopt when it lives on.
    std::optional<DWORD> dieAndTellExitCode() {
        // Nothing it writes from now on is read (Wine's debugger writes a report there of a
        // crash): its writes fail rather than wait for room.
        ::CloseHandle(std::exchange(output_, nullptr));
        const char go = 'g';
        DWORD written = 0;
        DWORD exitCode = 0;
        if (!::WriteFile(input_, &go, 1, &written, nullptr) ||
            ::WaitForSingleObject(process_, childLimitMilliseconds) != WAIT_OBJECT_0 ||
            !::GetExitCodeProcess(process_, &exitCode)) {
            return std::nullopt;
        }
        return exitCode;
    }

    // Wine answers an unhandled exception with its debugger, whose crash dialog would wait
    // for a click under a display; the tests' Wine prefix is thrown away after the run.
    static void keepWinesDebuggerQuiet() {
        const DWORD no = 0;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", L"ShowCrashDialog",
                          REG_DWORD, &no, sizeof no);
    }

private:
    static constexpr DWORD childLimitMilliseconds = 30'000;

    // As the C runtime reads it back; no argument here holds a quote or ends in a backslash.
    static std::wstring quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

    HANDLE process_ = nullptr;
    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
};

} // namespace quelvo::test
