// The server on loopback with real sockets: answers, refusals, limits, idle clients and a
// flood of bad input from several clients while a good one keeps polling.

#include "net/RotctlServer.h"

#include "net/RotatorPort.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/WarningLog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace quelvo::net;
using namespace quelvo::net::test;
using namespace std::chrono_literals;

namespace {

class FixedRotator final : public RotatorPort {
public:
    double bearing() const override { return 123.0; }
    int turnTo(double bearing) override {
        lastTarget = bearing;
        ++turns;
        return rprtOk;
    }
    int stop() override { return rprtOk; }
    int park() override { return rprtOk; }
    int move(int) override { return rprtOk; }
    std::string info() const override { return "test rotator"; }

    double lastTarget = -1.0;
    int turns = 0;
};

NetworkSettings Loopback() {
    return NetworkSettings{true, "127.0.0.1", 0, 0, {}};
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        ASSERT_TRUE(server.listen(Loopback())) << server.errorText();
        port = server.serverPort();
    }

    FixedRotator rotator;
    RotctlServer server{rotator};
    int port = 0;
};

TEST_F(ServerTest, AnswersPositionAndTurns) {
    const auto replies = Serve([&] {
        Client client(port);
        std::vector<std::string> out;
        out.push_back(client.ask("p\n", 2));
        out.push_back(client.ask("P 90,5 0\n", 1));
        out.push_back(client.ask("+\\get_info\n", 3));
        out.push_back(client.ask("bogus\n", 1));
        return out;
    });
    EXPECT_EQ(replies,
              (std::vector<std::string>{"123.00\n0.00\n", "RPRT 0\n",
                                        "get_info:\nInfo: test rotator\nRPRT 0\n", "RPRT -4\n"}));
    EXPECT_DOUBLE_EQ(rotator.lastTarget, 90.5);
}

TEST_F(ServerTest, OverLongLineIsRefusedAndTheNextAnswered) {
    const auto replies = Serve([&] {
        Client client(port);
        std::vector<std::string> out;
        out.push_back(client.ask(std::string(5000, 'P') + "\n", 1));
        out.push_back(client.ask("p\n", 2));
        return out;
    });
    EXPECT_EQ(replies, (std::vector<std::string>{"RPRT -1\n", "123.00\n0.00\n"}));
}

TEST_F(ServerTest, QuitClosesTheConnection) {
    EXPECT_TRUE(Serve([&] {
        Client client(port);
        return client.send("q\n") && client.closedByServer();
    }));
    EXPECT_TRUE(SpinUntil([&] { return server.clientCount() == 0; }));
}

TEST_F(ServerTest, AtMostEightClientsAndTheRefusalIsLogged) {
    quelvo::test::WarningLog log("quelvo.net");
    std::vector<int> counts;
    const QObject context;
    QObject::connect(&server, &RotctlServer::clientCountChanged, &context,
                     [&](int count) { counts.push_back(count); });
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < RotctlServer::maxClients; ++i) {
        clients.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(clients.back()->connected());
    }
    ASSERT_TRUE(SpinUntil([&] { return server.clientCount() == RotctlServer::maxClients; }));
    Client ninth(port);
    EXPECT_TRUE(Serve([&] { return ninth.closedByServer(); }));
    EXPECT_EQ(server.clientCount(), RotctlServer::maxClients);
    ASSERT_FALSE(log.warnings().empty());
    EXPECT_NE(log.warnings().back().find("too many clients"), std::string::npos);
    // Every one of the eight is still served.
    EXPECT_TRUE(Serve([&] {
        bool all = true;
        for (auto& client : clients) {
            all = all && client->ask("p\n", 2) == "123.00\n0.00\n";
        }
        return all;
    }));
    // A place comes free when one leaves.
    clients.pop_back();
    ASSERT_TRUE(SpinUntil([&] { return server.clientCount() == RotctlServer::maxClients - 1; }));
    EXPECT_EQ(Serve([&] {
                  Client next(port);
                  return next.ask("p\n", 2);
              }),
              "123.00\n0.00\n");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), 1);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), RotctlServer::maxClients);
}

TEST_F(ServerTest, IdleClientsAreClosedAfterTenMinutes) {
    auto now = std::chrono::steady_clock::time_point{};
    server.setClock([&] { return now; });
    Client quiet(port);
    Client talking(port);
    ASSERT_TRUE(SpinUntil([&] { return server.clientCount() == 2; }));
    now += RotctlServer::idleLimit - 1min;
    ASSERT_EQ(Serve([&] { return talking.ask("p\n", 2); }), "123.00\n0.00\n");
    server.closeIdleClients();
    EXPECT_EQ(server.clientCount(), 2);
    now += 1min;
    server.closeIdleClients();
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_TRUE(Serve([&] { return quiet.closedByServer(); }));
    EXPECT_EQ(Serve([&] { return talking.ask("p\n", 2); }), "123.00\n0.00\n");
}

