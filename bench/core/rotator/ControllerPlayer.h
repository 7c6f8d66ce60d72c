#pragma once
// Plays a controller for the benchmark on a pseudo-terminal of its own: the simulator's
// protocol answers every command at once, and each reply and each command is recorded with its
// moment on the wall clock. Each command leaves the rotator at another azimuth, as a rotator
// that has turned since, so that consecutive replies report bearings far enough apart to show.
// The unit's AD value equals the azimuth in degrees.
//
// POSIX; the recorder runs on the player's thread.

#include "bench/core/rotator/LineEvent.h"
#include "sim/DeviceProtocol.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace quelvo::bench {

class ControllerPlayer {
public:
    using Recorder = std::function<void(const LineEvent& event)>;

    // link, when not empty, is kept pointing at the terminal. Exits with a message when there
    // is no terminal.
    ControllerPlayer(sim::Protocol protocol, const std::filesystem::path& link, Recorder record);
    ~ControllerPlayer();
    ControllerPlayer(const ControllerPlayer&) = delete;
    ControllerPlayer& operator=(const ControllerPlayer&) = delete;

    // What the driver opens.
    std::filesystem::path devicePath() const;

private:
    struct Play;
    std::unique_ptr<Play> play_;
};

} // namespace quelvo::bench
