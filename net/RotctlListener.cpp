#include "net/RotctlListener.h"

#include "net/Ipv4Address.h"
#include "net/NetLog.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelvo::net {

namespace {

// A client that does not read its replies is closed before they pile up beyond this.
constexpr std::size_t maxUnsentReplyBytes = 64 * 1024;
// Read at most this much at a time: while a command is out, the session keeps the lines of
// one read and the rest stays in the kernel.
constexpr std::size_t readChunkBytes = 4096;

std::string PeerText(const sockaddr_in& peer) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return text;
}

} // namespace

struct RotctlListener::Client {
    Client(std::uint64_t id_, int fd_, std::string peer_, RotatorPort& rotator,
           std::chrono::steady_clock::time_point now)
        : id(id_), fd(fd_), peer(std::move(peer_)), session(rotator, RotatorLimits{}),
          lastActivity(now) {}

    std::uint64_t id;
    int fd;
    std::string peer;
    RotctlSession session;
    std::chrono::steady_clock::time_point lastActivity;
    // Replies the kernel has not taken yet.
    std::string unsent;
    // Closed, and removed at the end of the thread's turn.
    bool dropped = false;
};

RotctlListener::RotctlListener(RotatorPort& rotator, HandOff handOff, CountChanged countChanged)
    : rotator_(rotator), handOff_(std::move(handOff)), countChanged_(std::move(countChanged)),
      clock_([] { return std::chrono::steady_clock::now(); }) {
    thread_ = std::thread([this] { run(); });
    ::pthread_setname_np(thread_.native_handle(), "rotctld");
}

RotctlListener::~RotctlListener() {
    post([this] {
        close();
        stopping_ = true;
    });
    thread_.join();
}

void RotctlListener::run() {
    auto nextIdleCheck = std::chrono::steady_clock::now() + idleCheckPeriod;
    std::vector<pollfd> polled;
    while (!stopping_) {
        polled.clear();
        polled.push_back({tasks_.wakeFd(), POLLIN, 0});
        polled.push_back({listenFd_, POLLIN, 0});
        for (const auto& client : clients_) {
            // A client with a command out is not read until its reply has come.
            const short reading = client->session.waiting() ? 0 : POLLIN;
            polled.push_back({client->fd,
                              static_cast<short>(reading | (client->unsent.empty() ? 0 : POLLOUT)),
                              0});
        }
        const auto untilIdleCheck = std::chrono::duration_cast<std::chrono::milliseconds>(
            nextIdleCheck - std::chrono::steady_clock::now());
        const int ready = ::poll(polled.data(), polled.size(),
                                 static_cast<int>(std::max<long>(untilIdleCheck.count(), 0)));
        if (ready < 0 && errno != EINTR) {
            log::Warning(netLog) << "rotctld server stopped: " << std::strerror(errno);
            break;
        }
        if (std::chrono::steady_clock::now() >= nextIdleCheck) {
            nextIdleCheck = std::chrono::steady_clock::now() + idleCheckPeriod;
            closeIdleClients();
            continue;
        }
        if (ready <= 0) {
            continue;
        }
        if (polled[0].revents != 0) {
            tasks_.runAll();
            // The tasks may have changed the sockets: poll them afresh.
            removeDropped();
            continue;
        }
        // Clients in the order polled; those accepted now come after them.
        const std::size_t polledClients = clients_.size();
        for (std::size_t i = 0; i < polledClients; ++i) {
            const short events = polled[i + 2].revents;
            Client& client = *clients_[i];
            if ((events & POLLOUT) != 0 && !client.dropped) {
                send(client);
            }
            if ((events & (POLLIN | POLLHUP | POLLERR)) != 0 && !client.dropped) {
                serve(client);
            }
        }
        if (polled[1].revents != 0) {
            accept();
        }
        removeDropped();
    }
    close();
}

std::uint16_t RotctlListener::listen(const NetworkSettings& settings) {
    close();
    const auto address = ParseIpv4Address(settings.address);
    if (!address) {
        errorText_ = "not an IPv4 address: " + settings.address;
        log::Warning(netLog) << "rotctld server not started: " << errorText_;
        return 0;
    }
    loopbackOnly_ = (*address >> 24) == 127;
    allow_ = settings.allow;
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(*address);
    bound.sin_port = htons(static_cast<std::uint16_t>(settings.port));
    socklen_t length = sizeof bound;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int one = 1;
    // A restart right after a close finds the port free.
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        errorText_ = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        log::Warning(netLog) << "rotctld server not started on " << settings.address << " "
                             << settings.port << ": " << errorText_;
        return 0;
    }
    listenFd_ = fd;
    errorText_.clear();
    log::Debug(netLog) << "listening on " << settings.address << " " << ntohs(bound.sin_port);
    return ntohs(bound.sin_port);
}

