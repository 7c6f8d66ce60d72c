#pragma once
// A logging program's end of the UDP listeners for tests and benchmarks: a socket on
// loopback that sends datagrams and waits, within a deadline, for those that come back.

#include "net/socket/SocketPoller.h"
#include "net/socket/Sockets.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::net::test {

class UdpPeer {
public:
    // On loopback at port (0: any free port); throws std::runtime_error when it cannot bind.
    explicit UdpPeer(std::uint16_t port = 0);
    ~UdpPeer();
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    std::uint16_t port() const { return port_; }
    bool sendTo(std::uint16_t port, std::string_view datagram);
    // The next datagram that arrives within the time; none when none does.
    std::optional<std::string> receive(std::chrono::milliseconds within);

private:
    SocketHandle socket_ = invalidSocket;
    std::uint16_t port_ = 0;
    SocketPoller poller_;
};

} // namespace quelvo::net::test
