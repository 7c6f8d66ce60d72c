// The server on loopback with real sockets: answers, refusals, limits, idle clients, a
// flood of bad input from several clients while a good one keeps polling, and the window's
// thread (this test's) blocked while clients ask.

#include "net/rotctl/RotctlServer.h"

#include "tests/core/net/FixedRotator.h"
#include "tests/core/net/LoopbackClient.h"
#include "tests/core/net/ThreadCount.h"
#include "tests/support/ManualDispatcher.h"
#include "tests/support/WarningLog.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace quelvo::net;
using namespace quelvo::net::test;
using namespace std::chrono_literals;
using quelvo::test::ManualDispatcher;

namespace {

// Runs work on a client's thread while this one, the window's, waits for it without running
// its events.
template <class Work> auto WhileWindowThreadBlocked(Work work) {
    return std::async(std::launch::async, std::move(work)).get();
}

int ServerThreads() {
    return ThreadsNamed("rotctld");
}

NetworkSettings Loopback() {
    return NetworkSettings{true, "127.0.0.1", 0, 0, {}};
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(Loopback())) << server.errorText();
        port = server.serverPort();
    }

    ManualDispatcher window;
    FixedRotator rotator;
    // Client counts as the window's thread is told them, and those told on another thread.
    std::vector<int> counts;
    int countsOffWindowThread = 0;
    RotctlServer server{rotator, window, [this](int count) {
                            counts.push_back(count);
                            countsOffWindowThread += window.onWindowThread() ? 0 : 1;
                        }};
    int port = 0;
};

TEST_F(ServerTest, AnswersPositionAndTurns) {
    const auto replies = window.serve([&] {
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
    const auto replies = window.serve([&] {
        Client client(port);
        std::vector<std::string> out;
        out.push_back(client.ask(std::string(5000, 'P') + "\n", 1));
        out.push_back(client.ask("p\n", 2));
        return out;
    });
    EXPECT_EQ(replies, (std::vector<std::string>{"RPRT -1\n", "123.00\n0.00\n"}));
}

TEST_F(ServerTest, QuitClosesTheConnection) {
    EXPECT_TRUE(window.serve([&] {
        Client client(port);
        return client.send("q\n") && client.closedByServer();
    }));
    EXPECT_TRUE(window.runUntil([&] { return server.clientCount() == 0; }));
}

TEST_F(ServerTest, AtMostEightClientsAndTheRefusalIsLogged) {
    quelvo::test::WarningLog log("quelvo.net");
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < RotctlServer::maxClients; ++i) {
        clients.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(clients.back()->connected());
    }
    ASSERT_TRUE(window.runUntil([&] { return server.clientCount() == RotctlServer::maxClients; }));
    Client ninth(port);
    EXPECT_TRUE(window.serve([&] { return ninth.closedByServer(); }));
    EXPECT_EQ(server.clientCount(), RotctlServer::maxClients);
    ASSERT_FALSE(log.warnings().empty());
    EXPECT_NE(log.warnings().back().find("too many clients"), std::string::npos);
    // Every one of the eight is still served.
    EXPECT_TRUE(window.serve([&] {
        bool all = true;
        for (auto& client : clients) {
            all = all && client->ask("p\n", 2) == "123.00\n0.00\n";
        }
        return all;
    }));
    // A place comes free when one leaves.
    clients.pop_back();
    ASSERT_TRUE(
        window.runUntil([&] { return server.clientCount() == RotctlServer::maxClients - 1; }));
    EXPECT_EQ(window.serve([&] {
        Client next(port);
        return next.ask("p\n", 2);
    }),
              "123.00\n0.00\n");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), 1);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), RotctlServer::maxClients);
    EXPECT_EQ(countsOffWindowThread, 0);
}

TEST_F(ServerTest, IdleClientsAreClosedAfterTenMinutes) {
    // Read on the server's thread.
    std::atomic<std::chrono::steady_clock::time_point> now{};
    server.setClock([&] { return now.load(); });
    Client quiet(port);
    Client talking(port);
    ASSERT_TRUE(window.runUntil([&] { return server.clientCount() == 2; }));
    now = now.load() + RotctlServer::idleLimit - 1min;
    ASSERT_EQ(window.serve([&] { return talking.ask("p\n", 2); }), "123.00\n0.00\n");
    server.closeIdleClients();
    EXPECT_EQ(server.clientCount(), 2);
    now = now.load() + 1min;
    server.closeIdleClients();
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_TRUE(window.serve([&] { return quiet.closedByServer(); }));
    EXPECT_EQ(window.serve([&] { return talking.ask("p\n", 2); }), "123.00\n0.00\n");
}

