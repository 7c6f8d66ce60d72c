#include "bench/core/rotator/LineEvent.h"

#include <fstream>
#include <sstream>

namespace quelvo::bench {

namespace {

constexpr char turnRightLetter = 'R';

std::optional<LineEvent> Parsed(const std::string& line) {
    std::istringstream fields(line);
    LineEvent event;
    std::string kind;
    if (!(fields >> event.at >> kind)) {
        return std::nullopt;
    }
    if (kind == "reply") {
        event.kind = LineEvent::Kind::reply;
        return fields >> event.azimuth ? std::optional(event) : std::nullopt;
    }
    if (kind != "command") {
        return std::nullopt;
    }
    event.kind = LineEvent::Kind::command;
    std::string letter;
    std::string stops;
    fields >> letter >> stops;
    event.letter = letter == "-" || letter.empty() ? '\0' : letter[0];
    event.stops = stops == "stop";
    return event;
}

} // namespace

std::string LogLine(const LineEvent& event) {
    std::string line = std::to_string(event.at);
    if (event.kind == LineEvent::Kind::reply) {
        return line + " reply " + std::to_string(event.azimuth) + "\n";
    }
    line += " command ";
    line += event.letter == '\0' ? '-' : event.letter;
    return line + (event.stops ? " stop\n" : "\n");
}

std::vector<LineEvent> ReadLog(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    std::vector<LineEvent> events;
    std::string line;
    // A last line without its line feed is still being written.
    while (std::getline(in, line) && !in.eof()) {
        if (const auto event = Parsed(line)) {
            events.push_back(*event);
        }
    }
    return events;
}

std::optional<std::int64_t> ReplyWritten(const std::vector<LineEvent>& events, int azimuth,
                                         std::int64_t seen) {
    std::optional<std::int64_t> written;
    for (const LineEvent& event : events) {
        if (event.kind == LineEvent::Kind::reply && event.azimuth == azimuth && event.at <= seen) {
            written = event.at;
        }
    }
    return written;
}

std::optional<std::int64_t> CommandReceived(const std::vector<LineEvent>& events, Awaited awaited,
                                            std::int64_t since) {
    for (const LineEvent& event : events) {
        const bool wanted =
            awaited == Awaited::stop ? event.stops : event.letter == turnRightLetter;
        if (event.kind == LineEvent::Kind::command && event.at >= since && wanted) {
            return event.at;
        }
    }
    return std::nullopt;
}

} // namespace quelvo::bench
