#pragma once
// The commands waiting for a controller's worker thread, coalesced as ControllerLink.h states:
// a stop goes before everything pending and cancels pending moves and set-positions; a
// set-position or a move replaces a pending set-position or move; a read is pending at most
// once; everything else keeps its order. So at most one stop, one motion and one read wait,
// beside the opens and closes.
//
// Pure, without a lock: the worker guards it with its own mutex.

#include "rotator/hamlib/ControllerLink.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace quelvo::rotator {

struct ControllerCommand {
    enum class Kind { open, readPosition, setPosition, move, stop, close };

    explicit ControllerCommand(Kind kind) : kind(kind) {}

    Kind kind;
    // Which opening of the link the command belongs to: the events it brings about are
    // dropped once the link has been closed after it.
    std::uint64_t session = 0;
    ControllerPlace place;              // open
    double azimuth = 0.0;               // setPosition
    int direction = 0;                  // move
    std::chrono::milliseconds delay{0}; // move

    bool operator==(const ControllerCommand&) const = default;
};

class ControllerCommandQueue {
public:
    void push(ControllerCommand command);
    std::optional<ControllerCommand> pop();
    bool empty() const { return commands_.empty(); }
    // True while a command waits that a move still in its reversal pause gives way to:
    // anything but a read.
    bool holdsMoveCanceller() const;
    const std::deque<ControllerCommand>& pending() const { return commands_; }

private:
    std::deque<ControllerCommand> commands_;
};

} // namespace quelvo::rotator
