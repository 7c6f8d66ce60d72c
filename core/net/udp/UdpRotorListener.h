#pragma once
// The UDP sockets of the logging programs' listeners ([N1MM] and [PstUdp]), served by a
// thread of their own: each datagram is rate-limited, admitted by the allow list, parsed on
// its own and either answered here (AZ?) or handed on as commands. The heading goes out to
// the contest logger from here too.
//
// Made and ended on the window's thread; the hand-off is called on the listener's thread, as
// rotator.bearing() is.

#include "net/NetworkSettings.h"
#include "net/RotorCommand.h"
#include "net/socket/Ipv4Address.h"
#include "net/socket/SocketPoller.h"
#include "net/socket/Sockets.h"
#include "net/udp/HeadingBroadcast.h"
#include "net/udp/TokenBucket.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::net {

class UdpRotorListener {
public:
    using HandOff = std::function<void(const std::vector<RotorCommand>& commands)>;
    // The time for the rate limit and the heading, called on the listener's thread.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Per listener: a burst of this many datagrams, then one for each period. A logging
    // program sends one per operator action; anything faster is a fault or a flood, and is
    // dropped before it is parsed.
    static constexpr int burstDatagrams = 10;
    static constexpr std::chrono::milliseconds datagramPeriod{50};
    // How often the bearing is looked at for the heading broadcast.
    static constexpr std::chrono::milliseconds headingCheckPeriod{200};

    // Opens the listeners settings enables, at once; the thread runs while one is open.
    // The heading is sent as settings.n1mm.rotor, or as defaultName when that is empty.
    // Throws std::system_error when the system has nothing left for the thread's wake-up.
    UdpRotorListener(rotator::Rotator& rotator, const NetworkSettings& settings,
                     const std::string& defaultName, HandOff handOff, Clock clock);
    // Closes the sockets and ends the thread.
    ~UdpRotorListener();
    UdpRotorListener(const UdpRotorListener&) = delete;
    UdpRotorListener& operator=(const UdpRotorListener&) = delete;

    // The ports bound; 0 for a listener off or not opened.
    std::uint16_t n1mmPort() const { return portOf(Protocol::n1mm); }
    std::uint16_t pstPort() const { return portOf(Protocol::pst); }
    // Why an enabled listener could not be opened; empty when all were.
    const std::string& errorText() const { return errorText_; }

private:
    enum class Protocol { n1mm, pst };
    struct Endpoint {
        Protocol protocol;
        SocketHandle socket;
        std::uint16_t port;
        bool loopbackOnly;
        TokenBucket bucket{burstDatagrams, datagramPeriod};
        // Datagrams dropped by the rate limit and not yet told, and when they last were.
        std::size_t dropped = 0;
        std::chrono::steady_clock::time_point dropsTold{};
    };

    void open(Protocol protocol, const UdpListenerSettings& settings);
    std::uint16_t portOf(Protocol protocol) const;
    void run();
    void receive(Endpoint& endpoint);
    void handle(Endpoint& endpoint, std::string_view datagram, std::uint32_t peer);
    void answerAzimuth(const Endpoint& endpoint, std::uint32_t peer);
    void broadcastHeading();

    rotator::Rotator& rotator_;
    HandOff handOff_;
    Clock clock_;
    std::vector<std::string> allow_;
    std::string rotorName_;
    std::optional<HeadingBroadcast> heading_;
    std::optional<Ipv4Endpoint> headingTo_;
    std::vector<Endpoint> endpoints_;
    std::string errorText_;
    SocketPoller poller_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace quelvo::net
