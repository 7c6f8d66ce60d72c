#include "base/WideText.h"
#include "base/Win32Error.h"
#include "link/PortFailureText.h"
#include "link/SerialPort.h"

#include <windows.h>

namespace quelvo::link {

namespace {

constexpr DWORD lineSpeed = 57600;
// A read waits without a limit for its first byte, then ends at the first gap this long
// between bytes (a byte takes a sixth of a millisecond at the line speed).
constexpr DWORD readGapMilliseconds = 1;
constexpr DWORD drainProbeMilliseconds = 1;
constexpr DWORD pipeFreeMilliseconds = 500;

HANDLE HandleOf(PortHandle port) {
    return reinterpret_cast<HANDLE>(port);
}

OpenFailure FailureOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_INVALID_NAME:
        return OpenFailure::deviceMissing;
    // A COM port held by another program refuses the open as access denied.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
    // A pipe whose one instance already serves a client.
    case ERROR_PIPE_BUSY:
        return OpenFailure::busy;
    case ERROR_PRIVILEGE_NOT_HELD:
        return OpenFailure::permissionDenied;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_HANDLE:
        return OpenFailure::notSerialDevice;
    default:
        return OpenFailure::otherError;
    }
}

OpenResult Refuse(HANDLE port, DWORD error) {
    if (port != INVALID_HANDLE_VALUE) {
        ::CloseHandle(port);
    }
    return {noPort, FailureOf(error), static_cast<int>(error)};
}

void ConfigureLine(DCB& line) {
    line.BaudRate = lineSpeed;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    line.fParity = FALSE;
    line.fOutxCtsFlow = FALSE;
    line.fOutxDsrFlow = FALSE;
    line.fDtrControl = DTR_CONTROL_DISABLE;
    line.fDsrSensitivity = FALSE;
    line.fTXContinueOnXoff = TRUE;
    line.fOutX = FALSE;
    line.fInX = FALSE;
    line.fErrorChar = FALSE;
    line.fNull = FALSE;
    line.fRtsControl = RTS_CONTROL_DISABLE;
    // A line error must not latch the port until someone clears it.
    line.fAbortOnError = FALSE;
}

HANDLE OpenDevice(const std::filesystem::path& device) {
    return ::CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
}

} // namespace

OpenResult OpenAndConfigurePort(const std::filesystem::path& device) {
    HANDLE port = OpenDevice(device);
    DWORD error = port == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
    // A pipe's one instance is busy until the unit has let its last client go, which a port
    // closed and opened again at once can beat; still busy after the wait, it is in use.
    if (error == ERROR_PIPE_BUSY && ::WaitNamedPipeW(device.c_str(), pipeFreeMilliseconds)) {
        port = OpenDevice(device);
        error = port == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
    }
    if (port == INVALID_HANDLE_VALUE) {
        return Refuse(port, error);
    }
    // The simulated unit's pipe has no line to set, and nothing to purge before its client.
    if (::GetFileType(port) == FILE_TYPE_PIPE) {
        return {reinterpret_cast<PortHandle>(port), OpenFailure::none, 0};
    }
    DCB line{};
    line.DCBlength = sizeof line;
    if (!::GetCommState(port, &line)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(port);
        return {noPort, OpenFailure::notSerialDevice, static_cast<int>(error)};
    }
    ConfigureLine(line);
    // A setting the driver refuses leaves the port with what the driver holds.
    static_cast<void>(::SetCommState(port, &line));
    static_cast<void>(::EscapeCommFunction(port, CLRDTR));
    static_cast<void>(::EscapeCommFunction(port, CLRRTS));
    // Reads end soon after the bytes stop; writes wait on our own deadline.
    COMMTIMEOUTS timeouts{readGapMilliseconds, 0, 0, 0, 0};
    if (!::SetCommTimeouts(port, &timeouts)) {
        return Refuse(port, ::GetLastError());
    }
    static_cast<void>(
        ::PurgeComm(port, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR));
    return {reinterpret_cast<PortHandle>(port), OpenFailure::none, 0};
}

void ClosePort(PortHandle port) {
    if (port != noPort) {
        ::CloseHandle(HandleOf(port));
    }
}

text::TextId PortListPlace() {
    return text::TextId::portListOfSystem;
}

std::string PermissionAdvice(int error) {
    return ": " + base::SystemErrorText(static_cast<DWORD>(error));
}

std::string ErrorReason(int error) {
    return base::SystemErrorText(static_cast<DWORD>(error));
}

std::string PathText(const std::filesystem::path& device) {
    return base::Utf8FromWide(device.native());
}

void ResumeOutput(PortHandle port) {
    DWORD errors = 0;
    static_cast<void>(::ClearCommError(HandleOf(port), &errors, nullptr));
    // As if the far end had sent XON: output held by a flow-control stop goes on.
    static_cast<void>(::EscapeCommFunction(HandleOf(port), SETXON));
}

bool WriteWithDeadline(PortHandle port, std::string_view bytes, std::chrono::milliseconds timeout) {
    const HANDLE handle = HandleOf(port);
    OVERLAPPED write{};
    write.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (write.hEvent == nullptr) {
        return false;
    }
    const auto size = static_cast<DWORD>(bytes.size());
    bool started = ::WriteFile(handle, bytes.data(), size, nullptr, &write);
    if (!started && ::GetLastError() == ERROR_IO_PENDING) {
        started = true;
        if (::WaitForSingleObject(write.hEvent, static_cast<DWORD>(timeout.count())) !=
            WAIT_OBJECT_0) {
            ::CancelIoEx(handle, &write);
        }
    }
    // The write's buffer and its OVERLAPPED must outlive it: wait for it to end or be cancelled.
    DWORD written = 0;
    const bool complete = started && ::GetOverlappedResult(handle, &write, &written, TRUE);
    ::CloseHandle(write.hEvent);
    return complete && written == size;
}

bool DrainOutput(PortHandle port, std::chrono::milliseconds limit) {
    // Flushing the file's buffers would wait without a limit on a stuck adapter.
    const auto queued = [port] {
        DWORD errors = 0;
        COMSTAT status{};
        return ::ClearCommError(HandleOf(port), &errors, &status)
                   ? static_cast<long long>(status.cbOutQue)
                   : -1LL;
    };
    const auto pause = [] { ::Sleep(drainProbeMilliseconds); };
    return WaitForEmptyQueue(queued, std::chrono::steady_clock::now, pause, limit);
}

} // namespace quelvo::link
