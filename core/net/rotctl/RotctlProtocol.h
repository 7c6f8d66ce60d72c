#pragma once
// The rotctld network protocol as Hamlib 4.5 speaks it (rotctld(1), "PROTOCOL"): one command
// a line, a one-letter short form or a long form after a backslash, arguments separated by
// blanks. A line that starts with '+' asks for the extended reply with records separated by
// line feeds; one that starts with another punctuation character asks for it with that
// character as the separator. '#' starts a comment.
//
//   plain:     p -> "90.00\n0.00\n"          P 90 0 -> "RPRT 0\n"
//   extended:  +p -> "get_pos:\nAzimuth: 90.00\nElevation: 0.00\nRPRT 0\n"
//   caps:      1  -> "Caps dump for model:\t1\n...Min Azimuth:\t\t-180.00\n...RPRT 0\n"
//
// Pure code: bytes in, replies out, no sockets.

#include "rotator/Rotator.h"

#include <string>
#include <string_view>

namespace quelvo::net {

enum class Verb { getPos, setPos, stop, park, move, getInfo, dumpState, dumpCaps, quit };

enum class LineKind {
    empty,       // blank line or comment: no reply
    command,     // a known command with valid arguments
    badArgument, // a known command whose arguments are missing, extra or not numbers
    unknown,     // not a command of this protocol
};

struct ParsedLine {
    LineKind kind = LineKind::empty;
    Verb verb = Verb::getPos;
    bool extended = false;
    char separator = '\n';
    // The arguments as the client sent them, for the extended header.
    std::string arguments;
    // setPos: azimuth and elevation; move: direction and speed.
    double azimuth = 0.0;
    double elevation = 0.0;
    int direction = 0;
    int speed = 0;
};

ParsedLine ParseRotctlLine(std::string_view line);

// The long name of a verb, as the extended header spells it ("get_pos").
std::string_view LongName(Verb verb);

// Replies, each a whole reply for one write.
std::string FormatResult(const ParsedLine& line, int code);
std::string FormatPosition(const ParsedLine& line, double azimuth, double elevation);
std::string FormatInfo(const ParsedLine& line, std::string_view info);
std::string FormatDumpState(const ParsedLine& line, const rotator::RotatorLimits& limits);
// The capabilities as rotctld's dump_caps lists them for an azimuth rotator, modelName in
// its "Model name:" line; the limits in its "Min Azimuth:" and "Max Azimuth:" lines.
std::string FormatDumpCaps(const ParsedLine& line, const rotator::RotatorLimits& limits,
                           std::string_view modelName);

} // namespace quelvo::net
