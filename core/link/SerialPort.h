#pragma once
// The platform's layer under the link: opening a serial device exclusively with the interface
// unit's line settings (57600 baud, 8N1, raw, no flow control, DTR and RTS off), writing with
// a deadline and waiting for the driver to send what it holds. One implementation a platform.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quelvo::link {

// A descriptor on POSIX, a handle opened for overlapped I/O on Win32.
using PortHandle = std::intptr_t;
inline constexpr PortHandle noPort = -1;

enum class OpenFailure {
    none,
    notInPortList,    // no [Ports] entry of that name
    deviceMissing,    // the entry's device does not exist
    busy,             // held by another program
    permissionDenied, // no access to the device
    notSerialDevice,  // opened, but no terminal
    otherError,
};

struct OpenResult {
    PortHandle port = noPort; // ClosePort when done
    OpenFailure failure = OpenFailure::none;
    int error = 0; // the platform's code of the failing call
};

OpenResult OpenAndConfigurePort(const std::filesystem::path& device);
void ClosePort(PortHandle port);

// The reason shown under the failure message.
std::string OpenFailureDetail(std::string_view portName, const std::filesystem::path& device,
                              OpenFailure failure, int error);

// Lifts whatever latched condition holds writes back (suspended output, a line error).
// Async-signal-safe.
void ResumeOutput(PortHandle port);

// Writes all bytes or gives up at the deadline; false when not all were written.
// Async-signal-safe.
bool WriteWithDeadline(PortHandle port, std::string_view bytes, std::chrono::milliseconds timeout);

// How long a close waits for the driver to send what it holds: a USB adapter drops its buffer
// (and a stop in it) at the close, and waiting for the driver alone would wait forever on one
// that is stuck.
inline constexpr std::chrono::milliseconds drainLimit{250};

// Waits until the driver's output queue is empty, at most limit; false when bytes are still
// queued at the limit. A port that cannot say (hung up, no terminal) counts as drained.
// Async-signal-safe.
bool DrainOutput(PortHandle port, std::chrono::milliseconds limit);

// DrainOutput on any queue and clock: asks queuedBytes() (negative: cannot tell) and calls
// pause() until the queue is empty or now() has passed limit from the first ask.
template <typename QueuedBytes, typename Now, typename Pause>
bool WaitForEmptyQueue(QueuedBytes queuedBytes, Now now, Pause pause,
                       std::chrono::milliseconds limit) {
    const auto deadline = now() + limit;
    for (;;) {
        if (queuedBytes() <= 0) {
            return true;
        }
        if (now() >= deadline) {
            return false;
        }
        pause();
    }
}

} // namespace quelvo::link
