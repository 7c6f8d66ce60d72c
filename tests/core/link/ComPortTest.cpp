// The Windows port layer against the simulated unit on a real pseudo-terminal that Wine
// offers as COM9. scripts/with-simulated-unit.sh runs this beside the unit, and takes the
// unit away or brings it back when a file of that name appears in QUELVO_UNIT_CONTROL.
#include "control/MainState.h"
#include "link/EmergencyStop.h"
#include "link/PortWait.h"
#include "link/ReaderThread.h"
#include "link/SerialPort.h"
#include "link/SystemComPorts.h"
#include "tests/core/link/LinkTestSupport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <windows.h>

namespace quelvo::link {
namespace {

using namespace std::chrono_literals;
using test::WaitUntil;

constexpr std::string_view unitPort = "COM9";
constexpr auto replyWait = 2000ms;

// Asks the script to take the unit away ("hang-up") or bring it back ("reappear"), and
// waits until it has.
bool AskUnit(std::string_view request) {
    const char* folder = std::getenv("QUELVO_UNIT_CONTROL");
    if (folder == nullptr) {
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / request;
    std::ofstream(file).put('\n');
    return WaitUntil([&] { return !std::filesystem::exists(file); });
}

class ComPortTest : public testing::Test {
protected:
    void SetUp() override {
        port = open();
        ASSERT_NE(port, noPort);
        int error = 0;
        wait = MakePortWait(port, error);
        ASSERT_TRUE(wait) << error;
    }
    void TearDown() override {
        wait.reset();
        ClosePort(port);
    }

    static PortHandle open() {
        return OpenAndConfigurePort(ComPortDevice(std::string(unitPort))).port;
    }

    bool send(std::string_view command) {
        return WriteWithDeadline(port, std::string(command) + "\n", 210ms);
    }

    // The next line from the unit, without its line feed; nullopt when none came in time.
    std::optional<std::string> line() {
        const auto end = std::chrono::steady_clock::now() + replyWait;
        while (std::chrono::steady_clock::now() < end) {
            if (const auto feed = pending.find('\n'); feed != std::string::npos) {
                std::string text = pending.substr(0, feed);
                pending.erase(0, feed + 1);
                return text;
            }
            std::array<char, 64> bytes{};
            const PortRead got = wait->read(bytes, 100ms);
            if (got.kind == PortRead::Kind::hungUp) {
                return std::nullopt;
            }
            pending.append(bytes.data(), got.size);
        }
        return std::nullopt;
    }

    PortHandle port = noPort;
    std::unique_ptr<PortWait> wait;
    std::string pending;
};

TEST_F(ComPortTest, TheSystemListsThePort) {
    const std::vector<std::string> list = SystemComPorts();
    EXPECT_NE(std::find(list.begin(), list.end(), unitPort), list.end());
}

TEST_F(ComPortTest, APortTheSystemLacksIsNotPresent) {
    const auto device = ComPortDevice("COM19");
    const OpenResult missing = OpenAndConfigurePort(device);
    EXPECT_EQ(missing.failure, OpenFailure::deviceMissing);
    EXPECT_EQ(missing.port, noPort);
    EXPECT_EQ(OpenFailureDetail("COM19", device, missing.failure, missing.error),
              "COM19: the device \\\\.\\COM19 is not present.");
}

// Windows' serial drivers refuse a second open; Wine does not hold devices to the share mode.
bool UnderWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(ComPortTest, IsOpenedExclusively) {
    if (UnderWine()) {
        GTEST_SKIP() << "Wine opens a device twice whatever the share mode";
    }
    const OpenResult second = OpenAndConfigurePort(ComPortDevice(std::string(unitPort)));
    EXPECT_EQ(second.failure, OpenFailure::busy);
    EXPECT_EQ(second.port, noPort);
}

TEST_F(ComPortTest, SpeaksTheUnitsProtocol) {
    struct Exchange {
        std::string_view command;
        std::string_view reply; // empty: none; a trailing '*': any end
    };
    const Exchange exchanges[] = {
        {"V", "V1.00"}, {"I", "R stop"}, {"C", "AD=*"}, {"R", ""},       {"I", "R right"},
        {"L", ""},      {"I", "R left"}, {"A", ""},     {"I", "R stop"},
    };
    for (const auto& exchange : exchanges) {
        SCOPED_TRACE(exchange.command);
        ASSERT_TRUE(send(exchange.command));
        if (exchange.reply.empty()) {
            continue;
        }
        const auto reply = line();
        ASSERT_TRUE(reply);
        if (exchange.reply.back() == '*') {
            EXPECT_EQ(reply->substr(0, exchange.reply.size() - 1),
                      exchange.reply.substr(0, exchange.reply.size() - 1));
        } else {
            EXPECT_EQ(*reply, exchange.reply);
        }
    }
    EXPECT_TRUE(DrainOutput(port, drainLimit));
}

TEST_F(ComPortTest, TheEmergencyStopReachesTheUnit) {
    ASSERT_TRUE(send("R"));
    ASSERT_TRUE(send("I"));
    ASSERT_EQ(line(), "R right");
    PublishOpenPort(port);
    EXPECT_TRUE(SendEmergencyStop());
    WithdrawOpenPort(port);
    ASSERT_TRUE(send("I"));
    EXPECT_EQ(line(), "R stop");
    EXPECT_FALSE(SendEmergencyStop());
}

TEST_F(ComPortTest, AWakeEndsAWaitWithoutALimit) {
    std::atomic<bool> ended{false};
    PortRead got;
    std::thread reader([&] {
        std::array<char, 16> bytes{};
        got = wait->read(bytes, std::nullopt);
        ended = true;
    });
    wait->wake();
    reader.join();
    EXPECT_TRUE(ended);
    EXPECT_EQ(got.kind, PortRead::Kind::woken);
}

// The reader thread on the port: replies reach the state; when the unit goes away its reads
// end at once (no spinning on empty reads), and the port opens again once the unit is back.
TEST_F(ComPortTest, TheReaderEndsWhenTheUnitGoesAwayAndThePortReopens) {
    wait.reset();
    control::MainState state;
    state.equation.setLinear({0.0, 0.25});
    test::RecordingEvents events;
    std::atomic<int> watches{0};
    std::atomic<int> hangUps{0};
    int error = 0;
    auto reader = ReaderThread::start(
        port, model::linearDegree, state, events, [&] { ++hangUps; },
        [&] {
            ++watches;
            return false;
        },
        error);
    ASSERT_TRUE(reader) << error;
    ASSERT_TRUE(send("C"));
    ASSERT_TRUE(WaitUntil([&] { return events.directionCount() == 1; }));
    EXPECT_GE(state.currentAd.load(), 0);

    ASSERT_TRUE(AskUnit("hang-up"));
    ASSERT_TRUE(WaitUntil([&] { return hangUps.load() == 1; }));
    // A wake-up for the reply and one for the hang-up, give or take a partial read.
    EXPECT_LE(watches.load(), 4);
    reader->stop();
    ClosePort(port);
    port = noPort;

    ASSERT_TRUE(AskUnit("reappear"));
    ASSERT_TRUE(WaitUntil([&] { return (port = open()) != noPort; }));
    wait = MakePortWait(port, error);
    ASSERT_TRUE(wait);
    ASSERT_TRUE(send("V"));
    EXPECT_EQ(line(), "V1.00");
}

} // namespace
} // namespace quelvo::link
