#include "net/RotctlSession.h"

#include "net/RotatorPort.h"

namespace quelvo::net {

RotctlSession::RotctlSession(RotatorPort& rotator, RotatorLimits limits)
    : rotator_(rotator), limits_(limits) {}

void RotctlSession::feed(std::string_view bytes, const ReplyHandler& reply) {
    framer_.feed(bytes, [&](std::string_view line, bool tooLong) {
        if (quit_) {
            return;
        }
        if (tooLong) {
            reply(FormatResult(ParsedLine{}, rprtInvalidArgument));
            return;
        }
        std::string text = execute(line);
        if (!text.empty()) {
            reply(std::move(text));
        }
    });
}

std::string RotctlSession::execute(std::string_view text) {
    const ParsedLine line = ParseRotctlLine(text);
    switch (line.kind) {
    case LineKind::empty:
        return {};
    case LineKind::unknown:
        return FormatResult(line, rprtNotImplemented);
    case LineKind::badArgument:
        return FormatResult(line, rprtInvalidArgument);
    case LineKind::command:
        break;
    }
    switch (line.verb) {
    case Verb::getPos:
        return FormatPosition(line, rotator_.bearing(), 0.0);
    case Verb::setPos:
        if (line.azimuth < limits_.minAzimuth || line.azimuth > limits_.maxAzimuth) {
            return FormatResult(line, rprtInvalidArgument);
        }
        // 360 is north again; the map's bearings run 0 up to 360.
        return FormatResult(line, rotator_.turnTo(line.azimuth >= 360.0 ? 0.0 : line.azimuth));
    case Verb::stop:
        return FormatResult(line, rotator_.stop());
    case Verb::park:
        return FormatResult(line, rotator_.park());
    case Verb::move:
        if (line.direction != moveLeft && line.direction != moveRight) {
            return FormatResult(line, rprtInvalidArgument);
        }
        return FormatResult(line, rotator_.move(line.direction));
    case Verb::getInfo:
        return FormatInfo(line, rotator_.info());
    case Verb::dumpState:
        return FormatDumpState(line, limits_);
    case Verb::quit:
        quit_ = true;
        return {};
    }
    return {};
}

} // namespace quelvo::net
