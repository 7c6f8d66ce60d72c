// The logging programs' UDP listeners on loopback with real sockets: datagrams turn and stop
// on the window's thread (this test's), malformed ones are refused, AZ? is answered on the
// port after the listener's, a stop or a park outlasts any flood while the window is busy,
// the heading reaches a listening socket, and while the listeners are off nothing is open.

#include "net/udp/UdpRotorServer.h"

#include "tests/core/net/FixedRotator.h"
#include "tests/core/net/LoopbackClient.h"
#include "tests/core/net/ThreadCount.h"
#include "tests/core/net/UdpPeer.h"
#include "tests/support/ManualDispatcher.h"
#include "tests/support/WarningLog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo::net;
using namespace quelvo::net::test;
using namespace std::chrono_literals;
using quelvo::test::ManualDispatcher;
using quelvo::test::WarningLog;

namespace {

const std::string n1mmTurn = "<N1MMRotor><rotor>NAME</rotor><goazi>55.0</goazi><offset>0.0</offset>"
                             "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>";

NetworkSettings Listeners(bool n1mm, bool pst) {
    NetworkSettings settings;
    static_cast<UdpListenerSettings&>(settings.n1mm) = {n1mm, "127.0.0.1", 0};
    // No heading unless a test says where.
    settings.n1mm.heading = "";
    settings.pstUdp = {pst, "127.0.0.1", 0};
    return settings;
}

int ListenerThreads() {
    return ThreadsNamed("udp rotor");
}

std::string Pst(const std::string& elements) {
    return "<PST>" + elements + "</PST>";
}

std::string Azimuth(int bearing) {
    return "<AZIMUTH>" + std::to_string(bearing) + "</AZIMUTH>";
}

const std::string stopElement = "<STOP>1</STOP>";
const std::string parkElement = "<PARK>1</PARK>";

// Datagrams in a flood: well beyond the listener's burst, so its rate limit would drop most of
// them without a clock of the test's.
constexpr int floodDatagrams = 64;

class UdpServerTest : public ::testing::Test {
protected:
    // Made before the listener's thread, which may write to it at once, and gone after it.
    WarningLog warnings{"quelvo.net"};
    ManualDispatcher window;
    FixedRotator rotator;
    UdpRotorServer server{rotator, window, "Quelvo"};
    UdpPeer logger;

    // The PST listener alone, its clock a token's worth later at each datagram: a flood of any
    // length passes the rate limit, and what becomes of it is the server's doing.
    bool listenForAFlood() {
        server.setClock([read = 0]() mutable {
            return std::chrono::steady_clock::time_point{} + 1h +
                   ++read * UdpRotorListener::datagramPeriod;
        });
        return server.listen(Listeners(false, true));
    }

    // Sends the datagrams while the window is blocked (its thread, this one, runs none of its
    // tasks here) and returns once the listener has handed all of them on: it answers the AZ?
    // sent after them only then.
    bool sendWhileTheWindowIsBlocked(const std::vector<std::string>& datagrams) {
        UdpPeer replies(static_cast<std::uint16_t>(server.pstPort() + 1));
        for (const std::string& datagram : datagrams) {
            if (!logger.sendTo(server.pstPort(), datagram)) {
                return false;
            }
        }
        return logger.sendTo(server.pstPort(), "<PST>AZ?</PST>") &&
               replies.receive(deadline).has_value();
    }

