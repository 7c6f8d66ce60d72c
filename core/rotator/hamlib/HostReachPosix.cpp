#include "rotator/hamlib/HostReach.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelvo::rotator {

namespace {

using Clock = std::chrono::steady_clock;

enum class Attempt { connected, refused, silent, failed };

Attempt TryConnect(const addrinfo& address, Clock::time_point deadline) {
    const int socket = ::socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0) {
        return Attempt::failed;
    }
    const std::unique_ptr<const int, void (*)(const int*)> closer(
        &socket, [](const int* descriptor) { ::close(*descriptor); });
    if (::connect(socket, address.ai_addr, address.ai_addrlen) == 0) {
        return Attempt::connected;
    }
    if (errno != EINPROGRESS) {
        return errno == ECONNREFUSED ? Attempt::refused : Attempt::failed;
    }
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watch{socket, POLLOUT, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return ready == 0 ? Attempt::silent : Attempt::failed;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
            return Attempt::failed;
        }
        if (error == 0) {
            return Attempt::connected;
        }
        return error == ECONNREFUSED ? Attempt::refused : Attempt::failed;
    }
}

} // namespace

std::optional<std::string> HostReachFailure(const HostAndPort& place,
                                            std::chrono::milliseconds wait) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(place.host.c_str(), place.port.c_str(), &hints, &found) != 0) {
        return text::FormatText(text::TextId::hamlibHostUnknown, place.host);
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    const std::string where = place.host + ":" + place.port;
    const auto deadline = Clock::now() + wait;
    Attempt outcome = Attempt::failed;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const Attempt attempt = TryConnect(*address, deadline);
        if (attempt == Attempt::connected) {
            return std::nullopt;
        }
        // The most telling answer of all the addresses a name has.
        outcome = std::min(outcome, attempt);
    }
    switch (outcome) {
    case Attempt::refused:
        return text::FormatText(text::TextId::hamlibHostRefused, where);
    case Attempt::silent:
        return text::FormatText(text::TextId::hamlibHostSilent, where);
    case Attempt::connected:
    case Attempt::failed:
        break;
    }
    return text::FormatText(text::TextId::hamlibHostUnreachable, where);
}

} // namespace quelvo::rotator
