#include "tests/core/sim/SimProgram.h"

#include "tests/support/WaitUntil.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quelvo::sim::test {

SimProgram::SimProgram(std::vector<std::string> arguments) {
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
    if (::posix_spawn(&pid_, QUELVO_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    output_.emplace(out[0]);
}

SimProgram::~SimProgram() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void SimProgram::signal(int number) const {
    ::kill(pid_, number);
}

std::optional<int> SimProgram::exitCode() {
    quelvo::test::WaitUntil([&] {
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

} // namespace quelvo::sim::test
