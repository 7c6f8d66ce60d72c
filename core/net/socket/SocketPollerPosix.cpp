#include "net/socket/SocketPoller.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace quelvo::net {

SocketPoller::SocketPoller() {
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
    wake_ = static_cast<SocketHandle>(fd);
}

SocketPoller::~SocketPoller() {
    ::close(static_cast<int>(wake_));
}

void SocketPoller::wake() {
    const std::uint64_t one = 1;
    // Only a full counter refuses, and then the waiting thread is woken anyway.
    static_cast<void>(::write(static_cast<int>(wake_), &one, sizeof one));
}

void SocketPoller::drain() {
    std::uint64_t count = 0;
    static_cast<void>(::read(static_cast<int>(wake_), &count, sizeof count));
}

SocketPoller::Outcome SocketPoller::wait(std::vector<Watch>& watches,
                                         std::chrono::milliseconds timeout) {
    std::vector<pollfd> polled;
    polled.reserve(watches.size() + 1);
    polled.push_back({static_cast<int>(wake_), POLLIN, 0});
    for (const Watch& watch : watches) {
        polled.push_back(
            {static_cast<int>(watch.socket),
             static_cast<short>((watch.read ? POLLIN : 0) | (watch.write ? POLLOUT : 0)), 0});
    }
    const int ready = ::poll(polled.data(), polled.size(), static_cast<int>(timeout.count()));
    Outcome outcome;
    if (ready < 0) {
        outcome.failed = errno != EINTR;
        outcome.error = std::strerror(errno);
        return outcome;
    }
    outcome.woken = polled[0].revents != 0;
    if (outcome.woken) {
        drain();
    }
    for (std::size_t i = 0; i < watches.size(); ++i) {
        const short events = polled[i + 1].revents;
        watches[i].readable = (events & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
        watches[i].writable = (events & POLLOUT) != 0;
    }
    return outcome;
}

} // namespace quelvo::net
