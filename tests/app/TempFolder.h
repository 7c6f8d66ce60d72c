#pragma once
// Real files for the profile tests: a fresh folder per test, file helpers, and a way to act as
// an ordinary user, since permission checks do not bind the superuser.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace quelvo::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quelvo-profile-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        // An unprivileged child must be able to reach the files inside.
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
    }
    ~TempFolder() {
        std::error_code error;
        // Folders made read-only by a test must be writable again to be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
            if (entry.is_directory()) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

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
