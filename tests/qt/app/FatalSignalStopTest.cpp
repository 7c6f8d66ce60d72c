// A program killed by a fault while the rotator turns still stops it, and dies of that fault.

#include "sim/SimulatedUnit.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quelvo::qt {
namespace {

struct FaultCase {
    const char* fault;
    int signalNumber;
};

// The sanitizers catch these signals themselves and end the process their own way; the child
// must meet them as the program does without a sanitizer.
constexpr const char* leaveSignalsAlone =
    "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";

std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("ASAN_OPTIONS=", 0) != 0 && variable.rfind("UBSAN_OPTIONS=", 0) != 0) {
            environment.push_back(variable);
        }
    }
    const auto merged = [](const char* name) {
        const char* inherited = std::getenv(name);
        return std::string(name) + "=" +
               (inherited != nullptr ? std::string(inherited) + ":" : std::string()) +
               leaveSignalsAlone;
    };
    environment.push_back(merged("ASAN_OPTIONS"));
    environment.push_back(merged("UBSAN_OPTIONS"));
    return environment;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The child with a pipe to its input.
struct Child {
    pid_t pid = -1;
    int input = -1;
};

Child SpawnChild(std::vector<std::string> arguments) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    std::vector<std::string> environment = ChildEnvironment();
    auto argv = PointersTo(arguments);
    auto envp = PointersTo(environment);
    Child child;
    if (::posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    child.input = pipeFds[1];
    return child;
}

class FatalSignalStop : public testing::TestWithParam<FaultCase> {};

TEST_P(FatalSignalStop, TheStopGoesOutAndTheFaultKills) {
    test::TempFolder folder;
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();

    Child child = SpawnChild({FATAL_SIGNAL_CHILD, unit.devicePath().string(),
                              (folder / "quelvo.ini").string(), GetParam().fault});
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return unit.snapshot().drive == sim::Drive::right; }));
    EXPECT_EQ(unit.snapshot().count('A'), 0U);

    const char go = 'g';
    ASSERT_EQ(::write(child.input, &go, 1), 1);
    ::close(child.input);
    int status = 0;
    ASSERT_TRUE(
        test::WaitUntil([&] { return ::waitpid(child.pid, &status, WNOHANG) == child.pid; }));

    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signalNumber);
    // The unit reads what the dead program wrote at its own pace.
    EXPECT_TRUE(test::WaitUntil([&] { return unit.snapshot().count('A') > 0; }));
    const sim::UnitSnapshot after = unit.snapshot();
    EXPECT_EQ(after.count('A'), 1U);
    EXPECT_EQ(after.lastCommand, 'A');
    EXPECT_EQ(after.drive, sim::Drive::stopped);
}

INSTANTIATE_TEST_SUITE_P(Faults, FatalSignalStop,
                         testing::Values(FaultCase{"segv", SIGSEGV}, FaultCase{"bus", SIGBUS},
                                         FaultCase{"fpe", SIGFPE}, FaultCase{"ill", SIGILL},
                                         FaultCase{"abort", SIGABRT}),
                         [](const auto& info) { return std::string(info.param.fault); });

} // namespace
} // namespace quelvo::qt
