// A tracker's stream from Debian's rotctl -m 2, Hamlib's network client, to the real server:
// commands written to its standard input once a simulated second ("P az el", then "p"), its
// answers read back; a go-to the server refused would have it print an error. The client checks
// each go-to against our dump_state before it sends it, so a satellite's elevation must be within
// what we announce. Skipped where rotctl is missing (scripts/lib/install-deps.sh installs
// libhamlib-utils).

#include "tests/core/net/SteppingServerRig.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace quelvo::net::test;

namespace {

constexpr const char* rotctlPath = "/usr/bin/rotctl";

// rotctl -m 2 in its batch mode on a port of ours: commands on its standard input, its
// answers and errors on one pipe.
class RotctlClient {
public:
    explicit RotctlClient(int port) {
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        std::vector<std::string> words{
            "rotctl", "-m", "2", "-r", "127.0.0.1:" + std::to_string(port), "-"};
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, rotctlPath, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        toClient_ = input[1];
        fromClient_ = output[0];
        ::fcntl(fromClient_, F_SETFL, ::fcntl(fromClient_, F_GETFL) | O_NONBLOCK);
    }
    ~RotctlClient() {
        endInput();
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(fromClient_);
    }
    RotctlClient(const RotctlClient&) = delete;
    RotctlClient& operator=(const RotctlClient&) = delete;

    bool running() const { return pid_ > 0; }
    bool send(const std::string& text) {
        return ::write(toClient_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // What it has written so far, without waiting.
    const std::string& output() {
        char chunk[512];
        ssize_t got = 0;
        while ((got = ::read(fromClient_, chunk, sizeof chunk)) > 0) {
            output_.append(chunk, static_cast<std::size_t>(got));
        }
        return output_;
    }
    // The end of its input ends it; true once it has exited with 0.
    bool exitedCleanly() {
        endInput();
        int status = 0;
        exited_ = ::waitpid(pid_, &status, WNOHANG) == pid_;
        exitStatus_ = exited_ ? status : exitStatus_;
        return exited_ && WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == 0;
    }
    bool exited() const { return exited_; }

private:
    void endInput() {
        if (toClient_ >= 0) {
            ::close(toClient_);
            toClient_ = -1;
        }
    }

    pid_t pid_ = -1;
    int toClient_ = -1;
    int fromClient_ = -1;
    std::string output_;
    bool exited_ = false;
    int exitStatus_ = 0;
};

// get_pos's elevation line as rotctl prints it: the elevation last asked for.
std::string ElevationLine(int second) {
    char line[32];
    std::snprintf(line, sizeof line, "\n%.2f\n", 10.0 + 0.25 * second);
    return line;
}

TEST(RotctlClientStream, EveryGoToIsTakenAndTheMotorSteps) {
    if (::access(rotctlPath, X_OK) != 0) {
        GTEST_SKIP() << "rotctl is not installed";
    }
    SteppingServerRig rig;
    ASSERT_TRUE(rig.listen()) << rig.server.errorText();
    RotctlClient client(rig.port);
    ASSERT_TRUE(client.running());
    constexpr int seconds = 60;
    for (int second = 0; second <= seconds; ++second) {
        ASSERT_TRUE(client.send(SteppingServerRig::Request(second) + "\np\n"));
        // Once get_pos is answered the go-to before it has been. Its elevation is the one
        // asked for, not 0, or a tracker would send the go-to again and again.
        ASSERT_TRUE(rig.window.runUntil([&] {
            return client.output().find(ElevationLine(second)) != std::string::npos;
        })) << client.output();
        rig.nextSecond();
    }
    ASSERT_TRUE(rig.window.runUntil([&] { return client.exitedCleanly(); })) << client.output();
    EXPECT_EQ(client.output().find("error"), std::string::npos) << client.output();
    rig.expectStepped(seconds);
}

} // namespace
