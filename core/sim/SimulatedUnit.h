#pragma once
// The interface unit on a pseudo-terminal (a named pipe on Windows), in real time: a client
// opens devicePath() (or the link) as it would open a serial adapter and speaks the unit's line
// protocol:
//   "C\n" -> "AD=<0..1023>\n"   "V\n" -> "V1.00\n"   "I\n" -> "R stop\n" | "R right\n" | "R left\n"
//   "R\n", "L\n", "A\n" turn right, turn left, stop (no reply)
// A command is its letter followed by a line feed; every other byte is ignored.
// With UnitConfig::protocol it is instead one of the commercial controllers (Gs232Protocol.h,
// Rot2ProgProtocol.h), with an elevation axis beside the azimuth.

#include "sim/DeviceProtocol.h"
#include "sim/MotorModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::sim {

struct UnitConfig {
    MotorConfig motor;
    // When not empty, a symbolic link to the pseudo-terminal kept at this path (created or
    // replaced, moved to the new terminal when the unit reappears, removed on hang-up and
    // stop), so a port table can name one path for the unit's whole life. POSIX only: on
    // Windows start() refuses a link.
    std::filesystem::path link;
    Protocol protocol = Protocol::unit;
};

// Faults that can be switched on and off while the unit runs, from any thread.
enum class Fault {
    silent,       // reads and obeys commands but sends no reply
    stall,        // the motor does not move
    garbage,      // each reply comes after a line of random bytes (never starting 'A', 'V', 'R')
    longLines,    // each reply comes after a 600-byte line beginning "AD=1023"
    splitReplies, // replies go out a few bytes at a time with a short pause between
};
// garbage and longLines are shaped for the unit's reader (lines that end in a line feed, one that
// begins as an AD reply); to a controller's client they are noise before each reply.

// A fault by its name on quelvo-sim's command line and in its control folder: silent, stall,
// garbage, long, split.
std::optional<Fault> FaultNamed(std::string_view name);

// What the unit has seen and where the rotator is, at one moment.
struct UnitSnapshot {
    // The azimuth.
    double positionDegrees = 0.0;
    // 0 for the unit, which has none.
    double elevationDegrees = 0.0;
    // The noise-free reading at the position.
    int ad = 0;
    // The azimuth's.
    Drive drive = Drive::stopped;
    // Either axis.
    bool turning = false;
    // The letter of the latest complete command with one, '\0' before the first.
    char lastCommand = '\0';
    // Complete commands received, by letter 'A'..'Z'.
    std::array<std::uint64_t, 26> commandCounts{};
    // Commands received that stop the rotator, whatever their form.
    std::uint64_t stops = 0;
    std::uint64_t repliesSent = 0;

    std::uint64_t count(char letter) const;
};

class SimulatedUnit {
public:
    explicit SimulatedUnit(UnitConfig config = {});
    ~SimulatedUnit(); // stops
    SimulatedUnit(const SimulatedUnit&) = delete;
    SimulatedUnit& operator=(const SimulatedUnit&) = delete;

    // Opens a pseudo-terminal, makes the link and starts answering. False, with
    // errorText() saying why, when the terminal or the link cannot be made.
    bool start();
    // Stops answering, closes the terminal and removes the link. Safe to call twice.
    void stop();
    std::string errorText() const;

    // The terminal's slave side, /dev/pts/N (on Windows the pipe, \\.\pipe\quelvo-sim-...);
    // empty while stopped or hung up.
    std::filesystem::path devicePath() const;
    const std::filesystem::path& linkPath() const;
    // Between start() and stop(), hung up or not.
    bool isRunning() const;

    void setFault(Fault fault, bool on);
    bool hasFault(Fault fault) const;

    // As an unplugged adapter: closes the terminal, so a client reading it sees a hang-up
    // (POLLHUP, reads ending), and removes the link. The unit's rotator stops; a controller
    // carries on with what it was doing.
    void hangUp();
    // As the adapter plugged in again: a new terminal (a new devicePath()) and the link
    // moved to it; a unit still connected hangs up first. False, with errorText(), when the
    // terminal or the link cannot be made.
    bool reappear();

    UnitSnapshot snapshot() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The unit the program's --simulate option connects, started: a straight voltage by default,
// so that a calibration of a few rows follows it, or a bent one, so that the cubic fit
// matters. Null, with whyNot, when it cannot start.
std::unique_ptr<SimulatedUnit> StartDemoUnit(bool bent, std::string& whyNot);

} // namespace quelvo::sim
