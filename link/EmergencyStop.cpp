#include "link/EmergencyStop.h"

#include "link/SerialPort.h"

#include <atomic>
#include <cerrno>
#include <string_view>
#include <termios.h>

namespace quelvo {

namespace {

// A signal handler may only read a lock-free atomic.
std::atomic<int> publishedPort{-1};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::string_view stopCommand = "A\n";

} // namespace

void PublishOpenPort(int fd) {
    publishedPort.store(fd);
}

void WithdrawOpenPort(int fd) {
    int expected = fd;
    publishedPort.compare_exchange_strong(expected, -1);
}

bool SendEmergencyStop() {
    const int fd = publishedPort.load();
    if (fd < 0) {
        return false;
    }
    const int savedErrno = errno;
    // Suspended output would hold the stop back.
    static_cast<void>(::tcflow(fd, TCOON));
    const bool sent = WriteWithDeadline(fd, stopCommand, drainLimit) && DrainOutput(fd, drainLimit);
    errno = savedErrno;
    return sent;
}

} // namespace quelvo
