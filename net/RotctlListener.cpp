#include "net/RotctlListener.h"

#include "net/NetLog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace quelvo::net {

namespace {

// A client that does not read its replies is closed before they pile up beyond this.
constexpr qint64 maxUnsentReplyBytes = 64 * 1024;
// Read at most this much at a time: while a command is out, the session keeps the lines of
// one read, and the socket keeps no more than its read buffer.
constexpr qint64 readChunkBytes = 4096;
constexpr qint64 socketReadBufferBytes = 4 * readChunkBytes;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

struct RotctlListener::Client {
    Client(std::uint64_t id_, QTcpSocket* socket_, RotatorPort& rotator,
           std::chrono::steady_clock::time_point now)
        : id(id_), socket(socket_), session(rotator, RotatorLimits{}), lastActivity(now) {}

    std::uint64_t id;
    QTcpSocket* socket;
    RotctlSession session;
    std::chrono::steady_clock::time_point lastActivity;
};

RotctlListener::RotctlListener(RotatorPort& rotator, HandOff handOff, CountChanged countChanged)
    : rotator_(rotator), handOff_(std::move(handOff)), countChanged_(std::move(countChanged)),
      server_(new QTcpServer(this)), idleTimer_(new QTimer(this)),
      clock_([] { return std::chrono::steady_clock::now(); }) {
    connect(server_, &QTcpServer::newConnection, this, &RotctlListener::onNewConnection);
    connect(idleTimer_, &QTimer::timeout, this, &RotctlListener::closeIdleClients);
}

RotctlListener::~RotctlListener() {
    close();
}

void RotctlListener::post(TaskQueue::Task task) {
    if (tasks_.push(std::move(task))) {
        QMetaObject::invokeMethod(this, "runTasks", Qt::QueuedConnection);
    }
}

void RotctlListener::runTasks() {
    tasks_.runAll();
}

bool RotctlListener::listen(const NetworkSettings& settings) {
    close();
    QHostAddress address;
    if (!address.setAddress(FromStd(settings.address)) ||
        address.protocol() != QAbstractSocket::IPv4Protocol) {
        errorText_ = "not an IPv4 address: " + settings.address;
        qCWarning(netLog) << "rotctld server not started:" << FromStd(errorText_);
        return false;
    }
    loopbackOnly_ = address.isLoopback();
    allow_ = settings.allow;
    server_->setMaxPendingConnections(maxClients);
    if (!server_->listen(address, static_cast<quint16>(settings.port))) {
        errorText_ = server_->errorString().toStdString();
        qCWarning(netLog) << "rotctld server not started on" << address.toString() << settings.port
                          << ":" << server_->errorString();
        return false;
    }
    errorText_.clear();
    idleTimer_->start(idleCheckPeriod);
    qCDebug(netLog) << "listening on" << address.toString() << server_->serverPort();
    return true;
}

void RotctlListener::close() {
    idleTimer_->stop();
    server_->close();
    const bool hadClients = !clients_.empty();
    std::vector<std::unique_ptr<Client>> clients;
    clients.swap(clients_);
    for (auto& client : clients) {
        client->socket->disconnect(this);
        client->socket->abort();
        client->socket->deleteLater();
    }
    if (hadClients) {
        countChanged();
    }
}

quint16 RotctlListener::serverPort() const {
    return server_->serverPort();
}

bool RotctlListener::isAllowed(const QString& peer) const {
    const QHostAddress peerAddress(peer);
    return std::any_of(allow_.begin(), allow_.end(), [&](const std::string& entry) {
        return QHostAddress(FromStd(entry)).isEqual(peerAddress, QHostAddress::TolerantConversion);
    });
}

RotctlListener::Client* RotctlListener::findClient(std::uint64_t id) const {
    const auto found = std::find_if(clients_.begin(), clients_.end(),
                                    [id](const auto& client) { return client->id == id; });
    return found == clients_.end() ? nullptr : found->get();
}

void RotctlListener::countChanged() const {
    countChanged_(static_cast<int>(clients_.size()));
}

void RotctlListener::onNewConnection() {
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        const QString peer = socket->peerAddress().toString();
        const char* refusal = nullptr;
        if (!loopbackOnly_ && !isAllowed(peer)) {
            refusal = "not in the allow list";
        } else if (static_cast<int>(clients_.size()) >= maxClients) {
            refusal = "too many clients";
        }
        if (refusal != nullptr) {
            qCWarning(netLog) << "refused rotctl client" << peer << ":" << refusal;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        qCDebug(netLog) << "rotctl client" << peer << "connected";
        socket->setReadBufferSize(socketReadBufferBytes);
        clients_.push_back(std::make_unique<Client>(nextClientId_++, socket, rotator_, clock_()));
        const std::uint64_t id = clients_.back()->id;
        connect(socket, &QTcpSocket::readyRead, this, [this, id] {
            if (Client* client = findClient(id)) {
                serve(*client);
            }
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { removeClient(socket); });
        countChanged();
    }
}

RotctlSession::ReplyHandler RotctlListener::replyTo(QTcpSocket* socket) {
    return [socket](const std::string& text) {
        // One reply, one write.
        socket->write(text.data(), static_cast<qint64>(text.size()));
    };
}

RotctlSession::CommandHandler RotctlListener::handOffFor(std::uint64_t id) const {
    return [this, id](const ParsedLine& command) {
        handOff_(id, command);
        return std::optional<std::string>();
    };
}

void RotctlListener::serve(Client& client) {
    QTcpSocket* socket = client.socket;
    const std::uint64_t id = client.id;
    const auto reply = replyTo(socket);
    const auto handOff = handOffFor(id);
    while (!client.session.waiting() && !client.session.wantsClose() &&
           socket->bytesAvailable() > 0) {
        char chunk[readChunkBytes];
        const qint64 got = socket->read(chunk, readChunkBytes);
        if (got <= 0) {
            break;
        }
        client.lastActivity = clock_();
        client.session.feed(std::string_view(chunk, static_cast<std::size_t>(got)), reply, handOff);
        if (socket->bytesToWrite() > maxUnsentReplyBytes) {
            qCWarning(netLog) << "closed rotctl client" << socket->peerAddress().toString()
                              << ": it does not read its replies";
            // Emits disconnected, which removes the client.
            socket->abort();
            return;
        }
    }
    // Out now rather than on the next turn of the event loop. A failed write aborts the
    // socket, which removes the client.
    socket->flush();
    if (findClient(id) != nullptr && client.session.wantsClose()) {
        socket->disconnectFromHost();
    }
}

void RotctlListener::finish(std::uint64_t id, const std::string& text) {
    Client* client = findClient(id);
    if (client == nullptr) {
        return;
    }
    client->session.finish(text, replyTo(client->socket), handOffFor(id));
    // What came meanwhile waits in the socket: readyRead will not say it again.
    serve(*client);
}

void RotctlListener::removeClient(QTcpSocket* socket) {
    const auto found = std::find_if(clients_.begin(), clients_.end(), [socket](const auto& client) {
        return client->socket == socket;
    });
    if (found == clients_.end()) {
        return;
    }
    qCDebug(netLog) << "rotctl client disconnected";
    clients_.erase(found);
    socket->disconnect(this);
    socket->deleteLater();
    countChanged();
}

void RotctlListener::closeIdleClients() {
    const auto now = clock_();
    std::vector<QTcpSocket*> idle;
    for (const auto& client : clients_) {
        if (now - client->lastActivity >= idleLimit) {
            idle.push_back(client->socket);
        }
    }
    for (QTcpSocket* socket : idle) {
        qCDebug(netLog) << "closed idle rotctl client" << socket->peerAddress().toString();
        socket->abort();
        removeClient(socket);
    }
}

} // namespace quelvo::net
