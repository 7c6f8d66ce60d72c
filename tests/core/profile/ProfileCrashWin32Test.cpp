// A writer ended by TerminateProcess at any moment leaves the old or the new profile, never a
// torn one. The writer is this test program again, told by the environment to be the writer.

#include "base/WideText.h"
#include "profile/ProfilePath.h"
#include "tests/core/profile/KilledWriters.h"
#include "tests/support/Environment.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <windows.h>

namespace quelvo::profile {
namespace {

// Fewer than on POSIX: starting a process costs far more.
constexpr int rounds = 40;
// "<first> <report pipe handle> <file>", for the writer.
constexpr const char* writerOrder = "QUELVO_TEST_CRASH_WRITER";
constexpr UINT killedExitCode = 0xDEAD;

// This program started again as the writer, reporting each completed write on a pipe.
class SpawnedWriter : public test::WriterProcess {
public:
    bool start(const std::filesystem::path& file, int first) override {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE writeEnd = nullptr;
        if (!::CreatePipe(&report_, &writeEnd, &inheritable, 0)) {
            return false;
        }
        ::SetHandleInformation(report_, HANDLE_FLAG_INHERIT, 0);
        std::wstring command =
            L"\"" + CurrentExecutablePath().wstring() + L"\" --gtest_filter=ProfileCrashTest.*";
        // The writer's test output would only clutter this one's.
        const HANDLE nowhere =
            ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = nowhere;
        startup.hStdError = nowhere;
        PROCESS_INFORMATION process{};
        bool started = false;
        {
            const test::ScopedEnvironment order(
                writerOrder, std::to_string(first) + " " +
                                 std::to_string(reinterpret_cast<std::uintptr_t>(writeEnd)) + " " +
                                 base::Utf8FromWide(file.wstring()));
            started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                       nullptr, &startup, &process);
        }
        ::CloseHandle(writeEnd);
        ::CloseHandle(nowhere);
        if (!started) {
            return false;
        }
        ::CloseHandle(process.hThread);
        process_ = process.hProcess;
        char done = 0;
        DWORD got = 0;
        return ::ReadFile(report_, &done, 1, &got, nullptr) && got == 1;
    }
    bool kill() override {
        const bool killed = ::TerminateProcess(process_, killedExitCode);
        ::WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process_, &code);
        ::CloseHandle(process_);
        ::CloseHandle(report_);
        return killed && code == killedExitCode;
    }

private:
    HANDLE process_ = nullptr;
    HANDLE report_ = nullptr;
};

// The writer's part, when this program was started as the writer.
[[noreturn]] void BeTheWriter(const std::string& order) {
    std::istringstream in(order);
    int first = 0;
    std::uintptr_t handle = 0;
    std::string file;
    in >> first >> handle;
    std::getline(in >> std::ws, file);
    const HANDLE report = reinterpret_cast<HANDLE>(handle);
    test::WriteUntilFailure(base::WideFromUtf8(file), first, [&] {
        DWORD written = 0;
        return ::WriteFile(report, "w", 1, &written, nullptr) && written == 1;
    });
    ::ExitProcess(1);
}

TEST(ProfileCrashTest, AKilledWriterLeavesAWholeProfile) {
    if (const auto order = test::GetEnvironment(writerOrder)) {
        BeTheWriter(*order);
    }
    SpawnedWriter writer;
    test::KillWritersAtRandom(writer, rounds);
}

} // namespace
} // namespace quelvo::profile
