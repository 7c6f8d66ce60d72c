#pragma once
// What a logging program's UDP datagram asks of the rotator, once parsed: the commands in the
// order given, or why the datagram was refused. Nothing else of the datagram is kept.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quelvo::net {

// The longest datagram read. A full N1MM rotor message with a long rotor name is about 200
// bytes and a PST one with every command under 150; anything beyond 1 KiB is not one of them,
// and the bound keeps a parse of hostile input short.
inline constexpr std::size_t maxDatagramBytes = 1024;

enum class RotorVerb { turn, stop, park, reportAzimuth };

struct RotorCommand {
    RotorVerb verb;
    // For turn: 0 <= bearing < 360.
    double bearing = 0.0;

    bool operator==(const RotorCommand&) const = default;
};

struct ParsedDatagram {
    std::vector<RotorCommand> commands;
    // Set when the datagram was refused; then commands is empty.
    std::string refusal;

    bool refused() const { return !refusal.empty(); }
};

inline ParsedDatagram Refused(std::string why) {
    return ParsedDatagram{{}, std::move(why)};
}

} // namespace quelvo::net