struct AddressRow {
    const char* name;
    const char* address;
};

class Refusal : public ::testing::TestWithParam<AddressRow> {};

TEST_P(Refusal, AddressThatIsNotIpv4IsNotListenedOn) {
    Application();
    FixedRotator rotator;
    RotctlServer server(rotator);
    EXPECT_FALSE(server.listen(NetworkSettings{true, GetParam().address, 0, 0, {}}));
    EXPECT_FALSE(server.isListening());
    EXPECT_FALSE(server.errorText().empty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, Refusal,
                         ::testing::Values(AddressRow{"Empty", ""},
                                           AddressRow{"HostName", "localhost"},
                                           AddressRow{"Ipv6", "::1"},
                                           AddressRow{"Garbage", "127.0.0.1;rm"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AllowList, AppliesWhenNotListeningOnLoopback) {
    Application();
    quelvo::test::WarningLog log("quelvo.net");
    FixedRotator rotator;
    RotctlServer server(rotator);
    // Every address, but only the listed clients; loopback is not listed.
    ASSERT_TRUE(server.listen(NetworkSettings{true, "0.0.0.0", 0, 0, {"192.0.2.7"}}));
    Client stranger(server.serverPort());
    EXPECT_TRUE(Serve([&] { return stranger.closedByServer(); }));
    ASSERT_EQ(log.warnings().size(), 1U);
    EXPECT_NE(log.warnings().front().find("127.0.0.1"), std::string::npos);
    EXPECT_NE(log.warnings().front().find("allow list"), std::string::npos);
    EXPECT_EQ(server.clientCount(), 0);

    ASSERT_TRUE(server.listen(NetworkSettings{true, "0.0.0.0", 0, 0, {"192.0.2.7", "127.0.0.1"}}));
    EXPECT_EQ(Serve([&] {
                  Client listed(server.serverPort());
                  return listed.ask("p\n", 2);
              }),
              "123.00\n0.00\n");
}

std::string RandomLine(std::mt19937& random) {
    static const std::vector<std::string> malformed{"P\n",
                                                    "P 9e999 0\n",
                                                    "M 8\n",
                                                    "\\\n",
                                                    "+\n",
                                                    "P , ,\n",
                                                    "M 16 99999999999999\n",
                                                    "K K K\n",
                                                    "\\dump_state extra\n",
                                                    "\r\r\r\n",
                                                    std::string("p\0p\n", 4)};
    std::uniform_int_distribution<int> kind(0, 2);
    switch (kind(random)) {
    case 0:
        return malformed[random() % malformed.size()];
    case 1: {
        std::string bytes(random() % 600, '\0');
        for (auto& c : bytes) {
            c = static_cast<char>(random());
        }
        return bytes;
    }
    default:
        return std::string(random() % 2000, 'A' + static_cast<char>(random() % 26)) + "\n";
    }
}

TEST_F(ServerTest, FloodOfBadLinesLeavesAGoodClientServed) {
    constexpr int flooders = 6;
    constexpr int linesEach = 2000;
    constexpr int polls = 500;
    std::atomic<bool> polling{true};
    std::vector<std::thread> threads;
    for (int i = 0; i < flooders; ++i) {
        threads.emplace_back([&, i] {
            std::mt19937 random(static_cast<unsigned>(i + 1));
            Client client(port);
            char sink[4096];
            for (int line = 0; line < linesEach && polling; ++line) {
                if (!client.send(RandomLine(random))) {
                    break;
                }
                // Half of them read their replies, half let them pile up.
                if (i % 2 == 0) {
                    while (::recv(client.fd(), sink, sizeof sink, MSG_DONTWAIT) > 0) {
                    }
                }
            }
        });
    }
    const int correct = Serve([&] {
        Client good(port);
        int right = 0;
        for (int i = 0; i < polls; ++i) {
            const bool turn = i % 10 == 0;
            const std::string reply = turn ? good.ask("P 45 0\n", 1) : good.ask("p\n", 2);
            right += reply == (turn ? "RPRT 0\n" : "123.00\n0.00\n") ? 1 : 0;
        }
        polling = false;
        return right;
    });
    // Served while they finish: a flooder may be blocked on a full socket.
    Serve([&] {
        for (auto& thread : threads) {
            thread.join();
        }
        return 0;
    });
    EXPECT_EQ(correct, polls);
    EXPECT_EQ(rotator.turns, polls / 10);
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(SpinUntil([&] { return server.clientCount() == 0; }));
}

} // namespace
