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
bool WriteWithDeadline(int fd, std::string_view bytes, std::chrono::milliseconds timeout);

} // namespace quelvo
