#pragma once
// The rotctld server on Qt Network, on the window's thread: every command runs there.
// Listens on loopback unless the operator names another address; then only the clients of
// the allow list are taken. At most maxClients at once; a client silent for idleLimit is
// closed. Refusals are logged (category "quelvo.net") as warnings.

#include "net/NetworkSettings.h"
#include "net/RotctlProtocol.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace quelvo::net {

class RotatorPort;

class RotctlServer final : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int maxClients = 8;
    static constexpr std::chrono::minutes idleLimit{10};
    // How often idle clients are looked for.
    static constexpr std::chrono::seconds idleCheckPeriod{15};

    explicit RotctlServer(RotatorPort& rotator, QObject* parent = nullptr);
    ~RotctlServer() override;

    // Starts listening on settings.address:settings.port (port 0: any free port). False,
    // with errorText(), when the address is not IPv4 or the port cannot be bound.
    bool listen(const NetworkSettings& settings);
    // Closes the listener and every client.
    void close();
    bool isListening() const;
    quint16 serverPort() const;
    std::string errorText() const { return errorText_; }
    int clientCount() const;

    // Tests replace the clock and look for idle clients at once.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void closeIdleClients();

signals:
    void clientCountChanged(int count);

private:
    struct Client;

    void onNewConnection();
    void onReadyRead(Client& client);
    void removeClient(QTcpSocket* socket);
    bool isAllowed(const QString& peer) const;

    RotatorPort& rotator_;
    QTcpServer* server_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    bool loopbackOnly_ = true;
    std::vector<std::string> allow_;
    std::vector<std::unique_ptr<Client>> clients_;
    Clock clock_;
    std::string errorText_;
};

} // namespace quelvo::net