TEST_F(ServerTest, PositionIsAnsweredWhileTheWindowThreadIsBlocked) {
    const auto replies = WhileWindowThreadBlocked([&] {
        Client client(port);
        std::vector<std::string> out;
        out.push_back(client.ask("p\n", 2));
        // Published meanwhile by another thread.
        rotator.shown = 271.5;
        out.push_back(client.ask("+\\get_pos\n", 4));
        out.push_back(client.ask("_\n", 1));
        return out;
    });
    EXPECT_EQ(replies, (std::vector<std::string>{
                           "123.00\n0.00\n", "get_pos:\nAzimuth: 271.50\nElevation: 0.00\nRPRT 0\n",
                           "test rotator\n"}));
    EXPECT_EQ(rotator.commands, 0);
}

class CommandWhileBlocked : public ServerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommandWhileBlocked, IsAnsweredOnlyOnceTheWindowThreadHasRunIt) {
    Client commander(port);
    // The position asked after the command waits for it: replies keep their order.
    const std::string command = std::string(GetParam()) + "\np\n";
    const std::size_t early = WhileWindowThreadBlocked([&] {
        commander.send(command);
        // Another client is served all the while, so the server has had the command.
        Client watcher(port);
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(watcher.ask("p\n", 2), "123.00\n0.00\n");
        }
        return commander.unread();
    });
    EXPECT_EQ(early, 0U);
    EXPECT_EQ(rotator.commands, 0);
    EXPECT_EQ(window.serve([&] { return commander.readLines(3); }), "RPRT 0\n123.00\n0.00\n");
    EXPECT_EQ(rotator.commands, 1);
    EXPECT_EQ(rotator.offWindowThread, 0);
}

INSTANTIATE_TEST_SUITE_P(TurnsAndStops, CommandWhileBlocked,
                         ::testing::Values("P 90 0", "S", "K", "M 16 0"));

TEST(Shutdown, WithACommandQueuedEndsTheThreadAndDropsTheCommand) {
    ManualDispatcher window;
    FixedRotator rotator;
    int counted = 0;
    auto server = std::make_unique<RotctlServer>(rotator, window, [&](int) { ++counted; });
    ASSERT_EQ(ServerThreads(), 1);
    ASSERT_TRUE(server->listen(Loopback()));
    Client commander(server->serverPort());
    WhileWindowThreadBlocked([&] {
        commander.send("P 90 0\n");
        Client watcher(server->serverPort());
        for (int i = 0; i < 50; ++i) {
            watcher.ask("p\n", 2);
        }
    });
    // The window closes before its thread has run the command.
    server.reset();
    EXPECT_TRUE(commander.closedByServer());
    // The command and the counts were handed over, and are dropped now.
    EXPECT_GT(window.runPending(), 0U);
    EXPECT_EQ(rotator.commands, 0);
    EXPECT_EQ(counted, 0);
    // Joined: gone once the server is.
    EXPECT_EQ(ServerThreads(), 0);
}

struct AddressRow {
    const char* name;
    const char* address;
};

class Refusal : public ::testing::TestWithParam<AddressRow> {};

TEST_P(Refusal, AddressThatIsNotIpv4IsNotListenedOn) {
    ManualDispatcher window;
    FixedRotator rotator;
    RotctlServer server(rotator, window);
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
    ManualDispatcher window;
    quelvo::test::WarningLog log("quelvo.net");
    FixedRotator rotator;
    RotctlServer server(rotator, window);
    // Every address, but only the listed clients; loopback is not listed.
    ASSERT_TRUE(server.listen(NetworkSettings{true, "0.0.0.0", 0, 0, {"192.0.2.7"}}));
    Client stranger(server.serverPort());
    EXPECT_TRUE(window.serve([&] { return stranger.closedByServer(); }));
    ASSERT_EQ(log.warnings().size(), 1U);
    EXPECT_NE(log.warnings().front().find("127.0.0.1"), std::string::npos);
    EXPECT_NE(log.warnings().front().find("allow list"), std::string::npos);
    EXPECT_EQ(server.clientCount(), 0);

    ASSERT_TRUE(server.listen(NetworkSettings{true, "0.0.0.0", 0, 0, {"192.0.2.7", "127.0.0.1"}}));
    EXPECT_EQ(window.serve([&] {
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
            for (int line = 0; line < linesEach && polling; ++line) {
                if (!client.send(RandomLine(random))) {
                    break;
                }
                // Half of them read their replies, half let them pile up.
                if (i % 2 == 0) {
                    client.discardArrived();
                }
            }
        });
    }
    const int correct = window.serve([&] {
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
    window.serve([&] {
        for (auto& thread : threads) {
            thread.join();
        }
        return 0;
    });
    EXPECT_EQ(correct, polls);
    EXPECT_EQ(rotator.turns, polls / 10);
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(window.runUntil([&] { return server.clientCount() == 0; }));
}

} // namespace
