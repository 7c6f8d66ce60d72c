#pragma once
// One Hamlib rotator, called directly: every call blocks until the controller answers or
// Hamlib's time-out and retries have run out. Only HamlibWorker's thread calls it (Hamlib's
// rotator calls are not thread-safe), one call at a time.
//
// Results are Hamlib's: RIG_OK or a negative error (rotator/hamlib/HamlibErrors.h).

#include "rotator/hamlib/ControllerLink.h"

#include <chrono>
#include <optional>
#include <string>
#include <variant>

struct s_rot;

namespace quelvo::rotator {

class HamlibController {
public:
    // Hamlib waits this long for each answer at most, and tries a command this many times
    // more: a silent controller blocks a call for about two time-outs, not a model's own
    // several seconds, so that a close or the program's end is not held up for long.
    static constexpr std::chrono::milliseconds longestAnswerWait{1500};
    static constexpr int mostRetries = 1;
    // How long our own connection attempt to a network host may take before Hamlib's, whose
    // connect has no time-out of its own.
    static constexpr std::chrono::seconds connectWait{3};

    HamlibController() = default;
    // Stops and closes the controller when it is open.
    ~HamlibController();
    HamlibController(const HamlibController&) = delete;
    HamlibController& operator=(const HamlibController&) = delete;

    // Closes what is open, then opens the controller at place, sends it a stop and, when the
    // model reads a position, reads one. Its capabilities, or our text of why it could not be
    // opened, stopped or read.
    std::variant<ControllerCaps, std::string> open(const ControllerPlace& place);
    bool isOpen() const { return rot_ != nullptr; }

    int stop();
    int move(int direction);
    int setPosition(double azimuth);
    int readPosition(double& azimuth);
    // A stop unless stopping is what failed, then the controller is closed.
    void close(bool sendStop = true);

private:
    int setConf(const char* name, const std::string& value);
    std::optional<std::string> configure(const ControllerPlace& place);
    ControllerCaps capsOf() const;

    struct s_rot* rot_ = nullptr;
    // A go-to keeps the elevation last read, so that a rotator with elevation does not tip.
    float elevation_ = 0.0F;
};

} // namespace quelvo::rotator
