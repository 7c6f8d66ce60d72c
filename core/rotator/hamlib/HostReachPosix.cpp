#include "rotator/hamlib/HostReach.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelvo::rotator {

namespace {

using Clock = std::chrono::steady_clock;

Reach ConnectError(int error) {
    return error == ECONNREFUSED ? Reach::refused : Reach::failed;
}

Reach TryAddress(const addrinfo& address, Clock::time_point deadline) {
    const int socket = ::socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0) {
        return Reach::failed;
    }
    const std::unique_ptr<const int, void (*)(const int*)> closer(
        &socket, [](const int* descriptor) { ::close(*descriptor); });
    if (::connect(socket, address.ai_addr, address.ai_addrlen) == 0) {
        return Reach::connected;
    }
    if (errno != EINPROGRESS) {
        return ConnectError(errno);
    }
    int ready = 0;
    do {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watch{socket, POLLOUT, 0};
        ready = ::poll(&watch, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        return ready == 0 ? Reach::silent : Reach::failed;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        return Reach::failed;
    }
    return error == 0 ? Reach::connected : ConnectError(error);
}

} // namespace

Reach TryToReach(const HostAndPort& place, std::chrono::milliseconds wait) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(place.host.c_str(), place.port.c_str(), &hints, &found) != 0) {
        return Reach::unknownHost;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    const auto deadline = Clock::now() + wait;
    Reach outcome = Reach::failed;
    for (const addrinfo* address = found; address != nullptr && outcome != Reach::connected;
         address = address->ai_next) {
        outcome = std::min(outcome, TryAddress(*address, deadline));
    }
    return outcome;
}

} // namespace quelvo::rotator