    // A flood of turns, then last, with the window blocked; what the rotator carried out once
    // the window ran.
    std::vector<std::string> floodOfTurnsThen(const std::string& last) {
        std::vector<std::string> flood;
        for (int i = 0; i < floodDatagrams; ++i) {
            flood.push_back(Pst(Azimuth(i)));
        }
        flood.push_back(Pst(last));
        EXPECT_TRUE(sendWhileTheWindowIsBlocked(flood));
        EXPECT_EQ(rotator.commands, 0);
        // One task of ours for the whole flood.
        EXPECT_EQ(window.runPending(), 1u);
        return rotator.carriedOut;
    }
};

TEST_F(UdpServerTest, ListenersOffOpenNothing) {
    ASSERT_TRUE(server.listen(Listeners(false, false)));
    EXPECT_FALSE(server.isOpen());
    EXPECT_EQ(server.n1mmPort(), 0);
    EXPECT_EQ(server.pstPort(), 0);
    EXPECT_EQ(ListenerThreads(), 0);

    ASSERT_TRUE(server.listen(Listeners(true, false))) << server.errorText();
    EXPECT_EQ(ListenerThreads(), 1);
    server.close();
    EXPECT_FALSE(server.isOpen());
    EXPECT_EQ(ListenerThreads(), 0);
}

TEST_F(UdpServerTest, N1mmDatagramTurnsAndStopsOnTheWindowThread) {
    ASSERT_TRUE(server.listen(Listeners(true, false))) << server.errorText();
    ASSERT_TRUE(logger.sendTo(server.n1mmPort(), n1mmTurn));
    ASSERT_TRUE(window.runUntil([&] { return rotator.turns == 1; }));
    EXPECT_DOUBLE_EQ(rotator.lastTarget, 55.0);
    ASSERT_TRUE(logger.sendTo(server.n1mmPort(),
                              "<N1MMRotor><stop><rotor>NAME</rotor></stop></N1MMRotor>"));
    ASSERT_TRUE(window.runUntil([&] { return rotator.commands == 2; }));
    EXPECT_EQ(rotator.turns, 1);
    EXPECT_EQ(rotator.offWindowThread, 0);
}

TEST_F(UdpServerTest, MalformedAndOtherRotorsNeverTurn) {
    NetworkSettings settings = Listeners(true, true);
    settings.n1mm.rotor = "Tower2";
    ASSERT_TRUE(server.listen(settings)) << server.errorText();
    logger.sendTo(server.n1mmPort(), n1mmTurn);
    logger.sendTo(server.n1mmPort(), "<N1MMRotor><rotor>Tower2</rotor><goazi>nan</goazi>");
    logger.sendTo(server.pstPort(), "<PST><AZIMUTH>85</AZIMUTH><STOP>x</STOP></PST>");
    logger.sendTo(server.pstPort(), std::string(maxDatagramBytes + 100, '<'));
    logger.sendTo(server.n1mmPort(),
                  "<N1MMRotor><rotor>tower2</rotor><goazi>200</goazi></N1MMRotor>");
    // The two sockets are read in either order.
    ASSERT_TRUE(
        window.runUntil([&] { return rotator.turns == 1 && warnings.warnings().size() == 3; }));
    EXPECT_DOUBLE_EQ(rotator.lastTarget, 200.0);
    EXPECT_EQ(rotator.commands, 1);
}

TEST_F(UdpServerTest, PstCommandsRunInOrderAndAPendingTurnGivesWayToWhatComesAfter) {
    ASSERT_TRUE(server.listen(Listeners(false, true))) << server.errorText();
    UdpPeer replies(static_cast<std::uint16_t>(server.pstPort() + 1));
    for (const char* datagram :
         {"<PST><AZIMUTH>10</AZIMUTH></PST>", "<PST><AZIMUTH>20</AZIMUTH><STOP>1</STOP></PST>",
          "<PST><AZIMUTH>30</AZIMUTH></PST>", "<PST><AZIMUTH>40</AZIMUTH></PST>"}) {
        ASSERT_TRUE(logger.sendTo(server.pstPort(), datagram));
    }
    // Answered on the listener's thread after the datagrams before it: by then all are
    // waiting for the window, which has run nothing yet.
    rotator.shown = 85.4;
    ASSERT_TRUE(logger.sendTo(server.pstPort(), "<PST>AZ?</PST>"));
    EXPECT_EQ(replies.receive(deadline), "AZ:85");
    EXPECT_EQ(rotator.commands, 0);
    window.runPending();
    // 10 gave way to 20, and 20 to the stop after it; 30 gave way to 40.
    EXPECT_EQ(rotator.carriedOut, (std::vector<std::string>{"stop", "turn 40"}));
}

TEST_F(UdpServerTest, AStopAfterAFloodOfTurnsIsCarriedOutLastAndAlone) {
    ASSERT_TRUE(listenForAFlood()) << server.errorText();
    EXPECT_EQ(floodOfTurnsThen(stopElement), std::vector<std::string>{"stop"});
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(UdpServerTest, AParkAfterAFloodOfTurnsIsCarriedOutLastAndAlone) {
    ASSERT_TRUE(listenForAFlood()) << server.errorText();
    EXPECT_EQ(floodOfTurnsThen(parkElement), std::vector<std::string>{"park"});
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(UdpServerTest, AStopAmidAFloodIsNeverDropped) {
    ASSERT_TRUE(listenForAFlood()) << server.errorText();
    // Datagrams as full of commands as they may be: 60 each, a turn, a stop and a park in turn.
    std::string commands;
    for (int i = 0; i < 20; ++i) {
        commands += Azimuth(i) + stopElement + parkElement;
    }
    ASSERT_LE(Pst(commands).size(), maxDatagramBytes);
    std::vector<std::string> flood(floodDatagrams, Pst(commands));
    flood.push_back(Pst(stopElement));
    for (int i = 0; i < floodDatagrams; ++i) {
        flood.push_back(Pst(Azimuth(i)));
    }
    ASSERT_TRUE(sendWhileTheWindowIsBlocked(flood));
    EXPECT_EQ(rotator.commands, 0);
    EXPECT_EQ(window.runPending(), 1u);
    // Thousands of commands before it, and the stop is carried out: of those before it only
    // the newest park is left, of those after only the newest turn.
    EXPECT_EQ(
        rotator.carriedOut,
        (std::vector<std::string>{"park", "stop", "turn " + std::to_string(floodDatagrams - 1)}));
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(UdpServerTest, ParkTurnsToTheParkPositionAndWithoutOneIsRefusedInTheLog) {
    ASSERT_TRUE(server.listen(Listeners(false, true))) << server.errorText();
    ASSERT_TRUE(logger.sendTo(server.pstPort(), "<PST><PARK>1</PARK></PST>"));
    ASSERT_TRUE(window.runUntil([&] { return rotator.parks == 1; }));
    EXPECT_TRUE(warnings.warnings().empty());
    rotator.parkRefused = true;
    ASSERT_TRUE(logger.sendTo(server.pstPort(), "<PST><PARK>1</PARK></PST>"));
    ASSERT_TRUE(window.runUntil([&] { return rotator.parks == 2; }));
    EXPECT_EQ(warnings.warnings(),
              std::vector<std::string>{"UDP command not carried out: RPRT -11"});
    EXPECT_EQ(rotator.offWindowThread, 0);
}

TEST_F(UdpServerTest, AFloodIsDroppedBeyondTheRateLimitAndToldOnceASecond) {
    // Standing still until the test moves it: no token comes back meanwhile. The listener
    // reads it once for each datagram, so the reads tell how far it has come.
    std::atomic<int> seconds{0};
    std::atomic<int> reads{0};
    server.setClock([&] {
        ++reads;
        return std::chrono::steady_clock::time_point{} + 1h + std::chrono::seconds(seconds);
    });
    ASSERT_TRUE(server.listen(Listeners(false, true))) << server.errorText();
    UdpPeer replies(static_cast<std::uint16_t>(server.pstPort() + 1));
    constexpr int flood = 30;
    for (int i = 0; i < flood; ++i) {
        ASSERT_TRUE(logger.sendTo(server.pstPort(), "<PST>AZ?</PST>"));
    }
    ASSERT_TRUE(window.runUntil([&] { return reads == flood; }));
    int answered = 0;
    while (replies.receive(answered < UdpRotorListener::burstDatagrams ? deadline : 0ms)) {
        ++answered;
    }
    EXPECT_EQ(answered, UdpRotorListener::burstDatagrams);

    seconds = 1;
    ASSERT_TRUE(logger.sendTo(server.pstPort(), "<PST>AZ?</PST>"));
    EXPECT_EQ(replies.receive(deadline), "AZ:123");
    // The first drop at once, the rest when the clock had moved.
    EXPECT_EQ(warnings.warnings(),
              (std::vector<std::string>{"1 PST datagrams dropped: more than 10 at once",
                                        "19 PST datagrams dropped: more than 10 at once"}));
}

TEST_F(UdpServerTest, HeadingReachesTheLoggerWhenItChanges) {
    NetworkSettings settings = Listeners(true, false);
    settings.n1mm.heading = "127.0.0.1:" + std::to_string(logger.port());
    ASSERT_TRUE(server.listen(settings)) << server.errorText();
    EXPECT_EQ(logger.receive(deadline), "Quelvo @ 1230");
    rotator.shown = 146.0;
    EXPECT_EQ(logger.receive(deadline), "Quelvo @ 1460");
    settings.n1mm.rotor = "Tower2";
    ASSERT_TRUE(server.listen(settings)) << server.errorText();
    EXPECT_EQ(logger.receive(deadline), "Tower2 @ 1460");
}

TEST_F(UdpServerTest, BeyondLoopbackOnlyTheAllowListIsHeard) {
    NetworkSettings settings = Listeners(false, true);
    settings.pstUdp.address = "0.0.0.0";
    settings.allow = {"192.0.2.7"};
    ASSERT_TRUE(server.listen(settings)) << server.errorText();
    logger.sendTo(server.pstPort(), "<PST><AZIMUTH>85</AZIMUTH></PST>");
    ASSERT_TRUE(window.runUntil([&] { return !warnings.warnings().empty(); }));
    EXPECT_EQ(rotator.commands, 0);

    settings.allow.push_back("127.0.0.1");
    ASSERT_TRUE(server.listen(settings)) << server.errorText();
    logger.sendTo(server.pstPort(), "<PST><AZIMUTH>85</AZIMUTH></PST>");
    ASSERT_TRUE(window.runUntil([&] { return rotator.turns == 1; }));
}

TEST_F(UdpServerTest, AnAddressThatCannotBeBoundIsTold) {
    NetworkSettings settings = Listeners(true, true);
    settings.n1mm.address = "localhost";
    EXPECT_FALSE(server.listen(settings));
    EXPECT_NE(server.errorText().find("N1MM"), std::string::npos);
    EXPECT_EQ(server.n1mmPort(), 0);
    EXPECT_NE(server.pstPort(), 0);
}

} // namespace
