// quelvo-sim as an operator runs it: options, the printed path, the link and the signals.

#include "tests/core/sim/PtyClient.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quelvo::sim {
namespace {

namespace fs = std::filesystem;
using quelvo::test::WaitUntil;
using test::PtyClient;

// The program running with its standard output on a pipe.
class SimProgram {
public:
    explicit SimProgram(std::vector<std::string> arguments) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addclose(&actions, out[0]);
        arguments.insert(arguments.begin(), QUELVO_SIM_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, QUELVO_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) !=
            0) {
            pid_ = -1;
        }
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_.emplace(out[0]);
    }
    ~SimProgram() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    std::optional<std::string> readLine() { return output_->readLine(); }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit code once the program has ended, nullopt when it is still running at the deadline
    // or ended by a signal.
    std::optional<int> exitCode() {
        WaitUntil([&] {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
            }
            return status_.has_value();
        });
        if (!status_ || !WIFEXITED(*status_)) {
            return std::nullopt;
        }
        return WEXITSTATUS(*status_);
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::optional<PtyClient> output_;
};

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
         {"--speed", "--coast", "--start", "--min",   "--max",          "--curve",
          "--noise", "--seed",  "--link",  "--fault", "--hangup-after", "--reappear-after",
          "--help",  "silent",  "stall",   "garbage", "long",           "split",
          "linear",  "bent"}) {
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

} // namespace
} // namespace quelvo::sim
