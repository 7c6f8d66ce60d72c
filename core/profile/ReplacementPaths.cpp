#include "profile/ReplacementPaths.h"

#include <atomic>
#include <charconv>
#include <string>
#include <string_view>

namespace quelvo::profile {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view temporarySuffix = ".tmp";

std::string TemporaryPrefix(const fs::path& target) {
    // Appended piecewise: GCC 12 at -O3 warns falsely of overlap on "." + name.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

} // namespace

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path FollowLinks(const fs::path& path, std::error_code& error) {
    // As many links as the system itself follows in one path.
    constexpr int maxLinks = 40;
    fs::path target = path;
    // A path that is not there (yet) is no link; the write then tells why it failed.
    std::error_code notThere;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, notThere)); ++links) {
        if (links == maxLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return {};
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            return {};
        }
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
    return target;
}

fs::path ReplacementTarget(const fs::path& path, std::error_code& error) {
    const fs::path target = FollowLinks(path, error);
    if (error) {
        return {};
    }
    const fs::path folder = FolderOf(target);
    fs::create_directories(folder, error);
    return error ? fs::path() : folder / target.filename();
}

fs::path TemporaryPath(const fs::path& target, long long process) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / (TemporaryPrefix(target) + std::to_string(process) + "-" +
                                   std::to_string(counter++) + std::string(temporarySuffix));
}

std::optional<long long> TemporaryWriter(const fs::path& target, const fs::path& entry) {
    const std::string prefix = TemporaryPrefix(target);
    const std::string name = entry.filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(temporarySuffix)) {
        return std::nullopt;
    }
    long long process = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [stop, parseError] = std::from_chars(first, last, process);
    if (parseError != std::errc{} || stop == last || *stop != '-' || process <= 0) {
        return std::nullopt;
    }
    return process;
}

} // namespace quelvo::profile
