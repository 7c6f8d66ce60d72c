// A writer killed by SIGKILL at any moment leaves the old or the new profile, never a torn one.

#include "tests/core/profile/KilledWriters.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quelvo::profile {
namespace {

constexpr int rounds = 150;

// A forked child that reports each completed write on a pipe.
class ForkedWriter : public test::WriterProcess {
public:
    bool start(const std::filesystem::path& file, int first) override {
        int report[2];
        if (::pipe(report) != 0) {
            return false;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(report[0]);
            test::WriteUntilFailure(file, first, [&] {
                const char done = 'w';
                return ::write(report[1], &done, 1) == 1;
            });
            ::_exit(1);
        }
        ::close(report[1]);
        report_ = report[0];
        char done = 0;
        return pid_ > 0 && ::read(report_, &done, 1) == 1;
    }
    bool kill() override {
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
        ::close(report_);
        return reaped && WIFSIGNALED(status);
    }

private:
    pid_t pid_ = -1;
    int report_ = -1;
};

TEST(ProfileCrashTest, AKilledWriterLeavesAWholeProfile) {
    ForkedWriter writer;
    test::KillWritersAtRandom(writer, rounds);
}

} // namespace
} // namespace quelvo::profile
