#pragma once
// The rotctld server's sockets, on the server's own thread: the listener, the clients and
// their sessions. Positions, info and state are answered here; a command that turns or
// stops is handed off (to the window's thread) and its client waits for finish().
// Every member but post() runs on this object's thread.

#include "net/NetworkSettings.h"
#include "net/RotctlProtocol.h"
#include "net/RotctlSession.h"
#include "net/TaskQueue.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace quelvo::net {

class RotatorPort;

class RotctlListener final : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using HandOff = std::function<void(std::uint64_t client, const ParsedLine& command)>;
    using CountChanged = std::function<void(int count)>;

    static constexpr int maxClients = 8;
    static constexpr std::chrono::minutes idleLimit{10};
    // How often idle clients are looked for.
    static constexpr std::chrono::seconds idleCheckPeriod{15};

    RotctlListener(RotatorPort& rotator, HandOff handOff, CountChanged countChanged);
    ~RotctlListener() override;

    // From any thread: runs task on this object's thread.
    void post(TaskQueue::Task task);

    bool listen(const NetworkSettings& settings);
    void close();
    quint16 serverPort() const;
    std::string errorText() const { return errorText_; }
    // The reply of a handed-off command; dropped when its client has gone.
    void finish(std::uint64_t client, const std::string& reply);
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void closeIdleClients();

private:
    struct Client;

    Q_INVOKABLE void runTasks();
    void onNewConnection();
    void serve(Client& client);
    static RotctlSession::ReplyHandler replyTo(QTcpSocket* socket);
    RotctlSession::CommandHandler handOffFor(std::uint64_t id) const;
    void removeClient(QTcpSocket* socket);
    bool isAllowed(const QString& peer) const;
    Client* findClient(std::uint64_t id) const;
    void countChanged() const;

    RotatorPort& rotator_;
    HandOff handOff_;
    CountChanged countChanged_;
    TaskQueue tasks_;
    QTcpServer* server_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    bool loopbackOnly_ = true;
    std::vector<std::string> allow_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::uint64_t nextClientId_ = 1;
    Clock clock_;
    std::string errorText_;
};

} // namespace quelvo::net
