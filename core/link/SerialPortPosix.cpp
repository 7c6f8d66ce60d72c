/*
 * Implements the port layer on POSIX terminals. An open locks the device, makes it raw at the line
 * speed and hands out a non-blocking descriptor. The deadline write depends on that: a full queue
 * returns at once and poll does the waiting. Failures travel as errno values, which FailureOf
 * sorts into the reasons the link can show.
 */
#include "link/PortFailureText.h"
#include "link/SerialPort.h"
#include "text/Texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace quelvo::link {

namespace {

constexpr speed_t lineSpeed = B57600;
// Two bytes take a third of a millisecond at the line speed.
constexpr std::chrono::milliseconds drainProbeInterval{1};

OpenFailure FailureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return OpenFailure::deviceMissing;
    // EWOULDBLOCK is what flock gives when another descriptor holds the lock.
    case EBUSY:
    case EWOULDBLOCK:
        return OpenFailure::busy;
    case EACCES:
    case EPERM:
        return OpenFailure::permissionDenied;
    case ENOTTY:
        return OpenFailure::notSerialDevice;
    default:
        return OpenFailure::otherError;
    }
}

// The error comes in by value, so the close cannot overwrite it through errno.
OpenResult Refuse(int fd, int error) {
    if (fd >= 0) {
        ::close(fd);
    }
    return {noPort, FailureOf(error), error};
}

// Pseudo-terminals have no modem lines and refuse these calls; that is no failure.
void HoldModemLinesOff(int fd) {
    const int lines = TIOCM_DTR | TIOCM_RTS;
    static_cast<void>(::ioctl(fd, TIOCMBIC, &lines));
}

} // namespace

OpenResult OpenAndConfigurePort(const std::filesystem::path& device) {
    // O_NONBLOCK keeps the open from waiting for a carrier and later writes from blocking past
    // their deadline. O_NOCTTY keeps the device from becoming the process's controlling terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Refuse(-1, errno);
    }
    // This lock stops only programs that also use flock; TIOCEXCL below makes the terminal refuse
    // further opens, except by privileged processes.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return Refuse(fd, errno);
    }
    termios settings{};
    // Also the test for a terminal: a plain file fails with ENOTTY and is reported as no serial
    // device.
    if (::tcgetattr(fd, &settings) != 0) {
        return Refuse(fd, errno);
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        return Refuse(fd, errno);
    }
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, lineSpeed);
    ::cfsetospeed(&settings, lineSpeed);
    // CSIZE is a field of several bits, so it is cleared before CS8 is set.
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    // A setting the driver refuses leaves the port with what the driver holds.
    static_cast<void>(::tcsetattr(fd, TCSANOW, &settings));
    HoldModemLinesOff(fd);
    // Drops bytes queued before the settings applied, so that the reader does not take them for
    // replies.
    static_cast<void>(::tcflush(fd, TCIOFLUSH));
    return {fd, OpenFailure::none, 0};
}

void ClosePort(PortHandle port) {
    if (port == noPort) {
        return;
    }
    const int fd = static_cast<int>(port);
    // Exclusive mode belongs to the terminal, not to this descriptor, and would last while
    // anything else holds it open.
    static_cast<void>(::ioctl(fd, TIOCNXCL));
    ::close(fd); // also releases the flock
}

text::TextId PortListPlace() {
    return text::TextId::portListOfProfile;
}

std::string PermissionAdvice(int) {
    return std::string(text::Text(text::TextId::portPermissionAdvice));
}

std::string ErrorReason(int error) {
    return std::strerror(error);
}

std::string PathText(const std::filesystem::path& device) {
    return device.string();
}

void ResumeOutput(PortHandle port) {
    // A Linux tty has no abort-on-error latch: a line error arrives as a byte and never
    // blocks the port. The one latched condition that stops writes is suspended output.
    static_cast<void>(::tcflow(static_cast<int>(port), TCOON));
}

bool WriteWithDeadline(PortHandle port, std::string_view bytes, std::chrono::milliseconds timeout) {
    const int fd = static_cast<int>(port);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        // The write comes before the deadline check, so even a timeout of zero gets one try. A
        // partial write shortens bytes and goes on with the rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno != EAGAIN) {
            return false;
        }
        // Rounded up: 0.4 ms left becomes 1, where rounding down would give 0 and end the wait
        // early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd waitFor{fd, POLLOUT, 0};
        // The result is not examined further: after a timeout, a signal or a hang-up the next
        // write or deadline check decides.
        if (::poll(&waitFor, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool DrainOutput(PortHandle port, std::chrono::milliseconds limit) {
    const int fd = static_cast<int>(port);
    const auto queued = [fd] {
        int bytes = 0;
        // A failed query gives -1, which WaitForEmptyQueue takes as drained, so a port that hung
        // up does not delay the close.
        return ::ioctl(fd, TIOCOUTQ, &bytes) == 0 ? bytes : -1;
    };
    const auto pause = [] {
        const timespec interval{0, std::chrono::nanoseconds(drainProbeInterval).count()};
        ::nanosleep(&interval, nullptr);
    };
    return WaitForEmptyQueue(queued, std::chrono::steady_clock::now, pause, limit);
}

} // namespace quelvo::link
