#include "net/socket/WinsockStartup.h"
#include "tests/core/net/LoopbackClient.h"

#include <winsock2.h>

namespace quelvo::net::test {

namespace {

SOCKET Native(std::uintptr_t socket) {
    return static_cast<SOCKET>(socket);
}

// Reads what has arrived without waiting for more.
int ReceiveArrived(SOCKET socket, char* buffer, int size, int flags) {
    u_long waiting = 0;
    if (::ioctlsocket(socket, FIONREAD, &waiting) != 0 || waiting == 0) {
        return 0;
    }
    return ::recv(socket, buffer, size, flags);
}

SOCKET OpenSocket() {
    StartWinsock();
    return ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

} // namespace

Client::Client(int port) : socket_(static_cast<std::uintptr_t>(OpenSocket())) {
    const SOCKET socket = Native(socket_);
    const DWORD timeout =
        static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline).count());
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout),
                 sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

Client::~Client() {
    ::closesocket(Native(socket_));
}

long Client::sendSome(std::string_view bytes) {
    return ::send(Native(socket_), bytes.data(), static_cast<int>(bytes.size()), 0);
}

long Client::receiveSome(char* buffer, std::size_t size) {
    return ::recv(Native(socket_), buffer, static_cast<int>(size), 0);
}

void Client::hangUp() {
    ::shutdown(Native(socket_), SD_BOTH);
}

std::size_t Client::unread() const {
    char buffer[256];
    const int got = ReceiveArrived(Native(socket_), buffer, sizeof buffer, MSG_PEEK);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void Client::discardArrived() {
    char sink[4096];
    while (ReceiveArrived(Native(socket_), sink, sizeof sink, 0) > 0) {
    }
}

} // namespace quelvo::net::test
