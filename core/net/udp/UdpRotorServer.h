#pragma once
// The logging programs' UDP listeners as the window starts and stops them. Their datagrams
// are read on a thread of their own (net/UdpRotorListener.h); the commands run on the
// window's thread, reached through its dispatcher, through the same go-to as a click.
//
// A flood cannot starve the window: besides the listener's rate limit, the window has at
// most one task of ours queued, which carries out every command pending in order, and a turn
// still pending when a newer one comes is replaced by it (the rotator would only have turned
// the wrong way meanwhile). Stops and parks are never dropped.
//
// While no listener is enabled nothing is open: no socket and no thread.

#include "base/Dispatcher.h"
#include "net/NetworkSettings.h"
#include "net/RotorCommand.h"
#include "net/udp/UdpRotorListener.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quelvo::net {

class RotatorPort;

class UdpRotorServer final {
public:
    // Commands waiting for the window beyond this are dropped with a warning.
    static constexpr std::size_t maxPendingCommands = 32;

    // On the window's thread, as every member. defaultName is sent with the heading when
    // [N1MM] rotor is empty.
    UdpRotorServer(RotatorPort& rotator, Dispatcher& window, std::string defaultName);
    // Closes the listeners; commands not yet run are dropped.
    ~UdpRotorServer();
    UdpRotorServer(const UdpRotorServer&) = delete;
    UdpRotorServer& operator=(const UdpRotorServer&) = delete;

    // Opens the listeners that settings enables, after closing those open. False, with
    // errorText(), when one of them could not be opened; the others run.
    bool listen(const NetworkSettings& settings);
    // Closes the listeners and drops the commands not yet run.
    void close();
    // The ports listened on; 0 for a listener that is off.
    std::uint16_t n1mmPort() const;
    std::uint16_t pstPort() const;
    bool isOpen() const { return listener_ != nullptr; }
    std::string errorText() const { return errorText_; }
    // Tests replace the clock of the listeners opened from now on.
    void setClock(UdpRotorListener::Clock clock) { clock_ = std::move(clock); }

private:
    // On the listener's thread.
    void handOff(const std::vector<RotorCommand>& commands);
    void runPending();

    RotatorPort& rotator_;
    Dispatcher& window_;
    std::string defaultName_;
    UdpRotorListener::Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    // Looked at by tasks on the window's thread, where the server also goes.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::mutex pendingMutex_;
    std::vector<RotorCommand> pending_;
    std::unique_ptr<UdpRotorListener> listener_;
    std::string errorText_;
};

} // namespace quelvo::net
