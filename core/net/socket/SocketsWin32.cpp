#include "net/socket/Sockets.h"
#include "net/socket/WinsockStartup.h"

#include <cstring>
#include <mswsock.h>
#include <winsock2.h>
#include <ws2tcpip.h>

namespace quelvo::net {

namespace {

SOCKET Native(SocketHandle socket) {
    return static_cast<SOCKET>(socket);
}

bool MakeNonBlocking(SOCKET socket) {
    u_long on = 1;
    return ::ioctlsocket(socket, FIONBIO, &on) == 0;
}

sockaddr_in SocketAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_addr.s_addr = htonl(address);
    socketAddress.sin_port = htons(port);
    return socketAddress;
}

// The system's reason for the last failure; the socket, when made, is closed.
Listening Failed(SOCKET socket) {
    Listening failed{invalidSocket, 0, WinsockErrorText(::WSAGetLastError())};
    if (socket != INVALID_SOCKET) {
        ::closesocket(socket);
    }
    return failed;
}

Transfer FailureKind() {
    const int error = ::WSAGetLastError();
    return error == WSAEWOULDBLOCK || error == WSAEINTR ? Transfer::wouldBlock : Transfer::failed;
}

} // namespace

Listening ListenTcp(std::uint32_t address, std::uint16_t port) {
    if (const int error = StartWinsock(); error != 0) {
        return Listening{invalidSocket, 0, WinsockErrorText(error)};
    }
    sockaddr_in bound = SocketAddress(address, port);
    int length = sizeof bound;
    const SOCKET socket = ::WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    const BOOL on = TRUE;
    // Here a closed port binds again by itself; SO_REUSEADDR would let another program take
    // the port while we listen, so it is refused to all others instead.
    if (socket == INVALID_SOCKET ||
        ::setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on),
                     sizeof on) != 0 ||
        !MakeNonBlocking(socket) ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        ::listen(socket, SOMAXCONN) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return Failed(socket);
    }
    return Listening{static_cast<SocketHandle>(socket), ntohs(bound.sin_port), {}};
}

std::optional<Accepted> AcceptTcp(SocketHandle listener) {
    sockaddr_in peer{};
    int length = sizeof peer;
    const SOCKET socket = ::accept(Native(listener), reinterpret_cast<sockaddr*>(&peer), &length);
    if (socket == INVALID_SOCKET) {
        return std::nullopt;
    }
    MakeNonBlocking(socket);
    return Accepted{static_cast<SocketHandle>(socket), ntohl(peer.sin_addr.s_addr)};
}

void SetNoDelay(SocketHandle socket) {
    const BOOL on = TRUE;
    ::setsockopt(Native(socket), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                 sizeof on);
}

void CloseSocket(SocketHandle socket) {
    ::closesocket(Native(socket));
}

TransferResult ReceiveSome(SocketHandle socket, char* buffer, std::size_t size) {
    const int got = ::recv(Native(socket), buffer, static_cast<int>(size), 0);
    if (got > 0) {
        return {Transfer::done, static_cast<std::size_t>(got)};
    }
    if (got == 0) {
        return {Transfer::closed};
    }
    return {FailureKind()};
}

TransferResult SendSome(SocketHandle socket, std::string_view bytes) {
    const int sent = ::send(Native(socket), bytes.data(), static_cast<int>(bytes.size()), 0);
    if (sent >= 0) {
        return {Transfer::done, static_cast<std::size_t>(sent)};
    }
    return {FailureKind()};
}

Listening BindSharedUdp(std::uint32_t address, std::uint16_t port) {
    if (const int error = StartWinsock(); error != 0) {
        return Listening{invalidSocket, 0, WinsockErrorText(error)};
    }
    sockaddr_in bound = SocketAddress(address, port);
    int length = sizeof bound;
    const SOCKET socket = ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0,
                                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    const BOOL on = TRUE;
    if (socket != INVALID_SOCKET) {
        // A datagram sent to a port nobody listens on would otherwise fail the next receive;
        // where the system cannot be told, such a receive is only skipped.
        BOOL reportReset = FALSE;
        DWORD returned = 0;
        ::WSAIoctl(socket, SIO_UDP_CONNRESET, &reportReset, sizeof reportReset, nullptr, 0,
                   &returned, nullptr, nullptr);
    }
    if (socket == INVALID_SOCKET ||
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on),
                     sizeof on) != 0 ||
        !MakeNonBlocking(socket) ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return Failed(socket);
    }
    return Listening{static_cast<SocketHandle>(socket), ntohs(bound.sin_port), {}};
}

Datagram ReceiveDatagram(SocketHandle socket, char* buffer, std::size_t size) {
    sockaddr_in peer{};
    int length = sizeof peer;
    const int got = ::recvfrom(Native(socket), buffer, static_cast<int>(size), 0,
                               reinterpret_cast<sockaddr*>(&peer), &length);
    // Too long for the buffer: Winsock fills it and says so; the caller sees it full.
    if (got >= 0 || ::WSAGetLastError() == WSAEMSGSIZE) {
        return {Transfer::done, got >= 0 ? static_cast<std::size_t>(got) : size,
                ntohl(peer.sin_addr.s_addr), ntohs(peer.sin_port)};
    }
    return {FailureKind()};
}

bool SendDatagram(SocketHandle socket, std::string_view bytes, std::uint32_t address,
                  std::uint16_t port) {
    const sockaddr_in to = SocketAddress(address, port);
    const int sent = ::sendto(Native(socket), bytes.data(), static_cast<int>(bytes.size()), 0,
                              reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<int>(bytes.size());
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
