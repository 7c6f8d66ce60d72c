/*
 * Holds the handle of the open port in one atomic and writes the stop command to whichever port is
 * published there; with none published, nothing is written and the send reports false.
 */
#include "link/EmergencyStop.h"

#include "control/UnitCommands.h"
#include "link/SerialPort.h"

#include <atomic>
#include <cerrno>
#include <string_view>

namespace quelvo::link {

namespace {

// A signal handler may only read a lock-free atomic.
std::atomic<PortHandle> publishedPort{noPort};
static_assert(std::atomic<PortHandle>::is_always_lock_free);

constexpr std::array<char, 2> stopBytes = control::CommandBytes(control::stopCommand);

} // namespace

void PublishOpenPort(PortHandle port) {
    publishedPort.store(port);
}

void WithdrawOpenPort(PortHandle port) {
    PortHandle expected = port;
    // If 7 is published and 5 is withdrawn, the comparison fails and 7 stays.
    publishedPort.compare_exchange_strong(expected, noPort);
}

bool SendEmergencyStop() {
    const PortHandle port = publishedPort.load();
    if (port == noPort) {
        return false;
    }
    // The interrupted code may be about to read errno, so the calls below must not leave theirs in
    // it.
    const int savedErrno = errno;
    // A latched condition would hold the stop back.
    ResumeOutput(port);
    const bool sent = WriteWithDeadline(port, {stopBytes.data(), stopBytes.size()}, drainLimit) &&
                      DrainOutput(port, drainLimit);
    errno = savedErrno;
    return sent;
}

} // namespace quelvo::link
