#pragma once
// TCP and UDP sockets over IPv4, all non-blocking: what the network servers need of the
// system's sockets. Addresses are in host order (127.0.0.1 is 0x7f000001). SocketsPosix.cpp and
// SocketsWin32.cpp implement it; the build picks one.
//
// Any thread; a socket is used by one thread at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::net {

// A descriptor on POSIX, a SOCKET on Windows.
using SocketHandle = std::uintptr_t;
inline constexpr SocketHandle invalidSocket = ~SocketHandle{0};

struct Listening {
    SocketHandle socket = invalidSocket;
    // The port bound; 0 when listening failed, with the system's reason in error.
    std::uint16_t port = 0;
    std::string error;
};

// Listens on address:port (port 0: any free port). A port closed a moment ago binds again.
Listening ListenTcp(std::uint32_t address, std::uint16_t port);

struct Accepted {
    SocketHandle socket;
    std::uint32_t peer;
};

// The next waiting connection, non-blocking; none when nobody waits.
std::optional<Accepted> AcceptTcp(SocketHandle listener);

// Sends each write at once instead of gathering small ones.
void SetNoDelay(SocketHandle socket);

void CloseSocket(SocketHandle socket);

enum class Transfer { done, wouldBlock, closed, failed };

struct TransferResult {
    Transfer status;
    // Bytes moved when done.
    std::size_t bytes = 0;
};

// At most size bytes; closed when the peer has ended the stream.
TransferResult ReceiveSome(SocketHandle socket, char* buffer, std::size_t size);
// As many bytes as the system takes now; never raises a signal on a connection gone.
TransferResult SendSome(SocketHandle socket, std::string_view bytes);

// A UDP socket bound to address:port (port 0: any free port) that other programs may bind as
// well, as the logging programs expect of each other. listen() is not called: port and error
// as for ListenTcp.
Listening BindSharedUdp(std::uint32_t address, std::uint16_t port);

struct Datagram {
    Transfer status;
    // Bytes received when done; a datagram longer than the buffer fills it.
    std::size_t bytes = 0;
    std::uint32_t peer = 0;
    std::uint16_t peerPort = 0;
};

// The next waiting datagram, non-blocking.
Datagram ReceiveDatagram(SocketHandle socket, char* buffer, std::size_t size);
// False when the system did not take it.
bool SendDatagram(SocketHandle socket, std::string_view bytes, std::uint32_t address,
                  std::uint16_t port);

using Ipv6Bytes = std::array<std::uint8_t, 16>;
// An IPv6 address in any of the forms the system reads; its bytes in network order.
std::optional<Ipv6Bytes> ParseIpv6(const std::string& text);

} // namespace quelvo::net
