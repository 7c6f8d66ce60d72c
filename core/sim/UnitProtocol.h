#pragma once
// The unit's side of the line protocol (see SimulatedUnit.h): framing of received commands and
// the texts of the replies, free of any terminal or clock.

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

// A line of random bytes without a line feed inside, whose first byte is none of the reply
// forms' ('A', 'V', 'R'), so a sound reader files it away and reads on.
std::string GarbageLine(std::mt19937& random);

// A line longer than a reader's 512-byte buffer, beginning like an AD reply ("AD=1023"): a
// reader that cuts instead of discarding it reads a wrong position.
std::string OverlongLine();

} // namespace quelvo::sim
