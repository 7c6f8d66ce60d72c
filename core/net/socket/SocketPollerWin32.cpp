#include "net/socket/SocketPoller.h"
#include "net/socket/WinsockStartup.h"

#include <system_error>
#include <winsock2.h>

namespace quelvo::net {

namespace {

SOCKET Native(SocketHandle socket) {
    return static_cast<SOCKET>(socket);
}

[[noreturn]] void Refuse(int error, const char* what) {
    throw std::system_error(error, std::system_category(), what);
}

} // namespace

// WSAPoll waits on sockets only, so the wake-up is a datagram socket on loopback that sends to
// itself: wake() sends a byte, the waiting thread finds it readable.
SocketPoller::SocketPoller() {
    if (const int error = StartWinsock(); error != 0) {
        Refuse(error, "WSAStartup");
    }
    const SOCKET socket = ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0,
                                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET) {
        Refuse(::WSAGetLastError(), "socket");
    }
    sockaddr_in self{};
    self.sin_family = AF_INET;
    self.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof self;
    u_long on = 1;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&self), &length) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        ::ioctlsocket(socket, FIONBIO, &on) != 0) {
        const int error = ::WSAGetLastError();
        ::closesocket(socket);
        Refuse(error, "wake-up socket");
    }
    wake_ = static_cast<SocketHandle>(socket);
}

SocketPoller::~SocketPoller() {
    ::closesocket(Native(wake_));
}

void SocketPoller::wake() {
    const char one = 1;
    // Only a full buffer refuses, and then the waiting thread is woken anyway.
    ::send(Native(wake_), &one, 1, 0);
}

void SocketPoller::drain() {
    char bytes[64];
    while (::recv(Native(wake_), bytes, sizeof bytes, 0) > 0) {
    }
}

SocketPoller::Outcome SocketPoller::wait(std::vector<Watch>& watches,
                                         std::chrono::milliseconds timeout) {
    std::vector<WSAPOLLFD> polled;
    polled.reserve(watches.size() + 1);
    polled.push_back({Native(wake_), POLLRDNORM, 0});
    for (const Watch& watch : watches) {
        polled.push_back(
            {Native(watch.socket),
             static_cast<SHORT>((watch.read ? POLLRDNORM : 0) | (watch.write ? POLLWRNORM : 0)),
             0});
    }
    const int ready = ::WSAPoll(polled.data(), static_cast<ULONG>(polled.size()),
                                static_cast<INT>(timeout.count()));
    Outcome outcome;
    if (ready == SOCKET_ERROR) {
        const int error = ::WSAGetLastError();
        outcome.failed = error != WSAEINTR;
        outcome.error = WinsockErrorText(error);
        return outcome;
    }
    outcome.woken = polled[0].revents != 0;
    if (outcome.woken) {
        drain();
    }
    for (std::size_t i = 0; i < watches.size(); ++i) {
        const SHORT events = polled[i + 1].revents;
        watches[i].readable = (events & (POLLRDNORM | POLLHUP | POLLERR | POLLNVAL)) != 0;
        watches[i].writable = (events & POLLWRNORM) != 0;
    }
    return outcome;
}

} // namespace quelvo::net
