#pragma once
// The rotctld server. Its sockets are served from a thread of their own, so a position is
// answered while the window's thread is busy; a command that turns or stops runs on the
// window's thread, reached through its dispatcher, and its reply goes out once it has run.
// Listens on loopback unless the operator names another address; then only the clients of
// the allow list are taken. At most maxClients at once; a client silent for idleLimit is
// closed. Refusals are logged (category "quelvo.net") as warnings.

#include "base/Dispatcher.h"
#include "net/NetworkSettings.h"
#include "net/rotctl/RotctlListener.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::net {

class RotctlServer final {
public:
    using Clock = RotctlListener::Clock;
    // Called on the window's thread with the number of clients connected.
    using ClientCountListener = std::function<void(int count)>;

    static constexpr int maxClients = RotctlListener::maxClients;
    static constexpr std::chrono::minutes idleLimit = RotctlListener::idleLimit;

    // Made on the window's thread, which window runs tasks on. rotator's bearing() and info()
    // are called on the server's thread, the rest on the window's.
    RotctlServer(rotator::Rotator& rotator, base::Dispatcher& window,
                 ClientCountListener clientCountChanged = {});
    // Closes every client and ends the server's thread; commands not yet run are dropped, and
    // so are the tasks still queued for the window.
    ~RotctlServer();
    RotctlServer(const RotctlServer&) = delete;
    RotctlServer& operator=(const RotctlServer&) = delete;

    // Starts listening on settings.address:settings.port (port 0: any free port). False,
    // with errorText(), when the address is not IPv4 or the port cannot be bound.
    bool listen(const NetworkSettings& settings);
    // Closes the listener and every client.
    void close();
    bool isListening() const { return port_ != 0; }
    std::uint16_t serverPort() const { return port_; }
    std::string errorText() const { return errorText_; }
    // Any thread: the count as the server's thread knows it now.
    int clientCount() const { return clientCount_.load(); }

    // Tests replace the clock (called on the server's thread) and look for idle clients at
    // once.
    void setClock(Clock clock);
    void closeIdleClients();

private:
    // Runs work on the server's thread and waits for it.
    template <class Work> auto onServerThread(Work work);
    // On the server's thread: work for the window's thread, dropped once the server has gone.
    void toWindow(std::function<void()> task);
    void handToWindow(std::uint64_t client, const ParsedLine& command);

    rotator::Rotator& rotator_;
    base::Dispatcher& window_;
    ClientCountListener clientCountChanged_;
    // Looked at by tasks on the window's thread, where the server also goes.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::atomic<int> clientCount_{0};
    // Last: it ends its thread before anything it hands over goes.
    std::unique_ptr<RotctlListener> listener_;
    std::uint16_t port_ = 0;
    std::string errorText_;
};

} // namespace quelvo::net
