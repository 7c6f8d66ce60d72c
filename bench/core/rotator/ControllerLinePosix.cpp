#include "bench/core/rotator/ControllerLine.h"
#include "bench/core/rotator/ControllerPlayer.h"

#include <condition_variable>
#include <mutex>

namespace quelvo::bench {

struct ControllerLine::End {
    explicit End(sim::Protocol protocol)
        : player(protocol, {}, [this](const LineEvent& event) { record(event); }) {}

    void record(const LineEvent& event) {
        {
            const std::lock_guard lock(mutex);
            events.push_back(event);
        }
        crossed.notify_all();
    }

    mutable std::mutex mutex;
    mutable std::condition_variable crossed;
    std::vector<LineEvent> events;
    // Last: it records into the members above until it has gone.
    ControllerPlayer player;
};

ControllerLine::ControllerLine(sim::Protocol protocol) : end_(std::make_unique<End>(protocol)) {}

ControllerLine::~ControllerLine() = default;

int ControllerLine::comPortNumber() const {
    return 0;
}

std::filesystem::path ControllerLine::devicePath() const {
    return end_->player.devicePath();
}

std::vector<LineEvent> ControllerLine::events() const {
    const std::lock_guard lock(end_->mutex);
    return end_->events;
}

std::optional<std::int64_t> ControllerLine::waitForCommand(Awaited awaited, std::int64_t since,
                                                           std::chrono::milliseconds wait) const {
    std::unique_lock lock(end_->mutex);
    std::optional<std::int64_t> received;
    end_->crossed.wait_for(lock, wait, [&] {
        received = CommandReceived(end_->events, awaited, since);
        return received.has_value();
    });
    return received;
}

} // namespace quelvo::bench
