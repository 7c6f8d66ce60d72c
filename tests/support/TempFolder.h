#pragma once
// A folder of its own for tests that want real files, removed with everything in it at the
// end, even what a test made read-only.

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace quelvo::test {

class TempFolder {
public:
    explicit TempFolder(
        std::string_view prefix = "quelvo-test",
        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        path_ = pattern;
        // A test acting as an unprivileged user must be able to reach the files inside.
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
    }
    ~TempFolder() {
        std::error_code error;
        // Folders made read-only by a test must be writable again to be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        // Stepping with an error code: a destructor must not throw.
        for (std::filesystem::recursive_directory_iterator entry(path_, error), end;
             !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (std::filesystem::is_directory(entry->symlink_status(ignored))) {
                std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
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

} // namespace quelvo::test
