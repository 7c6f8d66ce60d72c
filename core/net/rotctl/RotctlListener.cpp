#include "net/rotctl/RotctlListener.h"

#include "base/ThreadName.h"
#include "net/NetLog.h"
#include "net/socket/Ipv4Address.h"
#include "text/TextFormat.h"

#include <algorithm>

namespace quelvo::net {

namespace {

// A client that does not read its replies is closed before they pile up beyond this.
constexpr std::size_t maxUnsentReplyBytes = 64 * 1024;
// Read at most this much at a time: while a command is out, the session keeps the lines of
// one read and the rest stays in the kernel.
constexpr std::size_t readChunkBytes = 4096;

} // namespace

struct RotctlListener::Client {
    Client(std::uint64_t id_, SocketHandle socket_, std::string peer_, rotator::Rotator& rotator,
           std::chrono::steady_clock::time_point now)
        : id(id_), socket(socket_), peer(std::move(peer_)), session(rotator, rotator.limits()),
          lastActivity(now) {}

    std::uint64_t id;
    SocketHandle socket;
    std::string peer;
    RotctlSession session;
    std::chrono::steady_clock::time_point lastActivity;
    // Replies the kernel has not taken yet.
    std::string unsent;
    // Closed, and removed at the end of the thread's turn.
    bool dropped = false;
};

RotctlListener::RotctlListener(rotator::Rotator& rotator, HandOff handOff,
                               CountChanged countChanged)
    : rotator_(rotator), handOff_(std::move(handOff)), countChanged_(std::move(countChanged)),
      clock_([] { return std::chrono::steady_clock::now(); }) {
    thread_ = std::thread([this] { run(); });
    base::NameThread(thread_, "rotctld");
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
    std::vector<SocketPoller::Watch> watches;
    while (!stopping_) {
        watches.clear();
        for (const auto& client : clients_) {
            // A client with a command out is not read until its reply has come.
            watches.push_back(
                {client->socket, !client->session.waiting(), !client->unsent.empty()});
        }
        const bool listening = listener_ != invalidSocket;
        if (listening) {
            watches.push_back({listener_, true, false});
        }
        const auto untilIdleCheck = std::chrono::duration_cast<std::chrono::milliseconds>(
            nextIdleCheck - std::chrono::steady_clock::now());
        const auto outcome =
            poller_.wait(watches, std::max(untilIdleCheck, std::chrono::milliseconds(0)));
        if (outcome.failed) {
            base::log::Warning(netLog) << "rotctld server stopped: " << outcome.error;
            break;
        }
        const bool idleCheckDue = std::chrono::steady_clock::now() >= nextIdleCheck;
        if (idleCheckDue) {
            nextIdleCheck = std::chrono::steady_clock::now() + idleCheckPeriod;
            closeIdleClients();
        }
        // The wake-up is spent once told: its tasks run now, whatever else is due.
        if (outcome.woken) {
            tasks_.runAll();
            removeDropped();
        }
        // Clients may have gone meanwhile: what was found ready no longer lines up.
        if (idleCheckDue || outcome.woken) {
            continue;
        }
        // Clients in the order watched; those accepted now come after them.
        const std::size_t watchedClients = clients_.size();
        for (std::size_t i = 0; i < watchedClients; ++i) {
            Client& client = *clients_[i];
            if (watches[i].writable && !client.dropped) {
                send(client);
            }
            if (watches[i].readable && !client.dropped) {
                serve(client);
            }
        }
        if (listening && watches.back().readable) {
            accept();
        }
        removeDropped();
    }
    close();
}

std::uint16_t RotctlListener::listen(const NetworkSettings& settings) {
    close();
    const auto address = ParseIpv4(settings.address);
    if (!address) {
        errorText_ = text::FormatText(text::TextId::notAnIpv4Address, settings.address);
        base::log::Warning(netLog) << "rotctld server not started: " << errorText_;
        return 0;
    }
    loopbackOnly_ = IsLoopback(*address);
    allow_ = settings.allow;
    Listening listening = ListenTcp(*address, static_cast<std::uint16_t>(settings.port));
    if (listening.port == 0) {
        errorText_ = listening.error;
        base::log::Warning(netLog) << "rotctld server not started on " << settings.address << " "
                                   << settings.port << ": " << errorText_;
        return 0;
    }
    listener_ = listening.socket;
    errorText_.clear();
    base::log::Debug(netLog) << "listening on " << settings.address << " " << listening.port;
    return listening.port;
}

void RotctlListener::close() {
    if (listener_ != invalidSocket) {
        CloseSocket(listener_);
        listener_ = invalidSocket;
    }
    for (auto& client : clients_) {
        if (!client->dropped) {
            drop(*client, nullptr);
        }
    }
    removeDropped();
}

RotctlListener::Client* RotctlListener::findClient(std::uint64_t id) const {
    const auto found = std::find_if(clients_.begin(), clients_.end(), [id](const auto& client) {
        return client->id == id && !client->dropped;
    });
    return found == clients_.end() ? nullptr : found->get();
}

void RotctlListener::accept() {
    while (const auto accepted = AcceptTcp(listener_)) {
        const std::string peerText = Ipv4Text(accepted->peer);
        const char* refusal = nullptr;
        if (!loopbackOnly_ && !IsListedClient(allow_, accepted->peer)) {
            refusal = "not in the allow list";
        } else if (static_cast<int>(clients_.size()) >= maxClients) {
            refusal = "too many clients";
        }
        if (refusal != nullptr) {
            base::log::Warning(netLog) << "refused rotctl client " << peerText << ": " << refusal;
            CloseSocket(accepted->socket);
            continue;
        }
        // Each reply is one small write that a client waits for.
        SetNoDelay(accepted->socket);
        base::log::Debug(netLog) << "rotctl client " << peerText << " connected";
        clients_.push_back(std::make_unique<Client>(nextClientId_++, accepted->socket, peerText,
                                                    rotator_, clock_()));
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
    const TransferResult got = ReceiveSome(client.socket, chunk, sizeof chunk);
    if (got.status == Transfer::closed || got.status == Transfer::failed) {
        drop(client, "disconnected");
        return;
    }
    if (got.status == Transfer::wouldBlock) {
        return;
    }
    client.lastActivity = clock_();
    client.session.feed(
        std::string_view(chunk, got.bytes),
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
        const TransferResult sent = SendSome(client.socket, client.unsent);
        if (sent.status == Transfer::failed || sent.status == Transfer::closed) {
            drop(client, "disconnected");
            return;
        }
        if (sent.status == Transfer::wouldBlock) {
            break;
        }
        client.unsent.erase(0, sent.bytes);
    }
    if (client.unsent.size() > maxUnsentReplyBytes) {
        base::log::Warning(netLog)
            << "closed rotctl client " << client.peer << ": it does not read its replies";
        drop(client, nullptr);
    } else if (client.session.wantsClose() && client.unsent.empty()) {
        drop(client, "quit");
    }
}

void RotctlListener::drop(Client& client, const char* why) {
    if (why != nullptr) {
        base::log::Debug(netLog) << "rotctl client " << client.peer << " " << why;
    }
    CloseSocket(client.socket);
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
