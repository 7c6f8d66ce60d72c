#include "base/Win32Error.h"
#include "bench/core/link/UnitLine.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace quelvo::bench {

namespace {

// The unit's end; the link opens COM9 (com_p 8), the other end of the cable.
constexpr wchar_t unitPort[] = L"\\\\.\\COM8";
constexpr int linkPortNumber = 8;

[[noreturn]] void Fail(const char* what) {
    std::printf("%s: %s\n", what, base::SystemErrorText(::GetLastError()).c_str());
    std::exit(1);
}

} // namespace

struct UnitLine::Ends {
    HANDLE unit = INVALID_HANDLE_VALUE;
};

UnitLine::UnitLine() : ends_(std::make_unique<Ends>()) {
    ends_->unit = ::CreateFileW(unitPort, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (ends_->unit == INVALID_HANDLE_VALUE) {
        Fail("COM8, the unit's end of the cable");
    }
    DCB line{};
    line.DCBlength = sizeof line;
    ::GetCommState(ends_->unit, &line);
    line.BaudRate = CBR_57600;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    ::SetCommState(ends_->unit, &line);
}

UnitLine::~UnitLine() {
    ::CloseHandle(ends_->unit);
}

int UnitLine::portNumber() const {
    return linkPortNumber;
}

std::filesystem::path UnitLine::portDevice() const {
    return {};
}

void UnitLine::write(std::string_view bytes) {
    DWORD written = 0;
    if (!::WriteFile(ends_->unit, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) ||
        written != bytes.size()) {
        Fail("writing to COM8");
    }
}

double ProcessCpuSeconds() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        // 100 ns units.
        return static_cast<double>(
                   ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

} // namespace quelvo::bench
