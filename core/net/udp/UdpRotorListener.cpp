#include "net/udp/UdpRotorListener.h"

#include "base/ThreadName.h"
#include "net/NetLog.h"
#include "net/udp/N1mmRotorMessage.h"
#include "net/udp/PstCommands.h"
#include "rotator/Rotator.h"
#include "text/TextFormat.h"

#include <algorithm>

namespace quelvo::net {

namespace {

// At most this many datagrams a wake-up, so a flood cannot hold the thread from its stop
// and its heading.
constexpr int datagramsPerWake = 64;
constexpr std::uint16_t lastPort = 65535;
// A flood is told at most this often, so the log does not flood with it.
constexpr std::chrono::seconds dropReportPeriod{1};

const char* ProtocolName(bool n1mm) {
    return n1mm ? "N1MM" : "PST";
}

} // namespace

UdpRotorListener::UdpRotorListener(rotator::Rotator& rotator, const NetworkSettings& settings,
                                   const std::string& defaultName, HandOff handOff, Clock clock)
    : rotator_(rotator), handOff_(std::move(handOff)), clock_(std::move(clock)),
      allow_(settings.allow), rotorName_(settings.n1mm.rotor) {
    endpoints_.reserve(2);
    open(Protocol::n1mm, settings.n1mm);
    open(Protocol::pst, settings.pstUdp);
    if (n1mmPort() != 0 && !settings.n1mm.heading.empty()) {
        headingTo_ = ParseIpv4Endpoint(settings.n1mm.heading);
        if (headingTo_) {
            heading_.emplace(rotorName_.empty() ? defaultName : rotorName_);
        } else {
            base::log::Warning(netLog)
                << "N1MM heading not sent: not an IPv4 host:port: " << settings.n1mm.heading;
        }
    }
    if (!endpoints_.empty()) {
        thread_ = std::thread([this] { run(); });
        base::NameThread(thread_, "udp rotor");
    }
}

UdpRotorListener::~UdpRotorListener() {
    if (thread_.joinable()) {
        stopping_ = true;
        poller_.wake();
        thread_.join();
    }
    for (const Endpoint& endpoint : endpoints_) {
        CloseSocket(endpoint.socket);
    }
}

void UdpRotorListener::open(Protocol protocol, const UdpListenerSettings& settings) {
    if (!settings.enabled) {
        return;
    }
    const char* name = ProtocolName(protocol == Protocol::n1mm);
    const auto address = ParseIpv4(settings.address);
    std::string error;
    if (!address) {
        error = text::FormatText(text::TextId::notAnIpv4Address, settings.address);
    } else {
        const Listening bound = BindSharedUdp(*address, static_cast<std::uint16_t>(settings.port));
        if (bound.port != 0) {
            endpoints_.push_back({protocol, bound.socket, bound.port, IsLoopback(*address)});
            base::log::Debug(netLog)
                << name << " listening on " << settings.address << " " << bound.port;
            return;
        }
        error = bound.error;
    }
    base::log::Warning(netLog) << name << " listener not started on " << settings.address << " "
                               << settings.port << ": " << error;
    errorText_ += (errorText_.empty() ? "" : "\n") + std::string(name) + ": " + error;
}

std::uint16_t UdpRotorListener::portOf(Protocol protocol) const {
    const auto found = std::ranges::find(endpoints_, protocol, &Endpoint::protocol);
    return found == endpoints_.end() ? 0 : found->port;
}

void UdpRotorListener::run() {
    std::vector<SocketPoller::Watch> watches;
    // No heading to send: only a datagram or the stop wakes the thread.
    const std::chrono::milliseconds timeout =
        heading_ ? headingCheckPeriod : std::chrono::milliseconds(-1);
    while (!stopping_) {
        if (heading_) {
            broadcastHeading();
        }
        watches.clear();
        for (const Endpoint& endpoint : endpoints_) {
            watches.push_back({endpoint.socket, true, false});
        }
        const auto outcome = poller_.wait(watches, timeout);
        if (outcome.failed) {
            base::log::Warning(netLog) << "UDP listeners stopped: " << outcome.error;
            break;
        }
        for (std::size_t i = 0; i < endpoints_.size() && !stopping_; ++i) {
            if (watches[i].readable) {
                receive(endpoints_[i]);
            }
        }
    }
}

void UdpRotorListener::receive(Endpoint& endpoint) {
    // One byte more than a datagram may have: a longer one shows as too long.
    char buffer[maxDatagramBytes + 1];
    for (int i = 0; i < datagramsPerWake; ++i) {
        const Datagram got = ReceiveDatagram(endpoint.socket, buffer, sizeof buffer);
        if (got.status != Transfer::done) {
            return;
        }
        handle(endpoint, std::string_view(buffer, got.bytes), got.peer);
    }
}

void UdpRotorListener::handle(Endpoint& endpoint, std::string_view datagram, std::uint32_t peer) {
    const bool n1mm = endpoint.protocol == Protocol::n1mm;
    const char* name = ProtocolName(n1mm);
    const auto now = clock_();
    const bool taken = endpoint.bucket.take(now);
    endpoint.dropped += taken ? 0 : 1;
    if (endpoint.dropped != 0 && now - endpoint.dropsTold >= dropReportPeriod) {
        base::log::Warning(netLog)
            << endpoint.dropped << " " << name << " datagrams dropped: more than " << burstDatagrams
            << " at once";
        endpoint.dropped = 0;
        endpoint.dropsTold = now;
    }
    if (!taken) {
        return;
    }
    const std::string peerText = Ipv4Text(peer);
    if (!endpoint.loopbackOnly && !IsListedClient(allow_, peer)) {
        base::log::Warning(netLog)
            << "refused " << name << " datagram from " << peerText << ": not in the allow list";
        return;
    }
    const ParsedDatagram parsed =
        n1mm ? ParseN1mmRotor(datagram, rotorName_) : ParsePstCommands(datagram);
    if (parsed.refused()) {
        base::log::Warning(netLog)
            << "refused " << name << " datagram from " << peerText << ": " << parsed.refusal;
        return;
    }
    if (parsed.commands.empty()) {
        base::log::Debug(netLog) << name << " datagram from " << peerText << " not for us";
        return;
    }
    base::log::Debug(netLog) << name << " datagram from " << peerText << ": "
                             << parsed.commands.size() << " commands";
    // The question comes alone; it is answered from here without the window.
    if (parsed.commands.front().verb == RotorVerb::reportAzimuth) {
        answerAzimuth(endpoint, peer);
        return;
    }
    handOff_(parsed.commands);
}

void UdpRotorListener::answerAzimuth(const Endpoint& endpoint, std::uint32_t peer) {
    if (endpoint.port == lastPort ||
        !SendDatagram(endpoint.socket, PstAzimuthReply(rotator_.bearing()), peer,
                      static_cast<std::uint16_t>(endpoint.port + 1))) {
        base::log::Warning(netLog) << "PST azimuth not answered to " << Ipv4Text(peer);
    }
}

void UdpRotorListener::broadcastHeading() {
    const auto text = heading_->due(rotator_.bearing(), clock_());
    if (!text) {
        return;
    }
    const auto n1mm = std::ranges::find(endpoints_, Protocol::n1mm, &Endpoint::protocol);
    if (!SendDatagram(n1mm->socket, *text, headingTo_->address, headingTo_->port)) {
        base::log::Debug(netLog) << "N1MM heading not sent to " << Ipv4Text(headingTo_->address);
    }
}

} // namespace quelvo::net
