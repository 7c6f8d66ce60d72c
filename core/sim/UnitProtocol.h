#pragma once
// The unit's side of the line protocol (see SimulatedUnit.h): framing of received commands and
// the texts of the replies, free of any terminal or clock.

#include "sim/DeviceProtocol.h"
#include "sim/MotorModel.h"

#include <optional>
#include <random>
#include <string>

namespace quelvo::sim {

// Finds commands in the received bytes: an upper-case letter immediately followed by a line
// feed. Every other byte is ignored, so a command survives noise before it.
class CommandFramer {
public:
    // The command's letter when this byte completes one.
    std::optional<char> push(char byte);

private:
    char previous_ = '\0';
};

// Obeys a command on the motor and returns its reply line, empty when it has none.
std::string Answer(char letter, MotorModel& motor);

// The unit with its rotator, as the simulator serves it.
class UnitProtocol final : public DeviceProtocol {
public:
    explicit UnitProtocol(const MotorConfig& motor) : motor_(motor) {}

    std::optional<Obeyed> push(char byte) override;
    void advance(std::chrono::duration<double> elapsed) override { motor_.advance(elapsed); }
    // Unplugged, the unit lets go of its relays, and the rotator stops; plugged in again, it
    // frames afresh.
    void linkLost() override;
    void setStalled(bool stalled) override { motor_.setStalled(stalled); }
    const MotorModel& azimuth() const override { return motor_; }
    double elevationDegrees() const override { return 0.0; }
    bool isTurning() const override { return motor_.isTurning(); }

private:
    MotorModel motor_;
    CommandFramer framer_;
};

// A line of random bytes without a line feed inside, whose first byte is none of the reply
// forms' ('A', 'V', 'R'), so a sound reader files it away and reads on.
std::string GarbageLine(std::mt19937& random);

// A line longer than a reader's 512-byte buffer, beginning like an AD reply ("AD=1023"): a
// reader that cuts instead of discarding it reads a wrong position.
std::string OverlongLine();

} // namespace quelvo::sim
