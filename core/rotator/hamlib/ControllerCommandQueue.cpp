#include "rotator/hamlib/ControllerCommandQueue.h"

#include <algorithm>

namespace quelvo::rotator {

namespace {

using Kind = ControllerCommand::Kind;

bool IsMotion(const ControllerCommand& command) {
    return command.kind == Kind::move || command.kind == Kind::setPosition;
}

bool IsPending(const std::deque<ControllerCommand>& commands, Kind kind) {
    return std::any_of(commands.begin(), commands.end(),
                       [kind](const ControllerCommand& command) { return command.kind == kind; });
}

} // namespace

void ControllerCommandQueue::push(ControllerCommand command) {
    switch (command.kind) {
    case Kind::stop:
        std::erase_if(commands_, IsMotion);
        if (!IsPending(commands_, Kind::stop)) {
            commands_.push_front(std::move(command));
        }
        return;
    case Kind::setPosition:
    case Kind::move:
        std::erase_if(commands_, IsMotion);
        break;
    case Kind::readPosition:
        if (IsPending(commands_, Kind::readPosition)) {
            return;
        }
        break;
    case Kind::open:
    case Kind::close:
        break;
    }
    commands_.push_back(std::move(command));
}

std::optional<ControllerCommand> ControllerCommandQueue::pop() {
    if (commands_.empty()) {
        return std::nullopt;
    }
    ControllerCommand command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}

bool ControllerCommandQueue::holdsMoveCanceller() const {
    return std::any_of(commands_.begin(), commands_.end(), [](const ControllerCommand& command) {
        return command.kind != Kind::readPosition;
    });
}

} // namespace quelvo::rotator
