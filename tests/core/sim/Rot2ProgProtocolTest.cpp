#include "sim/Rot2ProgProtocol.h"

#include "tests/core/sim/ProtocolFeed.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::sim {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::Commands;
using test::Replies;

const std::string& status = test::rot2progStatus;
const std::string& stop = test::rot2progStop;
const std::string& at180 = test::rot2progAt180;
// Azimuth 120.5 ("0961" = 2 x 480.5), elevation 10 ("0740" = 2 x 370).
const std::string set120 = Bytes({'W', '0', '9', '6', '1', 2, '0', '7', '4', '0', 2, 0x2F, ' '});
const std::string at120 = Bytes({'W', 4, 8, 0, 5, 2, 3, 7, 0, 0, 2, ' '});

struct PacketCase {
    std::string name;
    std::string sent;
    std::string replies;
};

class Rot2ProgExchange : public testing::TestWithParam<PacketCase> {};

// The rotator stands at azimuth 180, elevation 0.
TEST_P(Rot2ProgExchange, AnswersAsTheController) {
    Rot2ProgProtocol protocol({});
    EXPECT_EQ(Replies(protocol, GetParam().sent), GetParam().replies);
}

TEST_P(Rot2ProgExchange, WhateverTheSplit) {
    const std::string& sent = GetParam().sent;
    for (std::size_t split = 0; split <= sent.size(); ++split) {
        Rot2ProgProtocol protocol({});
        std::string replies = Replies(protocol, sent.substr(0, split));
        replies += Replies(protocol, sent.substr(split));
        EXPECT_EQ(replies, GetParam().replies) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rot2ProgExchange,
    testing::Values(
        PacketCase{"Status", status, at180}, PacketCase{"StopAnswersWhereItStands", stop, at180},
        PacketCase{"SetIsNotAnswered", set120, ""},
        PacketCase{"Merged", status + stop, at180 + at180},
        PacketCase{"UnfinishedPacketWaits", status.substr(0, 12), ""},
        PacketCase{"NoiseBeforeTheStartSkipped", "\x01\xff  " + status, at180},
        // The first packet's end byte is wrong: the search starts again at its second byte.
        PacketCase{"BadEndResynchronises",
                   Bytes({'W', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1F, 'X'}) + status, at180},
        PacketCase{"AStartInsideABadPacketFound",
                   Bytes({'W', 0, 0}) + status.substr(0, 10) + status, at180},
        PacketCase{"UnknownCommandNotAnswered",
                   Bytes({'W', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F, ' '}), ""}),
    [](const testing::TestParamInfo<PacketCase>& info) { return info.param.name; });

TEST(Rot2ProgProtocol, SetTurnsBothAxesAndStopsThere) {
    Rot2ProgProtocol protocol({});
    Replies(protocol, set120);
    EXPECT_TRUE(protocol.isTurning());
    protocol.advance(60s);
    EXPECT_FALSE(protocol.isTurning());
    EXPECT_DOUBLE_EQ(protocol.azimuth().positionDegrees(), 120.5);
    EXPECT_DOUBLE_EQ(protocol.elevationDegrees(), 10.0);
    EXPECT_EQ(Replies(protocol, status), at120);
}

TEST(Rot2ProgProtocol, AzimuthBelowZero) {
    MotorConfig config;
    config.minDegrees = -180.0;
    Rot2ProgProtocol protocol(config);
    // -10: 2 x 350 = "0700".
    Replies(protocol, Bytes({'W', '0', '7', '0', '0', 2, '0', '7', '2', '0', 2, 0x2F, ' '}));
    protocol.advance(60s);
    EXPECT_EQ(Replies(protocol, status), Bytes({'W', 3, 5, 0, 0, 2, 3, 6, 0, 0, 2, ' '}));
}

TEST(Rot2ProgProtocol, ReadsInItsOwnSteps) {
    MotorConfig config;
    config.startDegrees = 120.3;
    Rot2ProgProtocol protocol(config);
    EXPECT_EQ(Replies(protocol, status), Bytes({'W', 4, 8, 0, 5, 2, 3, 6, 0, 0, 2, ' '}));
}

TEST(Rot2ProgProtocol, StopStopsBothAndSaysSo) {
    Rot2ProgProtocol protocol({});
    Replies(protocol, set120);
    protocol.advance(1s);
    const auto commands = Commands(protocol, stop);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].stops);
    EXPECT_EQ(commands[0].letter, '\0');
    // 6 degrees turned, replied before the coasting: 174 (534.0), elevation 6 (366.0).
    EXPECT_EQ(commands[0].reply, Bytes({'W', 5, 3, 4, 0, 2, 3, 6, 6, 0, 2, ' '}));
    EXPECT_EQ(protocol.azimuth().drive(), Drive::stopped);
    EXPECT_EQ(protocol.elevationAxis().motor().drive(), Drive::stopped);
}

TEST(Rot2ProgProtocol, ASetWithoutDigitsIsIgnored) {
    Rot2ProgProtocol protocol({});
    const auto commands =
        Commands(protocol, Bytes({'W', '0', '9', 'x', '1', 2, '0', '7', '4', '0', 2, 0x2F, ' '}));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].reply, "");
    EXPECT_FALSE(protocol.isTurning());
}

} // namespace
} // namespace quelvo::sim
