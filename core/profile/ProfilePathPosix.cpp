#include "profile/ProfilePath.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace quelvo::profile {
namespace fs = std::filesystem;
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (const std::string home = Environment("HOME"); !home.empty()) {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

// XDG Base Directory: a relative $XDG_CONFIG_HOME is invalid and ignored.
fs::path ConfigFolder() {
    if (const fs::path config = Environment("XDG_CONFIG_HOME"); config.is_absolute()) {
        return config;
    }
    return HomeFolder() / ".config";
}

bool IsWritableFolder(const fs::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

fs::path CurrentExecutablePath() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
}

fs::path ResolveProfilePath(const fs::path& executable) {
    if (const std::string named = Environment("QUELVO_PROFILE"); !named.empty()) {
        return named;
    }
    if (!executable.empty()) {
        const fs::path portable = fs::path(executable).replace_extension(".ini");
        std::error_code error;
        const fs::path folder = portable.has_parent_path() ? portable.parent_path() : ".";
        if (fs::exists(portable, error) ||
            (IsWritableFolder(folder) && InstalledDataFolder(executable).empty())) {
            return portable;
        }
    }
    return ConfigFolder() / "quelvo" / "quelvo.ini";
}

} // namespace quelvo::profile
