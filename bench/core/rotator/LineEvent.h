#pragma once
// What crossed the line at the controller's end, and when: each reply the controller wrote and
// each command it received. The far end (bench_rotator_far_end) logs them one a line, so that
// a program under Wine can read them back:
//   1799066192813462700 reply 120        a reply reporting azimuth 120, just before its write
//   1799066192813485400 command R        a command's last byte read; "command A stop" stops
// The moments are WallNanoseconds().

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::bench {

struct LineEvent {
    enum class Kind { reply, command };

    Kind kind = Kind::reply;
    std::int64_t at = 0;
    // A reply's azimuth, whole degrees.
    int azimuth = 0;
    // A command's letter ('\0' for one without, as Rot2Prog's packets), and whether it stops.
    char letter = '\0';
    bool stops = false;
};

// With its line feed.
std::string LogLine(const LineEvent& event);
// Every complete line of the log; nothing when it cannot be read.
std::vector<LineEvent> ReadLog(const std::filesystem::path& log);

// The latest reply reporting azimuth that was written at or before seen: the one whose reading
// was seen then.
std::optional<std::int64_t> ReplyWritten(const std::vector<LineEvent>& events, int azimuth,
                                         std::int64_t seen);

// What a benchmark waits for on the line after a command of its own.
enum class Awaited { turnRight, stop };
// The first command of that kind received at or after since.
std::optional<std::int64_t> CommandReceived(const std::vector<LineEvent>& events, Awaited awaited,
                                            std::int64_t since);

} // namespace quelvo::bench
