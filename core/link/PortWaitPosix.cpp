/*
 * Sleeps in poll() on two descriptors, the port and an eventfd, and turns the outcome into one
 * PortRead. A wake from another thread makes the eventfd readable and so ends the sleep. The wait
 * owns and closes the eventfd, but not the port.
 */
#include "link/PortWait.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quelvo::link {

namespace {

// poll() on the port and an event counter that wake() increments.
class PollWait final : public PortWait {
public:
    PollWait(int port, int wakeFd) : port_(port), wakeFd_(wakeFd) {}
    ~PollWait() override { ::close(wakeFd_); }
    PollWait(const PollWait&) = delete;
    PollWait& operator=(const PollWait&) = delete;

    PortRead read(std::span<char> buffer,
                  std::optional<std::chrono::milliseconds> timeout) override {
        std::array<pollfd, 2> waits{{{port_, POLLIN, 0}, {wakeFd_, POLLIN, 0}}};
        const int limit = timeout ? static_cast<int>(timeout->count()) : -1;
        if (::poll(waits.data(), waits.size(), limit) < 0) {
            // A signal that interrupts the sleep is told as a time-out, so the caller simply waits
            // again; other failures end the reading.
            return {errno == EINTR ? PortRead::Kind::timedOut : PortRead::Kind::hungUp};
        }
        // The wake goes before the port: bytes that arrived with it stay in the driver for the
        // next read.
        if (waits[1].revents != 0) {
            std::uint64_t count = 0;
            // Reading sets the counter back to zero, so three wakes before this point give one
            // woken.
            static_cast<void>(::read(wakeFd_, &count, sizeof count));
            return {PortRead::Kind::woken};
        }
        if (waits[0].revents == 0) {
            return {PortRead::Kind::timedOut};
        }
        const bool hungUp = (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        const ssize_t got = ::read(port_, buffer.data(), buffer.size());
        if (got > 0) {
            return {PortRead::Kind::bytes, static_cast<std::size_t>(got)};
        }
        // After a hang-up an empty read must not pass for a time-out: poll() would return at once
        // each time and the caller would spin.
        if (got < 0 && (errno == EAGAIN || errno == EINTR) && !hungUp) {
            return {PortRead::Kind::timedOut};
        }
        // End of file, EIO or a descriptor that went bad.
        return {PortRead::Kind::hungUp};
    }

    void wake() override {
        const std::uint64_t one = 1;
        static_cast<void>(::write(wakeFd_, &one, sizeof one));
    }

private:
    int port_;
    int wakeFd_;
};

} // namespace

std::unique_ptr<PortWait> MakePortWait(PortHandle port, int& error) {
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        error = errno;
        return nullptr;
    }
    return std::make_unique<PollWait>(static_cast<int>(port), wakeFd);
}

} // namespace quelvo::link
