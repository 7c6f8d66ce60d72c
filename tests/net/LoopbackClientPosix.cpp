#include "tests/net/LoopbackClient.h"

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

bool Client::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(Fd(socket_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string Client::readLines(int lines) {
    std::string text;
    while (lines > 0) {
        char c = 0;
        if (::recv(Fd(socket_), &c, 1, 0) != 1) {
            break;
        }
        text.push_back(c);
        lines -= c == '\n' ? 1 : 0;
    }
    return text;
}

std::string Client::readToEnd() {
    std::string text;
    char chunk[256];
    ssize_t got = 0;
    while ((got = ::recv(Fd(socket_), chunk, sizeof chunk, 0)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

bool Client::closedByServer() {
    char c = 0;
    return ::recv(Fd(socket_), &c, 1, 0) == 0;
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
