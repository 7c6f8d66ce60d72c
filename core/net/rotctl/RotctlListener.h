#pragma once
// The rotctld server's sockets, served by a thread of their own: the listener, the clients
// and their sessions. Positions, info and state are answered on that thread; a command that
// turns or stops is handed off (to the window's thread) and its client waits, unread, until
// finish() brings the reply. Plain system sockets: no event loop to wait for.
//
// post() may be called from any thread; everything else runs on the listener's thread,
// through post(), and the callbacks are called there.

#include "net/NetworkSettings.h"
#include "net/TaskQueue.h"
#include "net/rotctl/RotctlProtocol.h"
#include "net/rotctl/RotctlSession.h"
#include "net/socket/SocketPoller.h"
#include "net/socket/Sockets.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::net {

class RotctlListener {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using HandOff = std::function<void(std::uint64_t client, const ParsedLine& command)>;
    using CountChanged = std::function<void(int count)>;

    static constexpr int maxClients = 8;
    static constexpr std::chrono::minutes idleLimit{10};
    // How often idle clients are looked for.
    static constexpr std::chrono::seconds idleCheckPeriod{15};

    RotctlListener(rotator::Rotator& rotator, HandOff handOff, CountChanged countChanged);
    // Closes every socket and ends the thread.
    ~RotctlListener();
    RotctlListener(const RotctlListener&) = delete;
    RotctlListener& operator=(const RotctlListener&) = delete;

    // From any thread: runs task on the listener's thread.
    void post(TaskQueue::Task task) {
        if (tasks_.push(std::move(task))) {
            poller_.wake();
        }
    }

    // Listens on settings.address:settings.port (port 0: any free port); the port bound,
    // or 0 with errorText().
    std::uint16_t listen(const NetworkSettings& settings);
    void close();
    std::string errorText() const { return errorText_; }
    // The reply of a handed-off command; dropped when its client has gone.
    void finish(std::uint64_t client, const std::string& reply);
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void closeIdleClients();

private:
    struct Client;

    void run();
    void accept();
    void serve(Client& client);
    void send(Client& client);
    void drop(Client& client, const char* why);
    void removeDropped();
    Client* findClient(std::uint64_t id) const;
    RotctlSession::CommandHandler handOffFor(std::uint64_t id) const;

    rotator::Rotator& rotator_;
    HandOff handOff_;
    CountChanged countChanged_;
    // Made before the thread starts: without a wake-up it is not started at all.
    SocketPoller poller_;
    TaskQueue tasks_;
    SocketHandle listener_ = invalidSocket;
    bool loopbackOnly_ = true;
    bool stopping_ = false;
    std::vector<std::string> allow_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::uint64_t nextClientId_ = 1;
    Clock clock_;
    std::string errorText_;
    std::thread thread_;
};

} // namespace quelvo::net
