#include "sim/Gs232Protocol.h"

#include "tests/core/sim/ProtocolFeed.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::sim {
namespace {

using namespace std::chrono_literals;
using test::Commands;
using test::Replies;

struct ExchangeCase {
    std::string name;
    Gs232Model model;
    std::string sent;
    std::string replies;
};

class Gs232Exchange : public testing::TestWithParam<ExchangeCase> {};

// The rotator stands at azimuth 180, elevation 0.
TEST_P(Gs232Exchange, AnswersAsTheInterface) {
    Gs232Protocol protocol(GetParam().model, {});
    EXPECT_EQ(Replies(protocol, GetParam().sent), GetParam().replies);
}

// Split anywhere, with time passing between the parts, the replies are the same.
TEST_P(Gs232Exchange, WhateverTheSplit) {
    const std::string& sent = GetParam().sent;
    for (std::size_t split = 0; split <= sent.size(); ++split) {
        Gs232Protocol protocol(GetParam().model, {});
        std::string replies = Replies(protocol, sent.substr(0, split));
        protocol.advance(100ms);
        replies += Replies(protocol, sent.substr(split));
        EXPECT_EQ(replies, GetParam().replies) << "split at " << split;
    }
}

const std::string commandsWithoutData = "M090\rW090 045\rR\rL\rA\rU\rD\rE\rS\rX1\rX4\r";

INSTANTIATE_TEST_SUITE_P(
    Table, Gs232Exchange,
    testing::Values(
        ExchangeCase{"AzimuthA", Gs232Model::a, "C\r", "+0180\r\n"},
        ExchangeCase{"AzimuthB", Gs232Model::b, "C\r", "AZ=180\r\n"},
        ExchangeCase{"BothA", Gs232Model::a, "C2\r", "+0180+0000\r\n"},
        ExchangeCase{"BothB", Gs232Model::b, "C2\r", "AZ=180  EL=000\r\n"},
        ExchangeCase{"ElevationA", Gs232Model::a, "B\r", "+0000\r\n"},
        ExchangeCase{"ElevationB", Gs232Model::b, "B\r", "EL=000\r\n"},
        ExchangeCase{"LowerCase", Gs232Model::b, "c2\r", "AZ=180  EL=000\r\n"},
        ExchangeCase{"Merged", Gs232Model::a, "C\rB\r", "+0180\r\n+0000\r\n"},
        ExchangeCase{"CarriageReturnForEachCommandA", Gs232Model::a, commandsWithoutData,
                     std::string(11, '\r')},
        ExchangeCase{"NothingForCommandsWithoutDataB", Gs232Model::b, commandsWithoutData, ""},
        ExchangeCase{"UnknownA", Gs232Model::a, "Q\r", "?>\r"},
        ExchangeCase{"UnknownB", Gs232Model::b, "Q\r", "?>\r\n"},
        ExchangeCase{"AzimuthBeyondTheEndStop", Gs232Model::b, "M361\r", "?>\r\n"},
        ExchangeCase{"ElevationBeyondTheZenithsFarSide", Gs232Model::b, "W090 181\r", "?>\r\n"},
        ExchangeCase{"TwoDigits", Gs232Model::b, "M90\r", "?>\r\n"},
        ExchangeCase{"PairWithoutItsSpace", Gs232Model::b, "W090045\r", "?>\r\n"},
        ExchangeCase{"TimedList", Gs232Model::b, "M010 090 180\r", "?>\r\n"},
        ExchangeCase{"NoFifthSpeed", Gs232Model::b, "X5\r", "?>\r\n"},
        ExchangeCase{"OverlongLine", Gs232Model::a, std::string(40, 'C') + "\r", "?>\r"},
        // Hamlib sends a carriage return after each command without data.
        ExchangeCase{"EmptyLinesAreNoCommandA", Gs232Model::a, "M120\r\r", "\r"},
        ExchangeCase{"EmptyLinesAreNoCommandB", Gs232Model::b, "W120 000\r\r", ""},
        ExchangeCase{"LineFeedIgnored", Gs232Model::a, "C\r\n", "+0180\r\n"},
        ExchangeCase{"UnfinishedLineWaits", Gs232Model::a, "C2", ""}),
    [](const testing::TestParamInfo<ExchangeCase>& info) { return info.param.name; });

TEST(Gs232Protocol, TurnsToAPairAndStopsThere) {
    Gs232Protocol protocol(Gs232Model::b, {});
    Replies(protocol, "W270 045\r");
    protocol.advance(60s);
    EXPECT_EQ(Replies(protocol, "C2\r"), "AZ=270  EL=045\r\n");
    EXPECT_FALSE(protocol.isTurning());
    Replies(protocol, "M090\r");
    protocol.advance(60s);
    EXPECT_EQ(Replies(protocol, "C2\r"), "AZ=090  EL=045\r\n");
}

TEST(Gs232Protocol, TurnsByHandAndStops) {
    Gs232Protocol protocol(Gs232Model::a, {});
    Replies(protocol, "R\rU\r");
    protocol.advance(2s);
    EXPECT_EQ(Replies(protocol, "C2\r"), "+0192+0012\r\n");
    Replies(protocol, "A\r");
    EXPECT_EQ(protocol.azimuth().drive(), Drive::stopped);
    EXPECT_EQ(protocol.elevationAxis().motor().drive(), Drive::right);
    Replies(protocol, "L\rS\r");
    EXPECT_EQ(protocol.azimuth().drive(), Drive::stopped);
    EXPECT_EQ(protocol.elevationAxis().motor().drive(), Drive::stopped);
    Replies(protocol, "D\r");
    EXPECT_EQ(protocol.elevationAxis().motor().drive(), Drive::left);
    Replies(protocol, "E\r");
    EXPECT_EQ(protocol.elevationAxis().motor().drive(), Drive::stopped);
}

TEST(Gs232Protocol, ARefusalLeavesTheRotatorAsItWas) {
    Gs232Protocol protocol(Gs232Model::b, {});
    Replies(protocol, "R\rM999\r");
    EXPECT_EQ(protocol.azimuth().drive(), Drive::right);
}

TEST(Gs232Protocol, CommandsCountByTheirLetterAndTheStopsSaySo) {
    Gs232Protocol protocol(Gs232Model::b, {});
    const auto commands = Commands(protocol, "c2\rs\rA\rM090\rE\r");
    ASSERT_EQ(commands.size(), 5u);
    const std::string letters{commands[0].letter, commands[1].letter, commands[2].letter,
                              commands[3].letter, commands[4].letter};
    EXPECT_EQ(letters, "CSAME");
    EXPECT_FALSE(commands[0].stops);
    EXPECT_TRUE(commands[1].stops);
    EXPECT_TRUE(commands[2].stops);
    EXPECT_FALSE(commands[3].stops);
    // The elevation's stop leaves the azimuth turning.
    EXPECT_FALSE(commands[4].stops);
}

} // namespace
} // namespace quelvo::sim
