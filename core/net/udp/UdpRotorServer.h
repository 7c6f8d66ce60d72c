#pragma once
// The logging programs' UDP listeners as the window starts and stops them. Their datagrams
// are read on a thread of their own (net/UdpRotorListener.h); the commands run on the
// window's thread, reached through its dispatcher, through the same go-to as a click.
//
// A flood can neither starve the window nor grow the queue: besides the listener's rate
// limit (which drops datagrams unread, whatever they hold), the window has at most one task of
// ours queued, which carries out every command pending in the order they came, and each
// command that comes takes the place of
//   - a pending turn, whatever the command: the rotator would only start that turn to be sent
//     elsewhere or stopped at once by the command after it;
//   - a pending command of its own kind (a stop of an earlier stop, a park of an earlier
//     park): it does the same again, after whatever came between.
// So at most three commands are pending, a turn only as the last, and the command that came
// last is carried out last. Nothing is dropped for want of room: a stop or a park stays
// pending until it is carried out, a newer one of its kind takes its place, or close() drops it.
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

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::net {

class UdpRotorServer final {
public:
    // On the window's thread, as every member. defaultName is sent with the heading when
    // [N1MM] rotor is empty.
    UdpRotorServer(rotator::Rotator& rotator, base::Dispatcher& window, std::string defaultName);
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
    // On the window's thread.
    void runPending();

    rotator::Rotator& rotator_;
    base::Dispatcher& window_;
    std::string defaultName_;
    UdpRotorListener::Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    // Looked at by tasks on the window's thread, where the server also goes.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::mutex pendingMutex_;
    // At most one turn, one stop and one park, in the order they came (see above).
    std::vector<RotorCommand> pending_;
    std::unique_ptr<UdpRotorListener> listener_;
    std::string errorText_;
};

} // namespace quelvo::net