void RotctlListener::close() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
    for (auto& client : clients_) {
        if (!client->dropped) {
            drop(*client, nullptr);
        }
    }
    removeDropped();
}

bool RotctlListener::isAllowed(std::uint32_t peer) const {
    return std::any_of(allow_.begin(), allow_.end(), [peer](const std::string& entry) {
        const auto address = ParseIpv4Address(entry);
        return address && htonl(*address) == peer;
    });
}

RotctlListener::Client* RotctlListener::findClient(std::uint64_t id) const {
    const auto found = std::find_if(clients_.begin(), clients_.end(), [id](const auto& client) {
        return client->id == id && !client->dropped;
    });
    return found == clients_.end() ? nullptr : found->get();
}

void RotctlListener::accept() {
    for (;;) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        const std::string peerText = PeerText(peer);
        const char* refusal = nullptr;
        if (!loopbackOnly_ && !isAllowed(peer.sin_addr.s_addr)) {
            refusal = "not in the allow list";
        } else if (static_cast<int>(clients_.size()) >= maxClients) {
            refusal = "too many clients";
        }
        if (refusal != nullptr) {
            log::Warning(netLog) << "refused rotctl client " << peerText << ": " << refusal;
            ::close(fd);
            continue;
        }
        // Each reply is one small write that a client waits for.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        log::Debug(netLog) << "rotctl client " << peerText << " connected";
        clients_.push_back(
            std::make_unique<Client>(nextClientId_++, fd, peerText, rotator_, clock_()));
        countChanged_(static_cast<int>(clients_.size()));
    }
}

RotctlSession::CommandHandler RotctlListener::handOffFor(std::uint64_t id) const {
    return [this, id](const ParsedLine& command) {
        handOff_(id, command);
        return std::optional<std::string>();
    };
}

void RotctlListener::serve(Client& client) {
    // Not read while its command is out: only a hang-up or an error is told now.
    if (client.session.waiting()) {
        drop(client, "disconnected");
        return;
    }
    char chunk[readChunkBytes];
    const ssize_t got = ::recv(client.fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
        drop(client, "disconnected");
        return;
    }
    if (got < 0) {
        return;
    }
    client.lastActivity = clock_();
    client.session.feed(
        std::string_view(chunk, static_cast<std::size_t>(got)),
        [&client](const std::string& reply) { client.unsent += reply; }, handOffFor(client.id));
    send(client);
}

void RotctlListener::finish(std::uint64_t id, const std::string& reply) {
    if (Client* client = findClient(id)) {
        client->session.finish(
            reply, [client](const std::string& text) { client->unsent += text; }, handOffFor(id));
        send(*client);
    }
}

void RotctlListener::send(Client& client) {
    while (!client.unsent.empty()) {
        const ssize_t sent = ::send(client.fd, client.unsent.data(), client.unsent.size(),
                                    MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && errno != EAGAIN) {
            drop(client, "disconnected");
            return;
        }
        if (sent < 0) {
            break;
        }
        client.unsent.erase(0, static_cast<std::size_t>(sent));
    }
    if (client.unsent.size() > maxUnsentReplyBytes) {
        log::Warning(netLog) << "closed rotctl client " << client.peer
                             << ": it does not read its replies";
        drop(client, nullptr);
    } else if (client.session.wantsClose() && client.unsent.empty()) {
        drop(client, "quit");
    }
}

void RotctlListener::drop(Client& client, const char* why) {
    if (why != nullptr) {
        log::Debug(netLog) << "rotctl client " << client.peer << " " << why;
    }
    ::close(client.fd);
    client.dropped = true;
}

void RotctlListener::removeDropped() {
    const auto before = clients_.size();
    std::erase_if(clients_, [](const auto& client) { return client->dropped; });
    if (clients_.size() != before) {
        countChanged_(static_cast<int>(clients_.size()));
    }
}

void RotctlListener::closeIdleClients() {
    const auto now = clock_();
    for (auto& client : clients_) {
        if (!client->dropped && now - client->lastActivity >= idleLimit) {
            drop(*client, "idle, closed");
        }
    }
    removeDropped();
}

} // namespace quelvo::net
