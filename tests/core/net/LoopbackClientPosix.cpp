#include "tests/core/net/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace quelvo::net::test {

namespace {

int Fd(std::uintptr_t socket) {
    return static_cast<int>(socket);
}

} // namespace

Client::Client(int port) : socket_(static_cast<std::uintptr_t>(::socket(AF_INET, SOCK_STREAM, 0))) {
    timeval timeout{static_cast<time_t>(deadline.count()), 0};
    ::setsockopt(Fd(socket_), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ =
        ::connect(Fd(socket_), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

Client::~Client() {
    ::close(Fd(socket_));
}

long Client::sendSome(std::string_view bytes) {
    return ::send(Fd(socket_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

long Client::receiveSome(char* buffer, std::size_t size) {
    return ::recv(Fd(socket_), buffer, size, 0);
}

void Client::hangUp() {
    ::shutdown(Fd(socket_), SHUT_RDWR);
}

std::size_t Client::unread() const {
    char buffer[256];
    const ssize_t got = ::recv(Fd(socket_), buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void Client::discardArrived() {
    char sink[4096];
    while (::recv(Fd(socket_), sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}

} // namespace quelvo::net::test
