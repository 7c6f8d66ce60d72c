#pragma once
// The POSIX layer under the link: opening a serial device exclusively with the interface
// unit's line settings (57600 baud, 8N1, raw, no flow control, DTR and RTS off), and writing
// with a deadline.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace quelvo {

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
    int fd = -1; // non-blocking; ClosePort when done
    OpenFailure failure = OpenFailure::none;
    int error = 0; // errno of the failing call
};

OpenResult OpenAndConfigurePort(const std::filesystem::path& device);
void ClosePort(int fd);

// The reason shown under the failure message.
std::string OpenFailureDetail(std::string_view portName, const std::filesystem::path& device,
                              OpenFailure failure, int error);

// Writes all bytes or gives up at the deadline; false when not all were written.
// Async-signal-safe.
bool WriteWithDeadline(int fd, std::string_view bytes, std::chrono::milliseconds timeout);

// How long a close waits for the driver to send what it holds: a USB adapter drops its buffer
// (and a stop in it) at the close, and tcdrain() would wait forever on one that is stuck.
inline constexpr std::chrono::milliseconds drainLimit{250};

// Waits until the driver's output queue is empty, at most limit; false when bytes are still
// queued at the limit. A descriptor that cannot say (hung up, no terminal) counts as drained.
// Async-signal-safe.
bool DrainOutput(int fd, std::chrono::milliseconds limit);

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

} // namespace quelvo
