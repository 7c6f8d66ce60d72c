#include "net/socket/Sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelvo::net {

namespace {

int Fd(SocketHandle socket) {
    return static_cast<int>(socket);
}

SocketHandle Handle(int fd) {
    return fd < 0 ? invalidSocket : static_cast<SocketHandle>(fd);
}

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_addr.s_addr = htonl(address);
    socketAddress.sin_port = htons(port);
    return socketAddress;
}

// The system's reason for the last failure; the socket, when made, is closed.
Listening Failed(int fd) {
    Listening failed{invalidSocket, 0, std::strerror(errno)};
    if (fd >= 0) {
        ::close(fd);
    }
    return failed;
}

} // namespace

Listening ListenTcp(std::uint32_t address, std::uint16_t port) {
    sockaddr_in bound = SocketAddress(address, port);
    socklen_t length = sizeof bound;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int one = 1;
    // A restart right after a close finds the port free.
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return Failed(fd);
    }
    return Listening{Handle(fd), ntohs(bound.sin_port), {}};
}

std::optional<Accepted> AcceptTcp(SocketHandle listener) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd = ::accept4(Fd(listener), reinterpret_cast<sockaddr*>(&peer), &length,
                             SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    return Accepted{Handle(fd), ntohl(peer.sin_addr.s_addr)};
}

void SetNoDelay(SocketHandle socket) {
    const int one = 1;
    ::setsockopt(Fd(socket), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void CloseSocket(SocketHandle socket) {
    ::close(Fd(socket));
}

TransferResult ReceiveSome(SocketHandle socket, char* buffer, std::size_t size) {
    const ssize_t got = ::recv(Fd(socket), buffer, size, MSG_DONTWAIT);
    if (got > 0) {
        return {Transfer::done, static_cast<std::size_t>(got)};
    }
    if (got == 0) {
        return {Transfer::closed};
    }
    return {errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Transfer::wouldBlock
                                                                      : Transfer::failed};
}

TransferResult SendSome(SocketHandle socket, std::string_view bytes) {
    for (;;) {
        const ssize_t sent =
            ::send(Fd(socket), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            return {Transfer::done, static_cast<std::size_t>(sent)};
        }
        if (errno != EINTR) {
            return {errno == EAGAIN || errno == EWOULDBLOCK ? Transfer::wouldBlock
                                                            : Transfer::failed};
        }
    }
}

Listening BindSharedUdp(std::uint32_t address, std::uint16_t port) {
    sockaddr_in bound = SocketAddress(address, port);
    socklen_t length = sizeof bound;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int one = 1;
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return Failed(fd);
    }
    return Listening{Handle(fd), ntohs(bound.sin_port), {}};
}

Datagram ReceiveDatagram(SocketHandle socket, char* buffer, std::size_t size) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const ssize_t got = ::recvfrom(Fd(socket), buffer, size, MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&peer), &length);
    if (got >= 0) {
        return {Transfer::done, static_cast<std::size_t>(got), ntohl(peer.sin_addr.s_addr),
                ntohs(peer.sin_port)};
    }
    return {errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Transfer::wouldBlock
                                                                      : Transfer::failed};
}

bool SendDatagram(SocketHandle socket, std::string_view bytes, std::uint32_t address,
                  std::uint16_t port) {
    const sockaddr_in to = SocketAddress(address, port);
    const ssize_t sent =
        ::sendto(Fd(socket), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<ssize_t>(bytes.size());
}

std::optional<Ipv6Bytes> ParseIpv6(const std::string& text) {
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) != 1) {
        return std::nullopt;
    }
    Ipv6Bytes bytes{};
    std::memcpy(bytes.data(), &v6, bytes.size());
    return bytes;
}

} // namespace quelvo::net
