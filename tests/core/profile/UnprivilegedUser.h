#pragma once
// A way for the profile tests to act as an ordinary user, since permission checks do not bind
// the superuser (POSIX).

#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quelvo::test {

// The account that unprivileged children run as.
inline constexpr uid_t nobodyId = 65534;

inline bool IsSuperuser() {
    return ::geteuid() == 0;
}

// Hands a file or folder to the account that unprivileged children run as.
inline void GiveToUnprivileged(const std::filesystem::path& path) {
    if (IsSuperuser()) {
        [[maybe_unused]] const int ignored = ::chown(path.c_str(), nobodyId, nobodyId);
    }
}

// Runs body as an ordinary user and returns its result: directly when the tests already run
// as one, else in a child process that gives up the superuser's rights. -1 when it failed.
inline int RunUnprivileged(const std::function<int()>& body) {
    if (!IsSuperuser()) {
        return body();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0) {
            ::_exit(255);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

} // namespace quelvo::test
