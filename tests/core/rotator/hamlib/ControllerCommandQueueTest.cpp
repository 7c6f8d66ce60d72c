// The worker's queue: what is pending after a series of commands, by the coalescing rules.

#include "rotator/hamlib/ControllerCommandQueue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo::rotator;
using Kind = ControllerCommand::Kind;

namespace {

// A command written short: "S" stop, "R" read, "P<az>" set-position, "M<direction>" move,
// "O" open, "C" close.
ControllerCommand Command(const std::string& word) {
    switch (word.front()) {
    case 'S':
        return ControllerCommand(Kind::stop);
    case 'R':
        return ControllerCommand(Kind::readPosition);
    case 'P': {
        ControllerCommand command(Kind::setPosition);
        command.azimuth = std::stod(word.substr(1));
        return command;
    }
    case 'M': {
        ControllerCommand command(Kind::move);
        command.direction = std::stoi(word.substr(1));
        return command;
    }
    case 'O':
        return ControllerCommand(Kind::open);
    default:
        return ControllerCommand(Kind::close);
    }
}

std::vector<ControllerCommand> Commands(const std::vector<std::string>& words) {
    std::vector<ControllerCommand> commands;
    for (const auto& word : words) {
        commands.push_back(Command(word));
    }
    return commands;
}

struct QueueCase {
    const char* name;
    std::vector<std::string> pushed;
    std::vector<std::string> pending;
};

class ControllerCommandQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(ControllerCommandQueueTest, KeepsWhatTheRulesLeave) {
    ControllerCommandQueue queue;
    for (auto& command : Commands(GetParam().pushed)) {
        queue.push(std::move(command));
    }
    const auto expected = Commands(GetParam().pending);
    EXPECT_EQ(std::vector<ControllerCommand>(queue.pending().begin(), queue.pending().end()),
              expected);
    std::vector<ControllerCommand> popped;
    while (auto command = queue.pop()) {
        popped.push_back(std::move(*command));
    }
    EXPECT_EQ(popped, expected);
    EXPECT_TRUE(queue.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ControllerCommandQueueTest,
    ::testing::Values(
        QueueCase{"OrderKept", {"O", "R", "P10", "C"}, {"O", "R", "P10", "C"}},
        QueueCase{"StopGoesFirst", {"O", "R", "S"}, {"S", "O", "R"}},
        QueueCase{"StopCancelsMotion", {"R", "P10", "S"}, {"S", "R"}},
        QueueCase{"StopCancelsMove", {"M8", "R", "S"}, {"S", "R"}},
        QueueCase{"OneStopWaits", {"S", "R", "S"}, {"S", "R"}},
        QueueCase{"MotionAfterStopStays", {"S", "P10"}, {"S", "P10"}},
        QueueCase{"NewestSetPositionWins", {"P10", "R", "P20"}, {"R", "P20"}},
        QueueCase{"MoveReplacesSetPosition", {"P10", "M16"}, {"M16"}},
        QueueCase{"SetPositionReplacesMove", {"M8", "P30"}, {"P30"}},
        QueueCase{"ReadsCoalesce", {"R", "P10", "R"}, {"R", "P10"}},
        QueueCase{"CloseKeepsItsPlace", {"P10", "S", "C", "O", "P20"}, {"S", "C", "O", "P20"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerCommandQueueMoveTest, AMovesPauseGivesWayToAllButReads) {
    const struct {
        std::string waiting;
        bool givesWay;
    } cases[] = {{"R", false}, {"S", true}, {"P10", true}, {"M8", true}, {"O", true}, {"C", true}};
    for (const auto& pauseCase : cases) {
        ControllerCommandQueue queue;
        EXPECT_FALSE(queue.holdsMoveCanceller());
        queue.push(Command(pauseCase.waiting));
        EXPECT_EQ(queue.holdsMoveCanceller(), pauseCase.givesWay) << pauseCase.waiting;
    }
}

} // namespace
