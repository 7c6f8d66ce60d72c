#pragma once
// The computer control interfaces GS-232A and GS-232B for azimuth-elevation rotators: ASCII
// commands, each ended by a carriage return (CR), upper or lower case; a line feed is ignored.
// Angles go in as three digits, 0 from the most counter-clockwise azimuth (or the horizon).
//   C         the azimuth           GS-232A "+0120" CR LF   GS-232B "AZ=120" CR LF
//   C2        azimuth, elevation    GS-232A "+0120+0045"     GS-232B "AZ=120  EL=045"
//   B         the elevation         GS-232A "+0045"          GS-232B "EL=045"
//   M120      turn to azimuth 120 and stop there
//   W120 045  turn to azimuth 120 and elevation 45
//   R, L, A   azimuth: turn right (clockwise), turn left, stop
//   U, D, E   elevation: turn up, turn down, stop
//   S         stop both
//   X1 .. X4  the turning speed, slowest to fastest (taken; the simulated motor keeps its own)
// Anything else, an angle beyond the range (azimuth to the right end stop, elevation to 180)
// or a line longer than the interface's buffer is refused with "?>". The GS-232A answers every
// command with a CR, and a command with data with CR LF: "M120" gets CR, a refusal "?>" CR.
// The GS-232B answers only the commands with data, and a refusal with "?>" CR LF. An empty
// line (Hamlib sends one after each command without data) is no command and gets nothing.
// The timed commands (M or W with an interval and a list of angles), the calibrations (O, F)
// and the help screens (H) are refused as unknown.

#include "sim/ControllerProtocol.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::sim {

enum class Gs232Model { a, b };

class Gs232Protocol final : public ControllerProtocol {
public:
    Gs232Protocol(Gs232Model model, const MotorConfig& azimuth);

    std::optional<Obeyed> push(char byte) override;

private:
    Obeyed obey(std::string_view line);
    // The reply of a command that was carried out: its data, or none.
    std::string answered(std::string_view data) const;
    std::string refused() const;
    std::string angle(const char* label, double degrees) const;

    Gs232Model model_;
    std::string line_;
    bool overlong_ = false;
};

} // namespace quelvo::sim
