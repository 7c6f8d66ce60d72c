// A program killed by a fault while the rotator turns still stops it, and ends with that
// fault's exit code. The unit runs here, on its named pipe; the program is a child process.

#include "base/WideText.h"
#include "profile/ProfilePath.h"
#include "sim/SimulatedUnit.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace quelvo {
namespace {

struct FaultCase {
    const char* fault;
    DWORD exitCode;
};

// What abort() ends with; std::terminate ends in abort().
constexpr DWORD abortExitCode = 3;
constexpr DWORD childLimitMilliseconds = 30'000;
// Built beside this test.
constexpr std::string_view childProgram = "win_fatal_stop_child.exe";

// Quotes one argument as the C runtime's command-line parser reads it back (no argument here
// holds a quote or ends in a backslash).
std::wstring quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";
}

// The child with a pipe to its input; both handles are closed when it is done.
struct Child {
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        for (const HANDLE handle : {process, input}) {
            if (handle != nullptr) {
                ::CloseHandle(handle);
            }
        }
    }
    HANDLE process = nullptr;
    HANDLE input = nullptr;
};

bool spawn(Child& child, const std::wstring& commandLine) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE childInput = nullptr;
    if (!::CreatePipe(&childInput, &child.input, &inheritable, 0)) {
        return false;
    }
    // Only the child's end is inherited.
    ::SetHandleInformation(child.input, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    std::wstring mutableLine = commandLine;
    const bool made = ::CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0,
                                       nullptr, nullptr, &startup, &started);
    ::CloseHandle(childInput);
    if (!made) {
        return false;
    }
    ::CloseHandle(started.hThread);
    child.process = started.hProcess;
    return true;
}

// Wine answers an unhandled exception with its debugger, whose crash dialog would wait for a
// click under a display; the test's Wine prefix is thrown away after the run.
void keepWinesDebuggerQuiet() {
    const DWORD no = 0;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", L"ShowCrashDialog", REG_DWORD,
                      &no, sizeof no);
}

class FatalStop : public testing::TestWithParam<FaultCase> {
protected:
    static void SetUpTestSuite() { keepWinesDebuggerQuiet(); }
};

TEST_P(FatalStop, TheStopGoesOutAndTheFaultEndsTheProgram) {
    test::TempFolder folder;
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();

    Child child;
    const auto program = CurrentExecutablePath().parent_path() / childProgram;
    ASSERT_TRUE(spawn(child, quoted(program.wstring()) + L" " +
                                 quoted(unit.devicePath().wstring()) + L" " +
                                 quoted((folder / "quelvo.ini").wstring()) + L" " +
                                 quoted(WideFromUtf8(GetParam().fault))));
    ASSERT_TRUE(test::waitUntil([&] { return unit.snapshot().drive == sim::Drive::right; }));
    EXPECT_EQ(unit.snapshot().count('A'), 0U);

    const char go = 'g';
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(child.input, &go, 1, &written, nullptr));
    ASSERT_EQ(::WaitForSingleObject(child.process, childLimitMilliseconds), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    ASSERT_TRUE(::GetExitCodeProcess(child.process, &exitCode));
    EXPECT_EQ(exitCode, GetParam().exitCode) << std::hex << exitCode;

    // The unit reads what the dead program wrote at its own pace.
    EXPECT_TRUE(test::waitUntil([&] { return unit.snapshot().count('A') > 0; }));
    const sim::UnitSnapshot after = unit.snapshot();
    EXPECT_EQ(after.count('A'), 1U);
    EXPECT_EQ(after.lastCommand, 'A');
    EXPECT_EQ(after.drive, sim::Drive::stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FatalStop,
    testing::Values(FaultCase{"access", static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)},
                    FaultCase{"abort", abortExitCode}, FaultCase{"pure", abortExitCode},
                    FaultCase{"throw", abortExitCode}),
    [](const auto& info) { return std::string(info.param.fault); });

} // namespace
} // namespace quelvo
