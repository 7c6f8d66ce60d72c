#include "net/rotctl/RotctlSession.h"

#include "model/BearingRange.h"
#include "rotator/Rotator.h"

namespace quelvo::net {

RotctlSession::RotctlSession(rotator::Rotator& rotator, rotator::RotatorLimits limits)
    : rotator_(rotator), limits_(limits) {}

void RotctlSession::feed(std::string_view bytes, const ReplyHandler& reply) {
    feed(bytes, reply, [this](const ParsedLine& command) -> std::optional<std::string> {
        return RunRotatorCommand(rotator_, command);
    });
}

void RotctlSession::feed(std::string_view bytes, const ReplyHandler& reply,
                         const CommandHandler& command) {
    framer_.feed(bytes, [&](std::string_view line, bool tooLong) {
        if (!quit_) {
            kept_.push_back(Line{std::string(line), tooLong});
        }
    });
    runKeptLines(reply, command);
}

void RotctlSession::finish(std::string commandReply, const ReplyHandler& reply,
                           const CommandHandler& command) {
    waiting_ = false;
    reply(std::move(commandReply));
    runKeptLines(reply, command);
}

void RotctlSession::runKeptLines(const ReplyHandler& reply, const CommandHandler& command) {
    while (!waiting_ && !quit_ && !kept_.empty()) {
        const Line line = std::move(kept_.front());
        kept_.pop_front();
        if (line.tooLong) {
            reply(FormatResult(ParsedLine{}, rotator::rprtInvalidArgument));
            continue;
        }
        Answer answered = answer(line.text);
        if (answered.command) {
            if (auto ran = command(*answered.command)) {
                reply(std::move(*ran));
            } else {
                waiting_ = true;
            }
        } else if (!answered.reply.empty()) {
            reply(std::move(answered.reply));
        }
    }
    if (quit_) {
        kept_.clear();
    }
}

RotctlSession::Answer RotctlSession::answer(std::string_view text) {
    ParsedLine line = ParseRotctlLine(text);
    switch (line.kind) {
    case LineKind::empty:
        return {};
    case LineKind::unknown:
        return {FormatResult(line, rotator::rprtNotImplemented), {}};
    case LineKind::badArgument:
        return {FormatResult(line, rotator::rprtInvalidArgument), {}};
    case LineKind::command:
        break;
    }
    switch (line.verb) {
    case Verb::getPos:
        return {FormatPosition(line, rotator_.bearing(), elevation_), {}};
    case Verb::setPos: {
        // The map's bearings run 0 up to 360; a client's -90 or 450 is the same direction.
        const auto bearing = line.azimuth < limits_.minAzimuth || line.azimuth > limits_.maxAzimuth
                                 ? std::nullopt
                                 : model::BearingInRange(line.azimuth);
        if (!bearing) {
            return {FormatResult(line, rotator::rprtInvalidArgument), {}};
        }
        line.azimuth = *bearing;
        elevation_ = line.elevation;
        return {{}, line};
    }
    case Verb::move:
        if (line.direction != rotator::moveLeft && line.direction != rotator::moveRight) {
            return {FormatResult(line, rotator::rprtInvalidArgument), {}};
        }
        return {{}, line};
    case Verb::stop:
    case Verb::park:
        return {{}, line};
    case Verb::getInfo:
        return {FormatInfo(line, rotator_.info()), {}};
    case Verb::dumpState:
        return {FormatDumpState(line, limits_), {}};
    case Verb::dumpCaps:
        return {FormatDumpCaps(line, limits_, rotator_.info()), {}};
    case Verb::quit:
        quit_ = true;
        return {};
    }
    return {};
}

std::string RunRotatorCommand(rotator::Rotator& rotator, const ParsedLine& command) {
    switch (command.verb) {
    case Verb::setPos:
        return FormatResult(command, rotator.turnTo(command.azimuth));
    case Verb::stop:
        return FormatResult(command, rotator.stop());
    case Verb::park:
        return FormatResult(command, rotator.park());
    case Verb::move:
        return FormatResult(command, rotator.move(command.direction));
    default:
        // The session hands on nothing else.
        return FormatResult(command, rotator::rprtNotImplemented);
    }
}

} // namespace quelvo::net
