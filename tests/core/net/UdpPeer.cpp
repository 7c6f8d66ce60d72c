#include "tests/core/net/UdpPeer.h"

#include "net/RotorCommand.h"

#include <stdexcept>
#include <vector>

namespace quelvo::net::test {

namespace {

constexpr std::uint32_t loopback = 0x7f000001;

} // namespace

UdpPeer::UdpPeer(std::uint16_t port) {
    const Listening bound = BindSharedUdp(loopback, port);
    if (bound.port == 0) {
        throw std::runtime_error("UDP peer not bound: " + bound.error);
    }
    socket_ = bound.socket;
    port_ = bound.port;
}

UdpPeer::~UdpPeer() {
    CloseSocket(socket_);
}

bool UdpPeer::sendTo(std::uint16_t port, std::string_view datagram) {
    return SendDatagram(socket_, datagram, loopback, port);
}

std::optional<std::string> UdpPeer::receive(std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    std::vector<SocketPoller::Watch> watches;
    for (;;) {
        char buffer[maxDatagramBytes + 1];
        const Datagram got = ReceiveDatagram(socket_, buffer, sizeof buffer);
        if (got.status == Transfer::done) {
            return std::string(buffer, got.bytes);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0)) {
            return std::nullopt;
        }
        watches = {{socket_, true, false}};
        poller_.wait(watches, left);
    }
}

} // namespace quelvo::net::test
