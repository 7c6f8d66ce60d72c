#pragma once
// A folder of its own for tests that want real files, removed with everything in it at the
// end, even what a test made read-only.

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace quelvo::test {

class TempFolder {
public:
    explicit TempFolder(
        std::string_view prefix = "quelvo-test",
        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        path_ = MakeUniqueFolder(prefix, parent);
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
    // "<prefix>-" and six random letters or digits, made where no such folder exists yet.
    static std::filesystem::path MakeUniqueFolder(std::string_view prefix,
                                                  const std::filesystem::path& parent) {
        constexpr std::string_view alphabet =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        constexpr int attempts = 100;
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            std::string name = std::string(prefix) + "-";
            for (int i = 0; i < 6; ++i) {
                name += alphabet[pick(random)];
            }
            std::error_code error;
            if (std::filesystem::create_directory(parent / name, error)) {
                return parent / name;
            }
            if (error) {
                throw std::system_error(error, "create_directory " + (parent / name).string());
            }
        }
        throw std::system_error(std::make_error_code(std::errc::file_exists),
                                "no unique folder in " + parent.string());
    }

    std::filesystem::path path_;
};

} // namespace quelvo::test
