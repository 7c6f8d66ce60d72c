#include "net/RotctlServer.h"

#include "net/NetLog.h"
#include "net/RotatorPort.h"
#include "net/RotctlSession.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace quelvo::net {

namespace {

// A client that does not read its replies is closed before they pile up beyond this.
constexpr qint64 maxUnsentReplyBytes = 64 * 1024;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

struct RotctlServer::Client {
    Client(QTcpSocket* socket_, RotatorPort& rotator, std::chrono::steady_clock::time_point now)
        : socket(socket_), session(rotator, RotatorLimits{}), lastActivity(now) {}

    QPointer<QTcpSocket> socket;
    RotctlSession session;
    std::chrono::steady_clock::time_point lastActivity;
    // Set while its commands run: a modal message box may let it disconnect meanwhile.
    bool busy = false;
    bool gone = false;
};

RotctlServer::RotctlServer(RotatorPort& rotator, QObject* parent)
    : QObject(parent), rotator_(rotator), server_(new QTcpServer(this)),
      idleTimer_(new QTimer(this)), clock_([] { return std::chrono::steady_clock::now(); }) {
    connect(server_, &QTcpServer::newConnection, this, &RotctlServer::onNewConnection);
    connect(idleTimer_, &QTimer::timeout, this, &RotctlServer::closeIdleClients);
}

RotctlServer::~RotctlServer() {
    close();
}

bool RotctlServer::listen(const NetworkSettings& settings) {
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

void RotctlServer::close() {
    idleTimer_->stop();
    server_->close();
    const bool hadClients = !clients_.empty();
    std::vector<std::unique_ptr<Client>> clients;
    clients.swap(clients_);
    for (auto& client : clients) {
        if (client->socket) {
            client->socket->disconnect(this);
            client->socket->abort();
            client->socket->deleteLater();
        }
    }
    if (hadClients) {
        emit clientCountChanged(0);
    }
}

bool RotctlServer::isListening() const {
    return server_->isListening();
}

quint16 RotctlServer::serverPort() const {
    return server_->serverPort();
}

int RotctlServer::clientCount() const {
    return static_cast<int>(clients_.size());
}

bool RotctlServer::isAllowed(const QString& peer) const {
    const QHostAddress peerAddress(peer);
    return std::any_of(allow_.begin(), allow_.end(), [&](const std::string& entry) {
        return QHostAddress(FromStd(entry)).isEqual(peerAddress, QHostAddress::TolerantConversion);
    });
}

void RotctlServer::onNewConnection() {
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        const QString peer = socket->peerAddress().toString();
        const char* refusal = nullptr;
        if (!loopbackOnly_ && !isAllowed(peer)) {
            refusal = "not in the allow list";
        } else if (clientCount() >= maxClients) {
            refusal = "too many clients";
        }
        if (refusal != nullptr) {
            qCWarning(netLog) << "refused rotctl client" << peer << ":" << refusal;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        qCDebug(netLog) << "rotctl client" << peer << "connected";
        auto client = std::make_unique<Client>(socket, rotator_, clock_());
        Client* raw = client.get();
        clients_.push_back(std::move(client));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { onReadyRead(*raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { removeClient(socket); });
        emit clientCountChanged(clientCount());
    }
}

void RotctlServer::onReadyRead(Client& client) {
    QTcpSocket* socket = client.socket;
    if (socket == nullptr) {
        return;
    }
    const QByteArray bytes = socket->readAll();
    client.lastActivity = clock_();
    client.busy = true;
    client.session.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        [&](const std::string& reply) {
                            if (client.gone || client.socket == nullptr) {
                                return;
                            }
                            // One reply, one write.
                            client.socket->write(reply.data(), static_cast<qint64>(reply.size()));
                        });
    client.busy = false;
    if (client.gone) {
        removeClient(socket);
        return;
    }
    if (client.session.wantsClose()) {
        socket->disconnectFromHost();
    } else if (socket->bytesToWrite() > maxUnsentReplyBytes) {
        qCWarning(netLog) << "closed rotctl client" << socket->peerAddress().toString()
                          << ": it does not read its replies";
        socket->abort();
    }
}

void RotctlServer::removeClient(QTcpSocket* socket) {
    const auto found = std::find_if(clients_.begin(), clients_.end(), [socket](const auto& client) {
        return client->socket == socket;
    });
    if (found == clients_.end()) {
        return;
    }
    if ((*found)->busy) {
        (*found)->gone = true;
        return;
    }
    qCDebug(netLog) << "rotctl client disconnected";
    clients_.erase(found);
    if (socket != nullptr) {
        socket->disconnect(this);
        socket->deleteLater();
    }
    emit clientCountChanged(clientCount());
}

void RotctlServer::closeIdleClients() {
    const auto now = clock_();
    std::vector<QPointer<QTcpSocket>> idle;
    for (const auto& client : clients_) {
        if (now - client->lastActivity >= idleLimit && client->socket) {
            idle.push_back(client->socket);
        }
    }
    for (const auto& socket : idle) {
        if (socket) {
            qCDebug(netLog) << "closed idle rotctl client" << socket->peerAddress().toString();
            socket->abort();
            removeClient(socket);
        }
    }
}

} // namespace quelvo::net
