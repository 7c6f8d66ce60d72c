// quelvo-sim as an operator runs it: options, the printed path, the link and the signals.

#include "tests/core/sim/PtyClient.h"
#include "tests/core/sim/SimProgram.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::sim {
namespace {

namespace fs = std::filesystem;
using test::PtyClient;
using test::SimProgram;

class ProgramTest : public testing::Test {
protected:
    quelvo::test::TempFolder folder_{"quelvo-sim"};
    fs::path link_ = folder_ / "rotator";
};

TEST_F(ProgramTest, HelpExplainsEveryOption) {
    SimProgram program({"--help"});
    std::string help;
    while (const std::optional<std::string> line = program.readLine()) {
        help += *line;
    }
    EXPECT_EQ(program.exitCode(), 0);
    for (const char* option :
         {"--speed",  "--coast",   "--start",    "--min",    "--max",          "--curve",
          "--noise",  "--seed",    "--link",     "--fault",  "--hangup-after", "--reappear-after",
          "--help",   "silent",    "stall",      "garbage",  "long",           "split",
          "linear",   "bent",      "--protocol", "unit",     "gs232a",         "gs232b",
          "rot2prog", "--control", "hang-up",    "reappear", "NAME-on",        "NAME-off"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

struct Refusal {
    std::string name;
    std::vector<std::string> arguments;
};

class ProgramRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(ProgramRefuses, WithAUsageError) {
    SimProgram program(GetParam().arguments);
    EXPECT_EQ(program.readLine(), std::nullopt);
    EXPECT_EQ(program.exitCode(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramRefuses,
    testing::Values(Refusal{"UnknownOption", {"--bogus"}},
                    Refusal{"StandingSpeed", {"--speed", "0"}},
                    Refusal{"SpeedNotANumber", {"--speed", "fast"}},
                    Refusal{"NegativeCoast", {"--coast", "-1"}},
                    Refusal{"UnknownCurve", {"--curve", "round"}},
                    Refusal{"UnknownFault", {"--fault", "fire"}},
                    Refusal{"NoiseBeyondTheConverter", {"--noise", "2000"}},
                    Refusal{"NegativeSeed", {"--seed", "-1"}},
                    Refusal{"RangeBackwards", {"--min", "10", "--max", "5"}},
                    Refusal{"StartBeyondTheEndStop", {"--start", "400"}},
                    Refusal{"ReappearWithoutHangUp", {"--reappear-after", "1"}},
                    Refusal{"UnknownProtocol", {"--protocol", "gs999"}},
                    Refusal{"ControlFolderMissing", {"--control", "/nonexistent/quelvo-sim"}},
                    Refusal{"StrayArgument", {"stray"}}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(ProgramTest, ServesUntilTerminatedThenRemovesItsLink) {
    SimProgram program({"--link", link_.string(), "--curve", "linear", "--start", "90"});
    const std::optional<std::string> path = program.readLine();
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::read_symlink(link_).string() + "\n", *path);

    PtyClient client(link_);
    // A quarter of the way along the straight line from 30 to 990.
    EXPECT_EQ(client.ask("C\n"), "AD=270\n");

    program.signal(SIGTERM);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link_)));
}

TEST_F(ProgramTest, AppliesFaultsFromTheCommandLine) {
    SimProgram program({"--fault", "garbage", "--fault", "split"});
    const std::optional<std::string> path = program.readLine();
    ASSERT_TRUE(path);
    PtyClient client(path->substr(0, path->size() - 1));
    const std::optional<std::string> garbage = client.ask("V\n");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(std::string("AVR").find(garbage->front()), std::string::npos);
    EXPECT_EQ(client.readLine(), "V1.00\n");
    program.signal(SIGINT);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(ProgramTest, HangsUpAndReappearsOnSchedule) {
    SimProgram program(
        {"--link", link_.string(), "--hangup-after", "1", "--reappear-after", "0.2"});
    ASSERT_TRUE(program.readLine());
    {
        // Opened well within the second, unless the machine is very busy.
        PtyClient before(link_);
        if (before.isOpen()) {
            EXPECT_TRUE(before.waitForHangUp());
        }
    }
    const std::optional<std::string> again = program.readLine();
    ASSERT_TRUE(again);
    EXPECT_EQ(fs::read_symlink(link_).string() + "\n", *again);
    PtyClient after(link_);
    EXPECT_EQ(after.ask("I\n"), "R stop\n");

    program.signal(SIGINT);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link_)));
}

// A controller served, and a fault switched while it runs by a file in its control folder.
TEST_F(ProgramTest, ServesAControllerAndTakesRequests) {
    // A reply takes milliseconds: this long without one is a silent controller.
    constexpr std::chrono::milliseconds aReplyWouldHaveCome{300};
    const fs::path control = folder_ / "control";
    fs::create_directory(control);
    SimProgram program(
        {"--protocol", "gs232b", "--link", link_.string(), "--control", control.string()});
    ASSERT_TRUE(program.readLine());
    PtyClient client(link_);
    EXPECT_EQ(client.ask("C2\r"), "AZ=180  EL=000\r\n");

    auto request = [&](const char* name) {
        std::ofstream(control / name).put('\n');
        return quelvo::test::WaitUntil([&] { return !fs::exists(control / name); });
    };
    ASSERT_TRUE(request("silent-on"));
    ASSERT_TRUE(client.send("C\r"));
    EXPECT_EQ(client.readLine(aReplyWouldHaveCome), std::nullopt);
    ASSERT_TRUE(request("silent-off"));
    EXPECT_EQ(client.ask("B\r"), "EL=000\r\n");

    ASSERT_TRUE(request("hang-up"));
    EXPECT_TRUE(client.waitForHangUp());
    ASSERT_TRUE(request("reappear"));
    const std::optional<std::string> again = program.readLine();
    ASSERT_TRUE(again);
    EXPECT_EQ(fs::read_symlink(link_).string() + "\n", *again);
    program.signal(SIGTERM);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace quelvo::sim
