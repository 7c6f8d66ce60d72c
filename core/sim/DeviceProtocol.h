#pragma once
// What the simulator speaks on its terminal: the interface unit's line protocol or one of the
// commercial controllers' (UnitProtocol, Gs232Protocol, Rot2ProgProtocol), with the rotator it
// drives. Pure: bytes in, replies out, in simulated time; the serving thread (SimulatedUnit)
// feeds it and keeps its clock.

#include "sim/MotorModel.h"

#include <chrono>
#include <optional>
#include <string>

namespace quelvo::sim {

enum class Protocol { unit, gs232a, gs232b, rot2prog };

class DeviceProtocol {
public:
    // A complete command, obeyed.
    struct Obeyed {
        // The command's letter 'A'..'Z', by which the unit's snapshot counts it; '\0' for a
        // command without one (Rot2Prog's packets).
        char letter = '\0';
        // It stops the rotator ('A' on the unit, 'A' and 'S' on the GS-232, Rot2Prog's stop).
        bool stops = false;
        // Empty when the command has none.
        std::string reply;
    };

    virtual ~DeviceProtocol() = default;

    // The next received byte; when it completes a command, the command is obeyed.
    virtual std::optional<Obeyed> push(char byte) = 0;
    // Simulated time passes: the rotator turns and coasts, a controller's go-to ends.
    virtual void advance(std::chrono::duration<double> elapsed) = 0;
    // The client's adapter is unplugged.
    virtual void linkLost() = 0;
    virtual void setStalled(bool stalled) = 0;

    // The azimuth motor, as the unit's snapshot shows it.
    virtual const MotorModel& azimuth() const = 0;
    // 0 where the device drives no elevation.
    virtual double elevationDegrees() const = 0;
    // Either axis.
    virtual bool isTurning() const = 0;
};

} // namespace quelvo::sim
