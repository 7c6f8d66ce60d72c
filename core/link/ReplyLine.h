#pragma once
// What a reply line of the interface unit means: an AD reply ("AD=512"), a V line, an R line
// or any other line, told apart by the first byte and, for 'A', the third.

#include "link/LineAssembler.h"
#include "link/ReaderEvents.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::link {

enum class ReplyKind { adReply, vLine, rLine, other };

// The fields each kind of line is kept in, with their terminating NUL.
inline constexpr std::size_t vLineFieldSize = 64;
inline constexpr std::size_t rLineFieldSize = 64;
inline constexpr std::size_t otherLineFieldSize = 1024;

struct Reply {
    ReplyKind kind = ReplyKind::other;
    // The text up to the line's first NUL. An AD reply's ends before its line feed (a
    // carriage return stays); the other kinds keep the line feed and are cut to their field.
    std::string_view text;
    int adValue = 0; // AD replies only
};

// Takes a line as LineAssembler gives it, line feed included.
Reply ParseReply(std::string_view line);

// The leading decimal integer as atoi reads it: white space skipped, an optional sign,
// digits up to the first other byte; no digits give 0, values beyond int saturate.
int LeadingInteger(std::string_view text);

// At most fieldSize - 1 bytes, never ending inside a UTF-8 sequence.
std::string_view CutToField(std::string_view text, std::size_t fieldSize);

// Room for "direction=%d (%s)" with any bearing and the longest line.
using DirectionBuffer = std::array<char, lineBufferSize + 32>;

// "direction=<bearing> (<text>)" in buffer; returns the formatted text.
std::string_view FormatDirectionText(int bearing, std::string_view text, DirectionBuffer& buffer);

// Puts one reply line (line feed included) into the window's state: an AD reply into
// currentAd, then currentBearing, and the direction text; a V or R line to its box.
void ProcessReplyLine(std::string_view line, int degreeSelector, control::MainState& state,
                      ReaderEvents& events);

} // namespace quelvo::link
