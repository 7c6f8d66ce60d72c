#pragma once
// One client's conversation: bytes in, one whole reply per command out, in order. Every
// command gets an answer: an unknown one "RPRT -4", a bad or over-long one "RPRT -1".
//
// The position, the info and the state are answered by the session itself. A command that
// turns or stops the rotator goes to a CommandHandler, which may run it at once or hand it
// to the rotator's own thread; then the lines after it wait until finish() brings its reply.

#include "net/rotctl/RotctlLineFramer.h"
#include "net/rotctl/RotctlProtocol.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::rotator {
class Rotator;
} // namespace quelvo::rotator

namespace quelvo::net {

class RotctlSession {
public:
    using ReplyHandler = std::function<void(std::string reply)>;
    // The reply of a command run at once, or nothing when it was handed on.
    using CommandHandler = std::function<std::optional<std::string>(const ParsedLine& command)>;

    // rotator's bearing() and info() are called on the session's thread.
    RotctlSession(rotator::Rotator& rotator, rotator::RotatorLimits limits);

    // Runs every complete command in bytes on this thread, in order, handing each reply to
    // reply. After a quit command the rest is ignored and wantsClose() is true.
    void feed(std::string_view bytes, const ReplyHandler& reply);
    // As above, with the commands that turn or stop handed to command. While one is out,
    // the lines after it are kept (waiting() is true): read no more until finish().
    void feed(std::string_view bytes, const ReplyHandler& reply, const CommandHandler& command);
    // The reply of the command handed on; the lines kept meanwhile run now.
    void finish(std::string commandReply, const ReplyHandler& reply, const CommandHandler& command);

    bool waiting() const { return waiting_; }
    bool wantsClose() const { return quit_; }

private:
    // A reply now, or a checked command for the rotator.
    struct Answer {
        std::string reply;
        std::optional<ParsedLine> command;
    };
    struct Line {
        std::string text;
        bool tooLong = false;
    };

    Answer answer(std::string_view line);
    void runKeptLines(const ReplyHandler& reply, const CommandHandler& command);

    rotator::Rotator& rotator_;
    rotator::RotatorLimits limits_;
    RotctlLineFramer framer_;
    std::deque<Line> kept_;
    bool waiting_ = false;
    bool quit_ = false;
    // The rotator has no elevation axis, and any elevation is taken with a go-to (rotctld's
    // dump_state tells clients 0..90, rotator/RotatorLimits.h). get_pos answers the elevation
    // this client last asked for: a tracker compares the position it reads back with the one
    // it sent and sends again while they differ, so a 0 there would have it send the same
    // go-to every cycle of a whole pass.
    double elevation_ = 0.0;
};

// Runs a command the session has checked and handed on (a turn, stop, park or move) and
// formats its reply. Called on the rotator's thread.
std::string RunRotatorCommand(rotator::Rotator& rotator, const ParsedLine& command);

} // namespace quelvo::net
