#pragma once
// The controller's end of the line that the driver under test opens, and what crossed it: every
// reply the controller wrote and every command it received, with their moments.
// POSIX: played here (ControllerPlayer) on a pseudo-terminal of its own. Windows: played on
// the Linux side by bench_rotator_far_end, behind COM9 (the unit), COM10 (GS-232B) and COM11
// (Rot2Prog) of the Wine prefix, which logs what crossed into the folder that the environment
// variable QUELVO_BENCH_FAR_ENDS names, as <protocol>.log (bench/win32/rotator-bench.sh).

#include "bench/core/rotator/LineEvent.h"
#include "model/CompensationEquation.h"
#include "sim/DeviceProtocol.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quelvo::bench {

// The played unit's AD value is the azimuth in degrees: this line turns it back.
inline constexpr model::LinearCoefficients unitEquation{0.0, 1.0};

class ControllerLine {
public:
    // Exits with a message when there is no line.
    explicit ControllerLine(sim::Protocol protocol);
    ~ControllerLine();
    ControllerLine(const ControllerLine&) = delete;
    ControllerLine& operator=(const ControllerLine&) = delete;

    // The port the driver opens: its number as the profile's com_p counts (COM1 is 0), and the
    // device behind it when the system's port list does not have it (empty on Windows).
    int comPortNumber() const;
    std::filesystem::path devicePath() const;

    // What has crossed so far.
    std::vector<LineEvent> events() const;
    // When the first command awaited arrived at or after since; nothing when none has within
    // wait.
    std::optional<std::int64_t> waitForCommand(Awaited awaited, std::int64_t since,
                                               std::chrono::milliseconds wait) const;

private:
    struct End;
    std::unique_ptr<End> end_;
};

} // namespace quelvo::bench
