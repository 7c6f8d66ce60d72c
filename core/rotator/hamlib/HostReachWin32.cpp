#include "base/WideText.h"
#include "rotator/hamlib/HostReach.h"

#include <algorithm>
#include <memory>
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <ws2tcpip.h>

namespace quelvo::rotator {

namespace {

using Clock = std::chrono::steady_clock;

// Winsock counts its starts: each attempt starts it for itself and cleans up after.
class WinsockInUse {
public:
    WinsockInUse() {
        WSADATA data{};
        started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockInUse() {
        if (started_) {
            ::WSACleanup();
        }
    }
    WinsockInUse(const WinsockInUse&) = delete;
    WinsockInUse& operator=(const WinsockInUse&) = delete;

    bool started() const { return started_; }

private:
    bool started_ = false;
};

Reach ConnectError(int error) {
    return error == WSAECONNREFUSED ? Reach::refused : Reach::failed;
}

Reach TryAddress(const ADDRINFOW& address, Clock::time_point deadline) {
    const SOCKET socket = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (socket == INVALID_SOCKET) {
        return Reach::failed;
    }
    const std::unique_ptr<const SOCKET, void (*)(const SOCKET*)> closer(
        &socket, [](const SOCKET* handle) { ::closesocket(*handle); });
    u_long nonBlocking = 1;
    if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0) {
        return Reach::failed;
    }
    if (::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) {
        return Reach::connected;
    }
    if (const int error = ::WSAGetLastError(); error != WSAEWOULDBLOCK) {
        return ConnectError(error);
    }
    // select, not WSAPoll: WSAPoll does not tell a refused connection on every Windows.
    const auto left =
        std::max(std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()),
                 std::chrono::microseconds::zero());
    constexpr long long perSecond = 1000000;
    timeval wait{static_cast<long>(left.count() / perSecond),
                 static_cast<long>(left.count() % perSecond)};
    fd_set writable;
    fd_set refused;
    FD_ZERO(&writable);
    FD_ZERO(&refused);
    FD_SET(socket, &writable);
    FD_SET(socket, &refused);
    const int ready = ::select(0, nullptr, &writable, &refused, &wait);
    if (ready <= 0) {
        return ready == 0 ? Reach::silent : Reach::failed;
    }
    if (FD_ISSET(socket, &writable)) {
        return Reach::connected;
    }
    int error = 0;
    int length = sizeof error;
    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length);
    return ConnectError(error);
}

} // namespace

Reach TryToReach(const HostAndPort& place, std::chrono::milliseconds wait) {
    const WinsockInUse winsock;
    if (!winsock.started()) {
        return Reach::failed;
    }
    // The wide-character resolver, so that a host name is read as the UTF-8 it is.
    ADDRINFOW hints{};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    ADDRINFOW* found = nullptr;
    if (::GetAddrInfoW(base::WideFromUtf8(place.host).c_str(),
                       base::WideFromUtf8(place.port).c_str(), &hints, &found) != 0) {
        return Reach::unknownHost;
    }
    const std::unique_ptr<ADDRINFOW, void(WSAAPI*)(ADDRINFOW*)> addresses(found, ::FreeAddrInfoW);
    const auto deadline = Clock::now() + wait;
    Reach outcome = Reach::failed;
    for (const ADDRINFOW* address = found; address != nullptr && outcome != Reach::connected;
         address = address->ai_next) {
        outcome = std::min(outcome, TryAddress(*address, deadline));
    }
    return outcome;
}

} // namespace quelvo::rotator
