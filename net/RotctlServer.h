#pragma once
// The rotctld server. Its sockets are served from a thread of their own, so a position is
// answered while the window's thread is busy; a command that turns or stops runs on the
// window's thread (the one that made the server), and its reply goes out once it has run.
// Listens on loopback unless the operator names another address; then only the clients of
// the allow list are taken. At most maxClients at once; a client silent for idleLimit is
// closed. Refusals are logged (category "quelvo.net") as warnings.

#include "net/NetworkSettings.h"
#include "net/RotctlListener.h"
#include "net/TaskQueue.h"

#include <QObject>
#include <QSocketNotifier>
#include <atomic>
#include <memory>
#include <string>

namespace quelvo::net {

class RotatorPort;

class RotctlServer final : public QObject {
    Q_OBJECT

public:
    using Clock = RotctlListener::Clock;

    static constexpr int maxClients = RotctlListener::maxClients;
    static constexpr std::chrono::minutes idleLimit = RotctlListener::idleLimit;

    // rotator's bearing() and info() are called on the server's thread, the rest here.
    explicit RotctlServer(RotatorPort& rotator, QObject* parent = nullptr);
    // Closes every client and ends the server's thread; commands not yet run are dropped.
    ~RotctlServer() override;

    // Starts listening on settings.address:settings.port (port 0: any free port). False,
    // with errorText(), when the address is not IPv4 or the port cannot be bound.
    bool listen(const NetworkSettings& settings);
    // Closes the listener and every client.
    void close();
    bool isListening() const { return port_ != 0; }
    quint16 serverPort() const { return port_; }
    std::string errorText() const { return errorText_; }
    int clientCount() const { return clientCount_.load(); }

    // Tests replace the clock (called on the server's thread) and look for idle clients at
    // once.
    void setClock(Clock clock);
    void closeIdleClients();

signals:
    void clientCountChanged(int count);

private:
    void runTasks();
    // Runs work on the server's thread and waits for it.
    template <class Work> auto onServerThread(Work work);
    void handToWindow(std::uint64_t client, const ParsedLine& command);

    RotatorPort& rotator_;
    // The server's thread wakes this one without calling into Qt from there.
    TaskQueue windowTasks_;
    QSocketNotifier windowNotifier_;
    // Declared after the tasks it hands here: it ends its thread before they go.
    std::unique_ptr<RotctlListener> listener_;
    std::atomic<int> clientCount_{0};
    quint16 port_ = 0;
    std::string errorText_;
};

} // namespace quelvo::net
