#include "geo/ProgramData.h"

#include "profile/ProfilePath.h"

namespace quelvo::geo {

std::filesystem::path ProgramDataPath(const std::filesystem::path& executable,
                                      const std::filesystem::path& relative) {
    const std::filesystem::path buildTree =
        (executable.parent_path() / ".." / "data" / relative).lexically_normal();
    const std::filesystem::path package = executable.parent_path() / "data" / relative;
    std::error_code ignored;
    if (std::filesystem::exists(buildTree, ignored)) {
        return buildTree;
    }
    if (std::filesystem::exists(package, ignored)) {
        return package;
    }
    if (const std::filesystem::path installed = profile::InstalledDataFolder(executable);
        !installed.empty()) {
        return installed / relative;
    }
    return buildTree;
}

} // namespace quelvo::geo
